// The flag and the name, chosen from the purchase menu with the menu keys and
// the on-screen keyboard: the 46 countries in two columns, the flag the stern
// board then shows, and a name typed, left empty or cancelled.
#include <string>
#include <vector>

#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "ownership/name_boards.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

constexpr float kHeight = 720.0f;  // GetScreenResolution's 1280 x 720, whatever the display
constexpr float kWidth = 1280.0f;

class FlagAndNameTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        StartVisit(NewPurchaseVisit);
    }
    // The flag label the stern movie was last filled with.
    static std::string LastFlag() {
        const auto calls = sim::Log().CallsTo("BeginScaleformParamText");
        return calls.empty() ? std::string() : calls.back()->args[0].text;
    }
    static std::string LastBoardName() {
        const auto calls = sim::Log().CallsTo("AddScaleformParamString");
        return calls.empty() ? std::string() : calls.back()->args[0].text;
    }
    // The menus keep the boards: once the picture is back after a rebuild,
    // a few frames of the menu have filled them anew.
    void UntilBoardsFilled() {
        WaitForPicture();
        RunUntil([] { return nameBoardState == 3; }, 200, "the name boards");
    }
    void OpenNameEntry() {
        Choose(&purchaseRow, kPurchaseRows, kNameRow);
        RunUntil([] { return sim::KeyboardOpen(); }, 100, "the keyboard");
    }
    static const sim::DrawnText* Drawn(const std::string& text) {
        for (const sim::DrawnText& t : sim::LastFrame().texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

// A mission that starts while the player types the name is seen at once, in
// the keyboard's frame, as in every other.
TEST_F(FlagAndNameTest, AMissionBegunAtTheNameKeyboardIsSeenAtOnce) {
    OpenNameEntry();
    ASSERT_TRUE(sim::KeyboardOpen());
    sim::SetMissionRunning(true, false);
    EXPECT_TRUE(harness::MissionSeenInTheNextFrame());
    EXPECT_TRUE(sim::KeyboardOpen());
    sim::TypeOnKeyboard("Sea Breeze");
    WaitForMenu("BRINECREST");
    EXPECT_STREQ(yachtRecord.yachtName, "Sea Breeze");
}

TEST_F(FlagAndNameTest, TheCountryMenuListsFortySixFlagsInTwoColumnsAndAChoiceIsFlownAtOnce) {
    const int32_t dueBefore = amountDue;
    Choose(&purchaseRow, kPurchaseRows, kCountryRow);
    WaitForMenu("Choose country");
    const auto& texts = sim::LastFrame().texts;
    ASSERT_EQ(texts.size(), 47u) << "the title and 46 rows, no cost line";
    struct Place {
        const char* label;
        float left, top;
    };
    const Place places[] = {
        {"Scotland", 0, 60}, {"Jamaica", 0, 60 + 18 * 22}, {"Mexico", 250, 60},
        {"Slovenia", 250, 60 + 18 * 22}, {"United States of America", 0, 78},
    };
    for (const Place& p : places) {
        const sim::DrawnText* t = Drawn(p.label);
        ASSERT_NE(t, nullptr) << p.label;
        EXPECT_NEAR(t->x, (p.left + (p.label == std::string("Scotland") ? 7.0f : 9.0f)) / kWidth, 1e-6) << p.label;
        EXPECT_NEAR(t->y, p.top / kHeight + 0.00278f + 3.0f / kHeight - 0.0025f, 1e-6) << p.label;
    }
    EXPECT_EQ(texts.back().text, "Scotland") << "row 0 highlighted, drawn last";

    Choose(&countryRow, 46, 0);
    UntilBoardsFilled();
    EXPECT_EQ(yachtRecord.country, 0);
    EXPECT_EQ(LastFlag(), "FLAG_CNTRY_0");

    Highlight(&countryRow, 46, 22);
    Tap(kDownArrow);
    EXPECT_EQ(countryRow, 23) << "down from Jamaica: Mexico, at the top of the second column";
    Highlight(&countryRow, 46, 0);
    Tap(kUpArrow);
    EXPECT_EQ(countryRow, 45);
    Tap(kEnter);
    UntilBoardsFilled();
    EXPECT_EQ(yachtRecord.country, 45);
    EXPECT_EQ(LastFlag(), "FLAG_CNTRY_45");
    EXPECT_EQ(amountDue, dueBefore) << "a flag costs nothing";

    Tap(kBackspace);
    WaitForMenu("BRINECREST");
    EXPECT_EQ(yachtRecord.country, 45);
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

TEST_F(FlagAndNameTest, ATypedNameReachesTheRecordAndTheBoardsWhole) {
    OpenNameEntry();
    EXPECT_EQ(sim::KeyboardMaxLength(), 32);
    EXPECT_EQ(sim::KeyboardInitialText(), "") << "the keyboard opens empty, whatever the name";
    RunFrames(5);
    EXPECT_TRUE(sim::LastFrame().texts.empty()) << "nothing is drawn while the player types";
    const size_t rebuilds = sim::Log().CountOf("DoScreenFadeIn");
    sim::TypeOnKeyboard("The Thirty-Two Character Yacht N and more");
    WaitForMenu("BRINECREST");
    EXPECT_STREQ(yachtRecord.yachtName, "The Thirty-Two Character Yacht N");
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeIn"), rebuilds + 2) << "the entry's rebuild, then the menu's";
    UntilBoardsFilled();
    EXPECT_EQ(LastBoardName(), "The Thirty-Two Character Yacht N");
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

TEST_F(FlagAndNameTest, AnEmptyOrCancelledEntryKeepsTheNameAndCausesNoRebuildOfItsOwn) {
    struct Entry {
        const char* what;
        void (*finish)();
    };
    const Entry entries[] = {
        {"confirmed empty", [] { sim::TypeOnKeyboard(""); }},
        {"cancelled after typing", [] { sim::CancelKeyboard("Half typed"); }},
        {"cancelled at once", [] { sim::CancelKeyboard(); }},
    };
    for (const Entry& e : entries) {
        OpenNameEntry();
        const size_t rebuilds = sim::Log().CountOf("DoScreenFadeIn");
        e.finish();
        WaitForMenu("BRINECREST");
        EXPECT_STREQ(yachtRecord.yachtName, "Yacht Name") << e.what;
        EXPECT_EQ(sim::Log().CountOf("DoScreenFadeIn"), rebuilds + 1) << e.what << ": only the menu's own rebuild";
    }
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

}  // namespace
