// A shop visit whose rebuild or purchase cannot wait for the game: a part
// that never loads ends the visit at the shop, a screen that never goes
// black at "BUY YACHT" buys nothing; the player is told once and nothing is
// charged, saved or left behind.
#include "data/player_texts.h"
#include "purchase/modify_yacht.h"
#include "sim/entities.h"
#include "tests/purchase/shop_scenario.h"
#include "world/map_data.h"

namespace {

using namespace shop_test;

constexpr uint32_t kPiscesHullPart = 0x3C1B18DA;  // the PISCES's third hull part

class VisitWaitsTest : public ShopTest {
protected:
    void ExpectBackAtTheShopUnchanged() {
        RunUntil([] { return sim::ScreenBlackness() == 0.0f; }, 200, "the screen to come back");
        EXPECT_LT(PlayerDistanceTo(kShopExit), 1e-3f);
        EXPECT_FALSE(PlayerFrozen());
        EXPECT_EQ(Hulls(), 0u);
        EXPECT_TRUE(sim::LiveEntities().empty());
        EXPECT_FALSE(sim::IplLoaded(kShowroomSection));
        EXPECT_FALSE(yachtSpawned);
        EXPECT_TRUE(sim::LiveCalmingQuads().empty());
        EXPECT_TRUE(sim::LiveCameras().empty());
        EXPECT_FALSE(sim::ScriptCamerasRendering());
        EXPECT_EQ(yachtRecord.owned, 0);
        EXPECT_EQ(sim::Stat(CashStat()), 10000000);
        EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav"));
        EXPECT_TRUE(sim::FindCheckpoint(shopCheckpoint)->exists);
    }

    // A new buyer's visit in which the PISCES is chosen and its hull part
    // never loads: the rebuild gives up and the player is told.
    void ChooseAPiscesWhosePartNeverLoads() {
        sim::SetStat(CashStat(), 10000000);
        MakeShopMarkers();
        sim::SetModelMissing(kPiscesHullPart);
        StartVisit(NewPurchaseVisit);
        Choose(&purchaseRow, kPurchaseRows, kModelRow);
        WaitForMenu("Choose model");
        Choose(&modelRow, 4, 1);
        ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, 1000, "the player told"));
    }
};

TEST_F(VisitWaitsTest, APartThatNeverLoadsEndsTheVisitAtTheShop) {
    ChooseAPiscesWhosePartNeverLoads();
    // The choice stays open (the option lists close only by the player);
    // back in the purchase menu, the visit ends without a second rebuild.
    const size_t fades = sim::Log().CountOf("DoScreenFadeOut");
    Tap(kBackspace);
    WaitForVisitToEnd();

    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), fades + 1) << "only the checkout's";
    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not built");
    ExpectBackAtTheShopUnchanged();
}

// What gave up in one visit stays in that visit: the next one shows each
// choice rebuilt again.
TEST_F(VisitWaitsTest, AVisitAfterOneWhosePartNeverLoadedRebuildsEachChoice) {
    ChooseAPiscesWhosePartNeverLoads();
    Tap(kBackspace);
    WaitForVisitToEnd();

    sim::SetModelMissing(kPiscesHullPart, false);
    StartVisit(NewPurchaseVisit);
    Choose(&purchaseRow, kPurchaseRows, kModelRow);
    WaitForMenu("Choose model");
    Choose(&modelRow, 4, 1);
    EXPECT_TRUE(RunUntil([] { return !sim::LiveEntitiesOfModel(kPiscesHullPart).empty(); }, 1000, "the PISCES"));
    Tap(kBackspace);
    Tap(kBackspace);
    WaitForVisitToEnd();
    EXPECT_EQ(sim::FeedPosts().size(), 1u) << "only the first visit's";
}

TEST_F(VisitWaitsTest, AScreenThatNeverGoesBlackAtBuyYachtBuysNothing) {
    sim::SetStat(CashStat(), 10000000);
    MakeShopMarkers();
    StartVisit(NewPurchaseVisit);
    Highlight(&purchaseRow, kPurchaseRows, kBuyRow);
    WaitForPicture();
    sim::SetFadeOutsNeverComplete(true);
    const size_t before = Sounds();
    sim::HoldKey(kEnter);
    RunUntil([before] { return Sounds() > before; }, 300, "the menu to take the key");
    Release(kEnter);
    ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, 1000, "the player told"));
    WaitForVisitToEnd();
    sim::SetFadeOutsNeverComplete(false);

    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Screen not faded");
    ExpectBackAtTheShopUnchanged();
}

// Another mod takes the screen between the purchase and the way out: the
// checkout goes ahead in the open, and the player reads that they were moved
// with the screen on, then of the purchase - not that nothing was done.
TEST_F(VisitWaitsTest, ACheckoutWhoseScreenIsTakenAfterThePurchaseTellsWhatHappened) {
    sim::SetStat(CashStat(), 10000000);
    MakeShopMarkers();
    StartVisit(NewPurchaseVisit);
    Highlight(&purchaseRow, kPurchaseRows, kBuyRow);
    WaitForPicture();
    sim::HoldKey(kEnter);
    RunUntil([] { return yachtRecord.owned == 1; }, 300, "the purchase");
    Release(kEnter);
    sim::world::StartFade(false, 1);  // shown again, and held
    sim::SetFadeOutsNeverComplete(true);
    WaitForVisitToEnd();
    sim::SetFadeOutsNeverComplete(false);

    ASSERT_EQ(sim::FeedPosts().size(), 2u);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Screen not faded");
    EXPECT_EQ(sim::FeedPosts()[0].body, kScreenNotFadedWayOutText);
    EXPECT_EQ(sim::FeedPosts()[1].body, kPurchaseMadeText);
    EXPECT_EQ(yachtRecord.owned, 1);
    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.boardingPoint)), 1e-3f);
    EXPECT_FALSE(PlayerFrozen());
}

// The game takes the view back in the middle of a visit: "Change camera" then
// finds none of the five showing, and leaving still ends the visit whole,
// with no call on a camera number the game never gave.
TEST_F(VisitWaitsTest, AVisitWhoseCamerasStopShowingEndsWhole) {
    sim::SetStat(CashStat(), 10000000);
    MakeShopMarkers();
    StartVisit(NewPurchaseVisit);
    WaitForPicture();
    sim::SetScriptCamerasNeverRender(true);
    RunFrames(1);
    Choose(&purchaseRow, kPurchaseRows, kChangeCameraRow);
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
    sim::SetScriptCamerasNeverRender(false);

    EXPECT_TRUE(sim::Errors().empty()) << sim::Errors().front();
    EXPECT_TRUE(sim::FeedPosts().empty());
    ExpectBackAtTheShopUnchanged();
}

// The owner's modify visit whose showroom never shows (the screen will not go
// black for it): the yacht comes back at its mooring as saved, with its calm
// water and the owner on board, free; nothing charged, the file untouched.
TEST_F(VisitWaitsTest, AModifyVisitThatCannotShowTheShowroomLeavesTheYachtMoored) {
    sim::SetStat(CashStat(), 10000000);
    BoardOwnedYacht("[misc]\r\nM1=1\r\nM2=878000\r\n[yachtdata]\r\nYD1=2\r\nYD7=36\r\n");
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    StartOnScript(ModifyYacht);
    // Black for the mooring's removal, then never again for the showroom.
    ASSERT_TRUE(RunUntil([] { return sim::ScreenFadedOut(); }, 200, "the first fade"));
    RunFrames(1);  // the script sees it black and takes the mooring's yacht down
    sim::SetFadeOutsNeverComplete(true);
    ASSERT_TRUE(RunUntil([this] { return ScriptFunctionDone(); }, 1000, "the visit to end"));
    sim::SetFadeOutsNeverComplete(false);

    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Screen not faded");
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(Hulls(), 1u);
    EXPECT_NE(sim::PlacedHull("apa_yacht_grp12_3"), 0) << "at Paleto Bay 3";
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.boardingPoint)), 1e-3f);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_TRUE(sim::LiveCameras().empty());
    EXPECT_EQ(sim::Stat(CashStat()), 10000000);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
}

// The owner's modify visit while the map data is off: the showroom's hull
// never comes, and the mooring's would not either, so the visit ends after
// one hull wait, not two, behind the black screen; the owner is set down at
// the shop, nothing charged, the file untouched, and the yacht comes back at
// its mooring once the game places hulls again and the owner returns.
TEST_F(VisitWaitsTest, AModifyVisitWithoutTheMapDataWaitsOnceForAHull) {
    sim::SetStat(CashStat(), 10000000);
    BoardOwnedYacht("[misc]\r\nM1=1\r\nM2=878000\r\n[yachtdata]\r\nYD1=2\r\nYD7=36\r\n");
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    sim::SetHullPlacementFrames(sim::kNeverFrames);
    StartOnScript(ModifyYacht);
    int blackFrames = 0;
    ASSERT_TRUE(RunUntil([&blackFrames, this] {
        if (sim::ScreenBlackness() > 0.0f) ++blackFrames;
        return ScriptFunctionDone();
    }, 3000, "the visit to end"));
    EXPECT_LT(blackFrames * static_cast<int>(sim::kDefaultFrameMs), 15000 + 5000) << "one hull wait, not two";
    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not built");
    EXPECT_FALSE(yachtSpawned);
    EXPECT_EQ(Hulls(), 0u);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_TRUE(sim::LiveCameras().empty());
    EXPECT_EQ(sim::Stat(CashStat()), 10000000);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
    EXPECT_EQ(yachtRecord.anchorage, 36) << "moored where the file says";
}

// Once the game places hulls again, the next modify visit takes the owner
// back to the yacht rebuilt at its mooring, as before the hull failed once.
TEST_F(VisitWaitsTest, AModifyVisitOnceHullsComeAgainRebuildsAtTheMooring) {
    sim::SetStat(CashStat(), 10000000);
    BoardOwnedYacht("[misc]\r\nM1=1\r\nM2=878000\r\n[yachtdata]\r\nYD1=2\r\nYD7=36\r\n");
    sim::SetHullPlacementFrames(sim::kNeverFrames);
    StartOnScript(ModifyYacht);
    ASSERT_TRUE(RunUntil([this] { return ScriptFunctionDone(); }, 3000, "the visit without hulls to end"));
    ASSERT_FALSE(yachtSpawned);

    sim::SetHullPlacementFrames(3);
    StartVisit(ModifyYacht);
    Tap(kBackspace);
    WaitForVisitToEnd();
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(Hulls(), 1u);
    EXPECT_EQ(yachtRecord.anchorage, 36);
    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.boardingPoint)), 1e-3f);
    EXPECT_EQ(sim::FeedPosts().size(), 1u) << "only the first visit's";
}

}  // namespace

namespace {

using namespace shop_test;

// The player dies (or is arrested) in the purchase menu: the game takes them
// to a hospital far from the showroom, so the next rebuild's hull never
// streams in. Its give-up says nothing of the map data, which is fine: the
// game has told the player what happened, and the visit ends.
TEST_F(ShopTest, ADeathInTheVisitIsNotToldAsMissingMapData) {
    sim::SetStat(CashStat(), 10000000);
    MakeShopMarkers();
    StartVisit([] {  // as the buy prompt runs it
        if (PreparePreview()) PurchaseMenu();
        Checkout();
    });
    sim::KillPlayer(sim::Vec3{357.0f, -593.0f, 28.8f}, 30);  // Pillbox Hill's hospital
    RunFrames(60);
    Choose(&purchaseRow, kPurchaseRows, kModelRow);
    WaitForMenu("Choose model");
    Choose(&modelRow, 4, 1);
    ASSERT_TRUE(RunUntil([] { return harness::MenuTitle() != "Choose model"; }, 2000, "the rebuild's give-up"));
    Tap(kBackspace);
    WaitForVisitToEnd();
    EXPECT_TRUE(PostBodies().empty()) << "the game told of the death; the script has nothing to add";
    EXPECT_FALSE(mapDataMayBeOff);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.log").find("online map data is not loaded"), std::string::npos);
    EXPECT_EQ(yachtRecord.owned, 0);
    EXPECT_EQ(sim::Stat(CashStat()), 10000000);
    EXPECT_FALSE(PlayerFrozen());
}

// A visit left while the name boards still load (one board's model the game
// is slow to give): no yacht comes back for a player who owns none, so the
// boards' model claims go with the visit.
TEST_F(ShopTest, AVisitLeftWhileTheBoardsLoadGivesTheirModelsBack) {
    sim::SetStat(CashStat(), 10000000);
    MakeShopMarkers();
    sim::SetModelMissing(0x68A1D07A);  // the stern board
    StartVisit([] {
        if (PreparePreview()) PurchaseMenu();
        Checkout();
    });
    RunFrames(5);
    ASSERT_EQ(sim::ClaimedModels().count(0x68A1D07A), 1u);
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
    EXPECT_TRUE(sim::ClaimedModels().empty());
    EXPECT_EQ(yachtRecord.owned, 0);
}

}  // namespace
