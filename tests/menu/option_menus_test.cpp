// The twelve option-list menus as the buyer meets them: what each row shows,
// what choosing it writes into the record and its price (every row of every
// list), the cost line, the second helicopter the ORION drops, "Change
// camera", held select, and the rows remembered between visits. Every choice
// rebuilds a real (simulated) yacht.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "menu/option_menus.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "sim/sim.h"
#include "tests/menu/menu_fixture.h"
#include "world/world_state.h"
#include "world/yacht_spawn.h"

namespace {

using namespace menu_test;

class OptionMenusTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        BuildFreshOrion();
    }

    void OpenMenu(void (*menu)()) {
        StartOnScript(menu);
        RunFrames(1);
    }
    bool MenuShowing() const { return !ScriptFunctionDone(); }

    // Holds a key until the menu acts on it once, then lets go.
    void Press(uint32_t key, const std::function<bool()>& acted, const std::string& what) {
        KeyDown(key);
        RunUntil(acted, 400, what);
        KeyUp(key);
        RunFrames(1);  // a frame of the menu to look at
    }
    void Select() {
        const size_t rebuilds = sim::Log().CountOf("DoScreenFadeIn");
        Press(kEnter, [rebuilds] { return sim::Log().CountOf("DoScreenFadeIn") > rebuilds; }, "the rebuild");
    }
    void Back() { Press(kBackspace, [this] { return !MenuShowing(); }, "the menu to close"); }
    void MoveDownTo(int32_t* row, int32_t target) {
        KeyDown(kDownArrow);
        RunUntil([row, target] { return *row == target; }, 400, "the highlight to reach its row");
        KeyUp(kDownArrow);
        RunFrames(1);
    }

    static std::string CostLine() { return sim::LastFrame().texts.back().text; }
    static size_t CountInFrame(int frame, const std::string& role) {
        size_t n = 0;
        for (const sim::Call* call : CallsInFrame(frame)) n += call->role == role;
        return n;
    }
    // The highlighted row is drawn last before the cost line.
    static const sim::DrawnText& Highlighted() {
        const auto& texts = sim::LastFrame().texts;
        return texts[texts.size() - 2];
    }
};

// ---- every row of every list ---------------------------------------------------
// The twelve lists as published: label, value written and base price of each
// option row, typed here from the published tables (not read from the
// script), so a wrong label, value or price in any row fails its own case.

struct Option {
    const char* label;
    uint32_t value;
    int32_t basePrice;
};

constexpr Option kModels[] = {{"ORION", 0, 6000000}, {"PISCES", 1, 7000000}, {"AQUARIUS", 2, 8000000}};
constexpr Option kFittings[] = {{"Chrome", 0, 0}, {"Gold", 1, 750000}};
constexpr Option kLightings[] = {
    {"Presidential Green", 3, 0},    {"Presidential Blue", 1, 315000}, {"Presidential Rose", 2, 330000},
    {"Presidential Gold", 0, 350000}, {"Vivacious Green", 7, 500000},  {"Vivacious Blue", 5, 525000},
    {"Vivacious Rose", 6, 500000},   {"Vivacious Gold", 4, 600000},
};
constexpr Option kColors[] = {
    {"Pacific", 0, 0},           {"Nautical", 2, 135000},  {"Mariner", 10, 170000},     {"Merchant", 14, 195000},
    {"Pristine", 13, 220000},    {"Azure", 1, 300000},     {"Uniform", 6, 315000},      {"Ruby", 11, 340000},
    {"Mediterranean", 8, 365000}, {"Vintage", 12, 425000}, {"Continental", 3, 450000}, {"Battleship", 4, 475000},
    {"Command", 9, 495000},      {"Classico", 7, 620000},  {"Intrepid", 5, 635000},     {"Voyager", 15, 650000},
};
constexpr Option kHelicopters[] = {
    {"None", 0, 0},
    {"Maverick", 0x9D0450CA, 780000},
    {"Frogger", 0x2C634FBD, 1300000},
    {"Swift", 0xEBC24DF2, 1500000},
    {"Swift Deluxe", 0x4019CB4C, 5150000},
    {"Super Volito", 0x2A54C47D, 2113000},
    {"Super Volito Carbon", 0x9C5E5644, 3330000},
    {"Buzzard", 0x2F03547B, 1750000},
    {"Valkyrie", 0xA09E15FD, 2850000},
    {"Savage", 0xFB133A17, 1950000},
};
constexpr Option kBoats[] = {
    {"None", 0, 0},
    {"Tropic", 0x56590FE9, 22000},
    {"Suntrap", 0xEF2295C9, 25000},
    {"Dinghy", 0x33B47F96, 125000},
    {"Squalo", 0x17DF5EC2, 200000},
    {"Jetmax", 0x33581161, 300000},
    {"Speeder", 0x1A144F2A, 325000},
    {"Marquis", 0xC1CE1183, 415000},
    {"Toro", 0x362CAC6D, 1750000},
};
constexpr Option kSeasharks[] = {{"None", 0, 0}, {"Seashark", 1, 17000}};

struct OptionList {
    const char* name;
    void (*menu)();
    int32_t* row;
    const char* title;
    float titleIndent;
    const Option* options;
    int optionCount;  // "Change camera" follows as row optionCount
    int32_t YachtRecord::*value;
    int32_t YachtRecord::*price;
};

template <size_t N>
constexpr int Count(const Option (&)[N]) {
    return static_cast<int>(N);
}

const OptionList kLists[] = {
    {"Model", ModelMenu, &modelRow, "Choose model", 35, kModels, Count(kModels), &YachtRecord::model, &YachtRecord::priceModel},
    {"Fittings", FittingsMenu, &fittingsRow, "Choose fittings", 25, kFittings, Count(kFittings), &YachtRecord::fittings, &YachtRecord::priceFittings},
    {"Lighting", LightingMenu, &lightingRow, "Choose lighting", 25, kLightings, Count(kLightings), &YachtRecord::lighting, &YachtRecord::priceLighting},
    {"Color", ColorMenu, &colorRow, "Choose color", 35, kColors, Count(kColors), &YachtRecord::color, &YachtRecord::priceColor},
    {"Chopper1", Chopper1Menu, &chopper1Row, "Choose Chopper 1", 15, kHelicopters, Count(kHelicopters), &YachtRecord::chopper1, &YachtRecord::priceChopper1},
    {"Chopper2", Chopper2Menu, &chopper2Row, "Choose Chopper 2", 15, kHelicopters, Count(kHelicopters), &YachtRecord::chopper2, &YachtRecord::priceChopper2},
    {"Boat1", Boat1Menu, &boat1Row, "Choose Boat 1", 35, kBoats, Count(kBoats), &YachtRecord::boat1, &YachtRecord::priceBoat1},
    {"Boat2", Boat2Menu, &boat2Row, "Choose Boat 2", 35, kBoats, Count(kBoats), &YachtRecord::boat2, &YachtRecord::priceBoat2},
    {"Seashark1", Seashark1Menu, &seashark1Row, "Choose Seashark 1", 10, kSeasharks, Count(kSeasharks), &YachtRecord::seashark1, &YachtRecord::priceSeashark1},
    {"Seashark2", Seashark2Menu, &seashark2Row, "Choose Seashark 2", 10, kSeasharks, Count(kSeasharks), &YachtRecord::seashark2, &YachtRecord::priceSeashark2},
    {"Seashark3", Seashark3Menu, &seashark3Row, "Choose Seashark 3", 10, kSeasharks, Count(kSeasharks), &YachtRecord::seashark3, &YachtRecord::priceSeashark3},
    {"Seashark4", Seashark4Menu, &seashark4Row, "Choose Seashark 4", 10, kSeasharks, Count(kSeasharks), &YachtRecord::seashark4, &YachtRecord::priceSeashark4},
};

struct RowCase {
    const OptionList* list;
    int row;
    bool ChangesCamera() const { return row == list->optionCount; }
    const char* Label() const { return ChangesCamera() ? "Change camera" : list->options[row].label; }
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.list->title << " row " << c.row << " " << c.Label(); }

std::vector<RowCase> EveryRow() {
    std::vector<RowCase> cases;
    for (const OptionList& list : kLists)
        for (int row = 0; row <= list.optionCount; ++row) cases.push_back(RowCase{&list, row});
    return cases;
}

// The player's price setting: not 10, so a price that ignores it shows.
constexpr int32_t kMultiplier = 150;
int32_t Scaled(int32_t basePrice) { return kMultiplier * basePrice / 100; }

constexpr uint32_t kBuzzard = 0x2F03547B;
constexpr int32_t kUnpricedMark = 1;  // no price of any row: a write of the price shows

int32_t YachtRecord::*const kPriceFields[] = {
    &YachtRecord::priceModel,     &YachtRecord::priceFittings,  &YachtRecord::priceLighting,
    &YachtRecord::priceColor,     &YachtRecord::priceChopper1,  &YachtRecord::priceChopper2,
    &YachtRecord::priceBoat1,     &YachtRecord::priceBoat2,     &YachtRecord::priceSeashark1,
    &YachtRecord::priceSeashark2, &YachtRecord::priceSeashark3, &YachtRecord::priceSeashark4};

// What the cost line owes for a record: its twelve prices less what was paid.
int32_t DueOf(const YachtRecord& record) {
    int32_t due = -record.amountPaid;
    for (auto price : kPriceFields) due += record.*price;
    return due;
}

std::string Grouped(int64_t amount) {
    std::string digits = std::to_string(amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), " ");
    return digits;
}

class OptionRowsTest : public OptionMenusTest, public ::testing::WithParamInterface<RowCase> {
protected:
    // Nothing due but a second helicopter (so the ORION can be seen to drop
    // it), and the list's own field holding another of its options.
    void SetUpRecord(const RowCase& c) {
        priceMultiplier = kMultiplier;
        for (auto price : kPriceFields) yachtRecord.*price = 0;
        yachtRecord.amountPaid = 0;
        yachtRecord.chopper2 = static_cast<int32_t>(kBuzzard);
        yachtRecord.priceChopper2 = Scaled(1750000);
        if (c.ChangesCamera()) return;
        const OptionList& l = *c.list;
        const uint32_t other = l.options[0].value != l.options[c.row].value ? l.options[0].value : l.options[1].value;
        yachtRecord.*l.value = static_cast<int32_t>(other);
        yachtRecord.*l.price = kUnpricedMark;
    }

    // Title, the rows in order but the highlighted one, that one last, the cost line.
    static std::vector<std::string> ExpectedTexts(const RowCase& c) {
        std::vector<std::string> texts = {c.list->title};
        for (int r = 0; r <= c.list->optionCount; ++r)
            if (r != c.row) texts.push_back(RowCase{c.list, r}.Label());
        texts.push_back(c.Label());
        texts.push_back("COST : $" + Grouped(DueOf(yachtRecord)));
        return texts;
    }
};

TEST_P(OptionRowsTest, TheRowIsShownAndChoosingItWritesItsValueAndPrice) {
    const RowCase c = GetParam();
    const OptionList& l = *c.list;
    const int rows = l.optionCount + 1;
    MakePreviewCameras();
    SetUpRecord(c);
    closeMenus = true;  // left set by an earlier final action: the option lists ignore it
    *l.row = c.row;
    OpenMenu(l.menu);

    const sim::ScreenFrame& frame = sim::LastFrame();
    EXPECT_EQ(Texts(frame), ExpectedTexts(c));
    ASSERT_FALSE(frame.texts.empty());
    EXPECT_FLOAT_EQ(frame.texts.front().x, l.titleIndent / kWidth);
    EXPECT_EQ(CountInFrame(sim::FrameNumber() - 1, "GetDistanceBetweenCoords"), 1u)
        << "the name boards are kept while it is open";
    ASSERT_NE(RectUnder(frame, c.Label()), nullptr);
    EXPECT_NEAR(RectUnder(frame, c.Label())->Top(), (60.0f + 18.0f * static_cast<float>(c.row)) / kHeight + 0.00278f, 1e-6)
        << "the highlighted row in its place";
    ASSERT_NE(RectUnder(frame, "Change camera"), nullptr);
    EXPECT_NEAR(RectUnder(frame, "Change camera")->Top(), (60.0f + 18.0f * static_cast<float>(rows - 1)) / kHeight + 0.00278f, 1e-6)
        << "the last row";
    EXPECT_NEAR(frame.rects.back().Top(), (60.0f + 18.0f * static_cast<float>(rows)) / kHeight + 0.00278f, 1e-6)
        << "the cost line below it";

    YachtRecord expected;
    std::memcpy(&expected, &yachtRecord, sizeof expected);
    const int32_t dueBefore = amountDue;
    if (c.ChangesCamera()) {
        const size_t fadesBefore = sim::Log().CountOf("DoScreenFadeOut");
        Press(kEnter, [] { return sim::Log().CountOf("RenderScriptCams") >= 2; }, "the camera to change");
        EXPECT_EQ(sim::RenderingCamera(), previewCam2) << "the next preview camera shows";
        EXPECT_EQ(amountDue, dueBefore);
        EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), fadesBefore) << "no fade, no rebuild";
    } else {
        const Option& option = l.options[c.row];
        const bool dropsSecondHelicopter = l.value == &YachtRecord::model && option.value == 0;
        expected.*l.value = static_cast<int32_t>(option.value);
        expected.*l.price = Scaled(option.basePrice);
        if (dropsSecondHelicopter) expected.chopper2 = expected.priceChopper2 = 0;
        Select();
        EXPECT_EQ(yachtRecord.*l.value, static_cast<int32_t>(option.value));
        EXPECT_EQ(yachtRecord.*l.price, Scaled(option.basePrice));
        EXPECT_EQ(yachtRecord.chopper2, expected.chopper2) << "only the ORION drops the second helicopter";
        EXPECT_EQ(yachtRecord.priceChopper2, expected.priceChopper2);
        const int32_t due = DueOf(expected);
        EXPECT_EQ(amountDue, due);
        EXPECT_EQ(CostLine(), "COST : $" + Grouped(due));
    }
    EXPECT_EQ(std::memcmp(&expected, &yachtRecord, sizeof expected), 0) << "no other field changes";

    RunFrames(20);  // past the select delay and several polls
    EXPECT_TRUE(MenuShowing()) << "only back closes it";
    Back();
    EXPECT_EQ(std::memcmp(&expected, &yachtRecord, sizeof expected), 0) << "kept after back";
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav")) << "the menus change the record in memory only";
    EXPECT_TRUE(closeMenus) << "and they never clear it";
}

INSTANTIATE_TEST_SUITE_P(EveryOption, OptionRowsTest, ::testing::ValuesIn(EveryRow()),
                         [](const ::testing::TestParamInfo<RowCase>& p) {
                             std::string name = std::string(p.param.list->name) + "_";
                             for (const char* ch = p.param.Label(); *ch != '\0'; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

TEST_F(OptionMenusTest, TheCostLineAtMultiplier10ReadsTheAmountDueAndFollowsAChoice) {
    OpenMenu(ModelMenu);
    EXPECT_EQ(CostLine(), "COST : $600 000");
    modelRow = 1;  // PISCES; a test shortcut for moving the highlight
    Select();
    EXPECT_EQ(amountDue, 700000);
    EXPECT_EQ(CostLine(), "COST : $700 000");
    Back();
}

TEST_F(OptionMenusTest, ACheaperModificationShowsWhatIsRefunded) {
    yachtRecord.model = 2;
    yachtRecord.priceModel = 800000;
    yachtRecord.amountPaid = 800000;
    OpenMenu(ModelMenu);
    EXPECT_EQ(CostLine(), "COST : $0");
    Select();  // ORION, row 0
    EXPECT_EQ(amountDue, -200000);
    EXPECT_EQ(CostLine(), "COST : -$200 000");
    Back();
}

TEST_F(OptionMenusTest, TheOrionDropsTheSecondHelicopterAndItsPriceTheOthersKeepIt) {
    const int32_t buzzard = 0x2F03547B;
    yachtRecord.model = 1;
    yachtRecord.priceModel = 700000;
    yachtRecord.chopper2 = buzzard;
    yachtRecord.priceChopper2 = 175000;
    OpenMenu(ModelMenu);
    EXPECT_EQ(CostLine(), "COST : $875 000");
    for (int32_t row : {1, 2}) {  // PISCES, AQUARIUS
        modelRow = row;
        Select();
        EXPECT_EQ(yachtRecord.chopper2, buzzard) << "row " << row;
        EXPECT_EQ(yachtRecord.priceChopper2, 175000) << "row " << row;
    }
    modelRow = 0;  // ORION
    Select();
    EXPECT_EQ(yachtRecord.model, 0);
    EXPECT_EQ(yachtRecord.chopper2, 0);
    EXPECT_EQ(yachtRecord.priceChopper2, 0);
    EXPECT_EQ(amountDue, 600000) << "the old helicopter's price is no longer due";
    EXPECT_EQ(CostLine(), "COST : $600 000");
    Back();
}

TEST_F(OptionMenusTest, ChangeCameraMovesTheViewAndNothingElse) {
    MakePreviewCameras();
    const Cam first = previewCam1;
    OpenMenu(ModelMenu);
    YachtRecord before;
    std::memcpy(&before, &yachtRecord, sizeof before);
    const int32_t dueBefore = amountDue;
    const std::string costBefore = costText;
    const size_t fadesBefore = sim::Log().CountOf("DoScreenFadeOut");
    modelRow = 3;
    Press(kEnter, [] { return sim::Log().CountOf("RenderScriptCams") >= 2; }, "the camera to change");
    EXPECT_EQ(sim::RenderingCamera(), previewCam2);
    EXPECT_EQ(previewRenderCam, first);
    EXPECT_EQ(std::memcmp(&before, &yachtRecord, sizeof before), 0) << "the record is untouched";
    EXPECT_EQ(amountDue, dueBefore);
    EXPECT_EQ(costText, costBefore);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), fadesBefore) << "no fade, no rebuild";
    Back();
}

TEST_F(OptionMenusTest, HoldingSelectRepeatsTheWriteAndTheRebuild200MsAfterEachReturn) {
    modelRow = 1;  // PISCES
    OpenMenu(ModelMenu);
    KeyDown(kEnter);
    RunUntil([] { return sim::Log().CountOf("DoScreenFadeIn") == 1; }, 400, "the first rebuild");
    yachtRecord.model = 2;  // changed behind the menu's back: the next write puts it right
    RunUntil([] { return sim::Log().CountOf("DoScreenFadeIn") == 2; }, 400, "the second rebuild");
    EXPECT_EQ(yachtRecord.model, 1);
    RunUntil([] { return sim::Log().CountOf("DoScreenFadeIn") == 3; }, 400, "a third, with the value already held");
    KeyUp(kEnter);
    const auto fadeOuts = sim::Log().CallsTo("DoScreenFadeOut");
    const auto fadeIns = sim::Log().CallsTo("DoScreenFadeIn");
    ASSERT_EQ(fadeOuts.size(), 3u);
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(fadeOuts[i]->frame - fadeIns[i - 1]->frame, 13) << "200 ms after rebuild " << i;
    RunUntil([] { return sim::Log().CountOf("PlaySoundFrontend") >= 3; }, 40, "the sounds");
    Back();
}

TEST_F(OptionMenusTest, AMenuReopensOnTheRowItWasLeftOnWhateverTheRecordHolds) {
    OpenMenu(ModelMenu);
    EXPECT_EQ(Highlighted().text, "ORION") << "the first visit since the script started";
    MoveDownTo(&modelRow, 2);
    Back();
    EXPECT_EQ(yachtRecord.model, 0) << "moving the highlight chooses nothing";
    yachtRecord.model = 1;
    OpenMenu(ModelMenu);
    EXPECT_EQ(Highlighted().text, "AQUARIUS");
    EXPECT_EQ(Highlighted().style.colour.r, 0) << "drawn highlighted";
    Back();
    OpenMenu(FittingsMenu);
    EXPECT_EQ(Highlighted().text, "Chrome") << "each menu has a row of its own";
    Back();
}

}  // namespace
