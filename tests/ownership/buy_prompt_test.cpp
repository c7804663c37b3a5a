// The shop on the shore as the player meets it with nothing owned: the
// prompt within 2.0 m, the context key opening a visit, and a key still held
// after a visit that bought nothing not opening another.
#include "ownership/buy_prompt.h"
#include "sim/blips.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

constexpr int kKeyE = 0x45;

class BuyPromptTest : public ShopTest {
protected:
    // The loaded script registers its own keyboard callback.
    void SetUp() override { harness::ScriptTest::SetUp(); }
    void TearDown() override {
        harness::MakeWritableAgain();
        harness::ScriptTest::TearDown();
    }
    void StartAt(const sim::Vec3& at) {
        sim::SetPlayerPosition(at);
        LoadScript();
        RunFrames(2);
    }
    static bool PromptShown() {
        for (const std::string& text : sim::LastFrame().helpTexts)
            if (text == kBuyPrompt) return true;
        return false;
    }
    static size_t Visits() { return sim::Log().CountOf("CreateCam") / 5; }
};

TEST_F(BuyPromptTest, ThePromptShowsOnlyCloserThanTwoMetresAndOnlyThereTheKeyOpensTheShop) {
    StartAt(sim::Vec3{kShopPoint.x + 2.0f, kShopPoint.y, kShopPoint.z});
    sim::SetAsyncKey(kKeyE, true);
    RunFrames(20);
    EXPECT_FALSE(PromptShown()) << "exactly 2.0 m away";
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u);
    EXPECT_FALSE(interactionBusy);
    sim::SetAsyncKey(kKeyE, false);
    EXPECT_EQ(sim::GameActionsOf(38), 20u) << "away from the prompt E is the game's: a pickup";

    sim::SetPlayerPosition(sim::Vec3{kShopPoint.x + 1.99f, kShopPoint.y, kShopPoint.z});
    RunFrames(3);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(sim::LastFrame().helpTexts.size(), 1u) << "one prompt a frame";
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u) << "no key, no visit";

    // The game's context control opens it as the E key does.
    sim::SetControlPressed(2, 74, true);
    WaitForMenu("BRINECREST");
    sim::SetControlPressed(2, 74, false);
    EXPECT_TRUE(interactionBusy);
    EXPECT_EQ(Visits(), 1u);
    EXPECT_EQ(yachtRecord.anchorage, 12) << "the showroom";
}

// E also presses the game's context, pickup and horn controls: the prompt,
// and the visit it opens, keep them all the script's while it is held.
TEST_F(BuyPromptTest, AKeyStillHeldAfterAVisitWithoutAPurchaseOpensNothingMore) {
    StartAt(sim::Vec3{kShopPoint.x + 0.5f, kShopPoint.y, kShopPoint.z});
    sim::SetAsyncKey(kKeyE, true);  // held down from here to the end
    ASSERT_TRUE(RunUntil([] { return interactionBusy; }, 10, "the visit to open"));
    EXPECT_TRUE(harness::NoGameActionsSince()) << "E at the prompt";
    WaitForMenu("BRINECREST");
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    RunUntil([] { return !interactionBusy; }, 3000, "the visit to end");
    EXPECT_LT(PlayerDistanceTo(kShopExit), 0.01f);
    RunFrames(120);
    EXPECT_EQ(Visits(), 1u);
    EXPECT_FALSE(PromptShown()) << "2.3 m from the shop point";
    EXPECT_EQ(Hulls(), 0u);
    EXPECT_TRUE(sim::FeedPosts().empty());
    EXPECT_EQ(sim::LiveBlipsNamed("Buy a Brinecrest").size(), 1u) << "the shop stays";
    EXPECT_TRUE(harness::NoGameActionsSince()) << "E held through the visit and after it";
    sim::SetAsyncKey(kKeyE, false);
    RunFrames(2);
    sim::SetAsyncKey(kKeyE, true);
    RunFrames(3);
    sim::SetAsyncKey(kKeyE, false);
    EXPECT_EQ(sim::GameActionsOf(51), 3u) << "let go and pressed again away from the prompt: the game's";
}

// Keys the player chose in the settings file: the shop opens with the new
// context key and control and not with E or control 74, and its menu follows
// the moved buttons.
TEST_F(BuyPromptTest, MovedKeysOpenTheShopAndDriveItsMenuAndTheOldOnesDoNothing) {
    WriteFile("Brinecrest/Brinecrest.ini",
              "[General]\npricemult=10\n[Keys]\nContextKey=F\nContextControl=51\n"
              "SelectKey1=Space\nSelectKey2=None\nSelectControl=None\n"
              "DownKey1=S\nDownKey2=None\nDownControl=None\n");
    StartAt(sim::Vec3{kShopPoint.x + 0.5f, kShopPoint.y, kShopPoint.z});
    sim::SetAsyncKey(kKeyE, true);
    sim::SetControlPressed(2, 74, true);
    RunFrames(30);
    EXPECT_EQ(Visits(), 0u) << "E and control 74 are no longer the context key";
    sim::SetAsyncKey(kKeyE, false);
    sim::SetControlPressed(2, 74, false);

    sim::SetControlPressed(2, 51, true);
    WaitForMenu("BRINECREST");
    sim::SetControlPressed(2, 51, false);
    RunFrames(2);
    EXPECT_EQ(Visits(), 1u);

    // Down with S, select with Space; the old keys move nothing.
    Hold(kDownArrow, 30);
    Hold(kEnter, 30);
    EXPECT_EQ(purchaseRow, 0);
    EXPECT_EQ(harness::MenuTitle(), "BRINECREST");
    WaitForPicture();
    sim::HoldKey('S');
    RunUntil([] { return purchaseRow == kExitRow; }, 600, "the highlight on \"Exit\"");
    sim::ReleaseKey('S');
    RunFrames(1);
    Tap(' ');
    RunUntil([] { return !interactionBusy; }, 3000, "the visit to end");
    EXPECT_LT(PlayerDistanceTo(kShopExit), 0.01f);
}

// The whole way from an empty save: the shop, a purchase, and from the next
// pass on the owned branch (the Yacht blip, no prompt).
TEST_F(BuyPromptTest, AYachtBoughtAtTheShopIsOwnedFromTheNextPass) {
    WriteFile("Brinecrest/Brinecrest.ini", "[General]\npricemult=10\n");
    sim::SetStat(CashStat(), 600001);
    StartAt(sim::Vec3{kShopPoint.x + 0.5f, kShopPoint.y, kShopPoint.z});
    sim::SetAsyncKey(kKeyE, true);
    WaitForMenu("BRINECREST");
    sim::SetAsyncKey(kKeyE, false);
    Choose(&purchaseRow, kPurchaseRows, kBuyRow);
    RunUntil([] { return !interactionBusy; }, 3000, "the visit to end");
    EXPECT_EQ(sim::Stat(CashStat()), 1);
    EXPECT_EQ(Saved("M1"), "1");
    EXPECT_EQ(Saved("M2"), "600000");
    RunFrames(2);
    EXPECT_TRUE(sim::LiveBlipsNamed("Buy a Brinecrest").empty());
    EXPECT_TRUE(sim::LiveCheckpoints().size() == 5u) << "only the yacht's own five";
    EXPECT_EQ(sim::LiveBlipsNamed("Yacht").size(), 1u);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(PostBodies(), (std::vector<std::string>{kThankYou}));
}

}  // namespace
