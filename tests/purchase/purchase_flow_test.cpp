// A first purchase at the shop, played frame by frame with the menu keys: the
// cost line, the payment (refused at exactly the amount due, taken one dollar
// above it, taken once however long "BUY YACHT" is held), the save file, the
// shop's marker and blip, the notifications, a save folder the player cannot
// write, a cash statistic the game cannot read, and leaving without buying.
#include <string>
#include <vector>

#include "menu/menu_rows.h"
#include "persistence/settings.h"
#include "purchase/preview_cameras.h"
#include "sim/blips.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

class PurchaseFlowTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        priceMultiplier = 10;
        MakeShopMarkers();
        sim::SetPlayerPosition(kShopPoint);
    }
    void Buy() {
        Choose(&purchaseRow, kPurchaseRows, kBuyRow);
        WaitForVisitToEnd();
    }
    // Left without a purchase: back at the shop, free, nothing of the
    // showroom left, the picture coming back.
    void ExpectBackAtTheShop(const std::string& how) {
        EXPECT_LT(PlayerDistanceTo(kShopExit), 1e-3f) << how;
        EXPECT_FALSE(PlayerFrozen()) << how;
        EXPECT_EQ(Hulls(), 0u) << how;
        EXPECT_FALSE(sim::IplLoaded(kShowroomSection)) << how;
        EXPECT_FALSE(yachtSpawned) << how;
        EXPECT_TRUE(sim::LiveCalmingQuads().empty()) << how;
        EXPECT_TRUE(sim::LiveCameras().empty()) << how;
        EXPECT_FALSE(sim::ScriptCamerasRendering()) << how;
        EXPECT_FALSE(sim::ScreenFadingOrFadedOut()) << how << ": fading back in";
        EXPECT_EQ(yachtRecord.owned, 0) << how;
        EXPECT_TRUE(sim::FindCheckpoint(shopCheckpoint)->exists) << how;
        EXPECT_TRUE(sim::FindBlip(shopBlip)->exists) << how;
    }
};

TEST_F(PurchaseFlowTest, AtMultiplier10ExactlyTheAmountDueIsRefusedOnceAndADollarMoreBuysTheYacht) {
    sim::SetStat(CashStat(), 600000);
    StartVisit(NewPurchaseVisit);
    EXPECT_EQ(CostLine(), "COST : $600 000") << "the ORION alone";
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), 600000);
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kNotEnoughMoney});
    EXPECT_EQ(sim::FeedPosts().back().subject, "~y~Not enought money");
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav"));
    ExpectBackAtTheShop("refused");

    sim::SetStat(CashStat(), 600001);
    StartVisit(NewPurchaseVisit);
    EXPECT_EQ(purchaseRow, kBuyRow) << "the menu reopens on the row it was left on";
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), 1);
    EXPECT_EQ(PostBodies(), (std::vector<std::string>{kNotEnoughMoney, kThankYou})) << "the refusal is not told again";
    for (const sim::FeedPost& post : sim::FeedPosts()) {
        EXPECT_EQ(post.dictionary, "CHAR_BOATSITE");
        EXPECT_EQ(post.picture, "CHAR_BOATSITE");
        EXPECT_EQ(post.sender, "~h~DOCKTEASE");
    }
    EXPECT_EQ(sim::FeedPosts().back().subject, "~y~Purchase notification");
    EXPECT_EQ(Saved("M1"), "1");
    EXPECT_EQ(Saved("M2"), "600000");
    EXPECT_EQ(Saved("YD7"), "12") << "moored where it was shown";
    EXPECT_EQ(shopCheckpoint, 0) << "the slot emptied with the checkpoint";
    EXPECT_EQ(shopBlip, 0);
    EXPECT_TRUE(sim::LiveBlipsNamed("Buy a Brinecrest").empty());

    // On board and free, the showroom's cameras gone, the yacht staying.
    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.boardingPoint)), 1e-3f);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(yachtEntities.yachtRoot, sim::PlacedHull(kShowroomSection));
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_TRUE(sim::LiveCameras().empty());
    EXPECT_FALSE(sim::ScreenFadingOrFadedOut());
}

// A save edited to an "owned" of neither 0 nor 1 is not owned: the shop
// stands on the map, and the purchase takes away exactly the markers it made.
TEST_F(PurchaseFlowTest, AnOwnedValueOtherThanOneShowsTheShopAndThePurchaseRemovesItsMarkers) {
    ASSERT_TRUE(RunOnScript([] { RemoveShopMarkers(); }));  // the fixture's own
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=2\n");
    ASSERT_TRUE(RunOnScript([] {
        LoadYachtRecord();
        CreateShopMarkers();
    }));
    ASSERT_EQ(sim::LiveBlipsNamed("Buy a Brinecrest").size(), 1u);
    ASSERT_EQ(sim::LiveCheckpoints().size(), 1u);
    EXPECT_EQ(sim::LiveCheckpoints().front()->handle, shopCheckpoint);

    sim::SetStat(CashStat(), 700000);
    StartVisit(NewPurchaseVisit);
    Buy();
    EXPECT_EQ(yachtRecord.owned, 1);
    EXPECT_TRUE(sim::LiveBlipsNamed("Buy a Brinecrest").empty());
    EXPECT_EQ(shopCheckpoint, 0);
    EXPECT_EQ(sim::LiveCheckpoints().size(), 5u) << "the yacht's own only";
}

TEST_F(PurchaseFlowTest, HoldingSelectOnBuyYachtChargesOnceAndRemovesTheShopMarkerOnce) {
    sim::SetStat(CashStat(), 700000);
    const Checkpoint shop = shopCheckpoint;
    StartVisit(NewPurchaseVisit);
    Highlight(&purchaseRow, kPurchaseRows, kBuyRow);
    Hold(kEnter, 150);  // 2.4 s: the purchase, then again every 200 ms
    WaitForVisitToEnd();
    EXPECT_GE(sim::Log().CountOf("StatGetInt"), 3u) << "the held select bought again and again";
    EXPECT_EQ(sim::Stat(CashStat()), 100000);
    EXPECT_EQ(Saved("M2"), "600000");
    const auto deletes = sim::Log().CallsTo("DeleteCheckpoint");
    size_t shopDeletes = 0;
    for (const sim::Call* call : deletes) shopDeletes += call->args[0].Int() == shop;
    EXPECT_EQ(shopDeletes, 1u) << "a checkpoint handle long gone is not deleted again";
    EXPECT_EQ(sim::Log().CountOf("RemoveBlip"), 1u);
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kThankYou});
}

TEST_F(PurchaseFlowTest, NothingIsChargedOrOwnedWhenTheSaveFolderCannotBeWritten) {
    sim::SetStat(CashStat(), 700000);
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    StartVisit(NewPurchaseVisit);
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), 700000);
    EXPECT_EQ(yachtRecord.amountPaid, 0);
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav"));
    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].body, "Sorry, your yacht could not be saved, so nothing was charged.");
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not saved");
    EXPECT_EQ(sim::FeedPosts()[0].sender, "~h~DOCKTEASE");
    ExpectBackAtTheShop("not saved");
}

// Select held on "BUY YACHT" while the folder refuses the save, then takes
// it: the try that went through is the one the player is told of, and paid.
TEST_F(PurchaseFlowTest, APurchaseThatGoesThroughOnALaterTryIsToldAloneAndPaidOnce) {
    sim::SetStat(CashStat(), 700000);
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    StartVisit(NewPurchaseVisit);
    Highlight(&purchaseRow, kPurchaseRows, kBuyRow);
    sim::HoldKey(kEnter);
    ASSERT_TRUE(RunUntil([] { return sim::Log().CountOf("StatGetInt") >= 1; }, 300, "the first try"));
    RunFrames(3);
    harness::MakeWritableAgain();
    RunFrames(40);
    Release(kEnter);
    WaitForVisitToEnd();
    EXPECT_EQ(sim::Stat(CashStat()), 100000);
    EXPECT_EQ(Saved("M1"), "1");
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kThankYou});
}

// The other way round: the first try goes through, then the folder refuses
// the held select's tries, which have nothing left to charge. The purchase
// stands and is the one thing the player is told.
TEST_F(PurchaseFlowTest, TriesAfterAPurchaseThatCannotBeSavedLeaveItStandingAndToldAlone) {
    sim::SetStat(CashStat(), 700000);
    StartVisit(NewPurchaseVisit);
    Highlight(&purchaseRow, kPurchaseRows, kBuyRow);
    sim::HoldKey(kEnter);
    ASSERT_TRUE(RunUntil([] { return sim::Log().CountOf("StatGetInt") >= 1; }, 300, "the first try"));
    RunFrames(3);
    ASSERT_EQ(Saved("M1"), "1");
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    RunFrames(40);
    Release(kEnter);
    WaitForVisitToEnd();
    harness::MakeWritableAgain();
    EXPECT_GE(sim::Log().CountOf("StatGetInt"), 2u) << "the held select tried again";
    EXPECT_EQ(sim::Stat(CashStat()), 100000);
    EXPECT_EQ(Saved("M2"), "600000");
    EXPECT_EQ(yachtRecord.owned, 1);
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kThankYou});
}

TEST_F(PurchaseFlowTest, LeavingWithBackOrExitPutsThePlayerBackAtTheShopWithNothingBoughtOrTold) {
    sim::SetStat(CashStat(), 10000000);
    StartVisit(NewPurchaseVisit);
    // A PISCES chosen and left unbought...
    VisitModelMenu(1, true);
    EXPECT_EQ(CostLine(), "COST : $700 000");
    Tap(kBackspace);
    WaitForVisitToEnd();
    ExpectBackAtTheShop("back");

    // ...is forgotten at the next visit, which ends on "Exit".
    StartVisit(NewPurchaseVisit);
    EXPECT_EQ(CostLine(), "COST : $600 000");
    EXPECT_EQ(yachtRecord.model, 0);
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
    ExpectBackAtTheShop("Exit");
    EXPECT_TRUE(sim::FeedPosts().empty());
    EXPECT_EQ(sim::Stat(CashStat()), 10000000);
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav"));
}

TEST_F(PurchaseFlowTest, EachRowOpensItsOwnChoiceAndTheYachtIsRebuiltWhenItCloses) {
    struct RowCase {
        int32_t row;
        const char* opens;  // the title of the menu it opens; null: the name keyboard
    };
    const RowCase rows[] = {
        {kModelRow, "Choose model"},       {kFittingsRow, "Choose fittings"}, {kLightingRow, "Choose lighting"},
        {kColorRow, "Choose color"},       {kCountryRow, "Choose country"},   {kNameRow, nullptr},
        {kChopper1Row, "Choose Chopper 1"}, {kChopper2Row, "Choose Chopper 2"}, {kBoat1Row, "Choose Boat 1"},
        {kBoat2Row, "Choose Boat 2"},      {10, "Choose Seashark 1"},         {11, "Choose Seashark 2"},
        {12, "Choose Seashark 3"},         {13, "Choose Seashark 4"},
    };
    yachtRecord.owned = 1;  // an owner's PISCES, so the second helicopter has its pad
    yachtRecord.model = 1;
    StartVisit(NewPurchaseVisit);
    for (const RowCase& c : rows) {
        Choose(&purchaseRow, kPurchaseRows, c.row);
        if (c.opens != nullptr) {
            WaitForMenu(c.opens);
            Tap(kBackspace);
        } else {
            RunUntil([] { return sim::KeyboardOpen(); }, 100, "the keyboard");
            sim::CancelKeyboard();
        }
        const size_t builds = sim::Log().CountOf("AddNavBlockingBox");
        WaitForMenu("BRINECREST");
        EXPECT_EQ(sim::Log().CountOf("AddNavBlockingBox"), builds + 1) << "row " << c.row << ": rebuilt after it";
    }
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

TEST_F(PurchaseFlowTest, ChopperTwoWithAnOrionOpensNothingYetRebuildsTheYacht) {
    StartVisit(NewPurchaseVisit);
    const size_t rebuildsBefore = sim::Log().CountOf("AddNavBlockingBox");
    Highlight(&purchaseRow, kPurchaseRows, kChopper2Row);
    const size_t fadesBefore = sim::Log().CountOf("DoScreenFadeOut");
    bool opened = false;
    Tap(kEnter);
    RunUntil(
        [&opened, fadesBefore] {
            opened = opened || harness::MenuTitle() == "Choose Chopper 2";
            return sim::Log().CountOf("DoScreenFadeOut") > fadesBefore && sim::ScreenBlackness() == 0.0f;
        },
        2000, "the rebuild");
    EXPECT_FALSE(opened);
    EXPECT_EQ(harness::MenuTitle(), "BRINECREST");
    EXPECT_EQ(sim::Log().CountOf("AddNavBlockingBox"), rebuildsBefore + 1) << "the yacht was built again";
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

TEST_F(PurchaseFlowTest, ChangeCameraStepsThroughTheFiveCamerasAndBackToTheFirst) {
    StartVisit(NewPurchaseVisit);
    ASSERT_EQ(sim::RenderingCamera(), previewCam1);
    const Cam order[] = {previewCam2, previewCam3, previewCam4, previewCam5, previewCam1};
    const size_t fades = sim::Log().CountOf("DoScreenFadeOut");
    Highlight(&purchaseRow, kPurchaseRows, kChangeCameraRow);
    for (Cam expected : order) {
        Tap(kEnter);
        RunFrames(1);  // the switch shows from the next frame
        EXPECT_EQ(sim::RenderingCamera(), expected);
    }
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), fades) << "no rebuild";
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

TEST_F(PurchaseFlowTest, ALongPressOnModelOpensTheMenuWithoutChoosingItsRememberedRow) {
    StartVisit(NewPurchaseVisit);
    // An earlier look at the model menu left AQUARIUS highlighted.
    VisitModelMenu(2, false);

    Hold(kEnter, 60);  // a second: the model menu opens with select still held
    EXPECT_EQ(harness::MenuTitle(), "Choose model");
    EXPECT_EQ(yachtRecord.model, 0);
    EXPECT_EQ(yachtRecord.priceModel, 600000);
    // Pressed again, it chooses.
    Tap(kEnter);
    RunUntil([] { return yachtRecord.model == 2; }, 50, "the choice");
    Tap(kBackspace);
    WaitForMenu("BRINECREST");
    WaitForPicture();
    EXPECT_EQ(CostLine(), "COST : $800 000");
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

// The cash is the story character's: the statistic follows the player's model.
struct CharacterCase {
    const char* model;
    const char* stat;
};

class CharacterCashTest : public PurchaseFlowTest, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterCashTest, ThePurchaseIsPaidFromTheCharactersOwnCash) {
    const char* const stats[] = {"SP0_TOTAL_CASH", "SP1_TOTAL_CASH", "SP2_TOTAL_CASH"};
    for (const char* stat : stats) sim::SetStat(CashStat(stat), 700000);
    sim::SetPlayerModel(sim::Joaat(GetParam().model));
    StartVisit(NewPurchaseVisit);
    Buy();
    for (const char* stat : stats)
        EXPECT_EQ(sim::Stat(CashStat(stat)), std::string(stat) == GetParam().stat ? 100000 : 700000) << stat;
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterCashTest,
                         ::testing::Values(CharacterCase{"player_zero", "SP0_TOTAL_CASH"},
                                           CharacterCase{"player_one", "SP1_TOTAL_CASH"},
                                           CharacterCase{"player_two", "SP2_TOTAL_CASH"},
                                           CharacterCase{"mp_m_freemode_01", "SP0_TOTAL_CASH"}),
                         [](const ::testing::TestParamInfo<CharacterCase>& c) { return std::string(c.param.model); });

}  // namespace
