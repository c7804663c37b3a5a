// The twelve option-list menus as the buyer meets them: what each shows,
// what choosing an option writes into the record and its price, the cost
// line, the second helicopter the ORION drops, "Change camera", held select,
// and the rows remembered between visits. Every choice rebuilds a real
// (simulated) yacht.
#include <cstdint>
#include <cstring>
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
        priceMultiplier = 10;
        yachtRecord.priceModel = PriceFor(6000000);  // a fresh configuration: the ORION only
        ASSERT_TRUE(RunOnScript([] {
            SpawnYacht();
            yachtSpawned = true;
        }));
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

TEST_F(OptionMenusTest, EachMenuShowsItsOptionsAndWritesTheChosenValueAndPrice) {
    struct Case {
        void (*menu)();
        int32_t* row;
        const char* title;
        float titleIndent;
        int rows;  // with "Change camera"
        int32_t pick;
        const char* label;
        int32_t YachtRecord::*value;
        int32_t YachtRecord::*price;
        uint32_t written;
        int32_t priceAt10;  // a tenth of the base price
    };
    const Case cases[] = {
        {ModelMenu, &modelRow, "Choose model", 35, 4, 2, "AQUARIUS", &YachtRecord::model, &YachtRecord::priceModel, 2, 800000},
        {FittingsMenu, &fittingsRow, "Choose fittings", 25, 3, 1, "Gold", &YachtRecord::fittings, &YachtRecord::priceFittings, 1, 75000},
        {LightingMenu, &lightingRow, "Choose lighting", 25, 9, 7, "Vivacious Gold", &YachtRecord::lighting, &YachtRecord::priceLighting, 4, 60000},
        {ColorMenu, &colorRow, "Choose color", 35, 17, 13, "Classico", &YachtRecord::color, &YachtRecord::priceColor, 7, 62000},
        {Chopper1Menu, &chopper1Row, "Choose Chopper 1", 15, 11, 4, "Swift Deluxe", &YachtRecord::chopper1, &YachtRecord::priceChopper1, 0x4019CB4C, 515000},
        {Chopper2Menu, &chopper2Row, "Choose Chopper 2", 15, 11, 9, "Savage", &YachtRecord::chopper2, &YachtRecord::priceChopper2, 0xFB133A17, 195000},
        {Boat1Menu, &boat1Row, "Choose Boat 1", 35, 10, 8, "Toro", &YachtRecord::boat1, &YachtRecord::priceBoat1, 0x362CAC6D, 175000},
        {Boat2Menu, &boat2Row, "Choose Boat 2", 35, 10, 1, "Tropic", &YachtRecord::boat2, &YachtRecord::priceBoat2, 0x56590FE9, 2200},
        {Seashark1Menu, &seashark1Row, "Choose Seashark 1", 10, 3, 1, "Seashark", &YachtRecord::seashark1, &YachtRecord::priceSeashark1, 1, 1700},
        {Seashark2Menu, &seashark2Row, "Choose Seashark 2", 10, 3, 1, "Seashark", &YachtRecord::seashark2, &YachtRecord::priceSeashark2, 1, 1700},
        {Seashark3Menu, &seashark3Row, "Choose Seashark 3", 10, 3, 1, "Seashark", &YachtRecord::seashark3, &YachtRecord::priceSeashark3, 1, 1700},
        {Seashark4Menu, &seashark4Row, "Choose Seashark 4", 10, 3, 1, "Seashark", &YachtRecord::seashark4, &YachtRecord::priceSeashark4, 1, 1700},
    };
    closeMenus = true;  // left set by an earlier final action: the option lists ignore it
    for (const Case& c : cases) {
        *c.row = c.pick;
        OpenMenu(c.menu);
        const sim::ScreenFrame& frame = sim::LastFrame();
        ASSERT_EQ(frame.texts.size(), static_cast<size_t>(c.rows + 2)) << c.title << ": title, rows, cost line";
        EXPECT_EQ(frame.texts.front().text, c.title);
        EXPECT_FLOAT_EQ(frame.texts.front().x, c.titleIndent / kWidth) << c.title;
        EXPECT_EQ(CountInFrame(sim::FrameNumber() - 1, "GetDistanceBetweenCoords"), 1u)
            << c.title << ": the name boards are kept while it is open";
        EXPECT_EQ(Highlighted().text, c.label) << c.title;
        const sim::DrawnText* camera = TextNamed(frame, "Change camera");
        ASSERT_NE(camera, nullptr) << c.title;
        EXPECT_NEAR(RectUnder(frame, "Change camera")->Top(), (60.0f + 18.0f * static_cast<float>(c.rows - 1)) / kHeight + 0.00278f, 1e-6)
            << c.title << ": the last row";
        EXPECT_NEAR(frame.rects.back().Top(), (60.0f + 18.0f * static_cast<float>(c.rows)) / kHeight + 0.00278f, 1e-6)
            << c.title << ": the cost line below it";

        Select();
        EXPECT_EQ(yachtRecord.*c.value, static_cast<int32_t>(c.written)) << c.title;
        EXPECT_EQ(yachtRecord.*c.price, c.priceAt10) << c.title;
        RunFrames(20);  // past the select delay and several polls
        EXPECT_TRUE(MenuShowing()) << c.title << ": only back closes it";
        Back();
        EXPECT_EQ(yachtRecord.*c.value, static_cast<int32_t>(c.written)) << c.title << ": kept after back";
    }
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav")) << "the menus change the record in memory only";
    EXPECT_TRUE(closeMenus) << "and they never clear it";
}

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
