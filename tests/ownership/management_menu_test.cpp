// The owner's menu on the bridge, opened by stepping onto the bridge point
// with the whole script running, and the sale.
#include "ownership/management_menu.h"

#include <algorithm>

#include "ownership/name_boards.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/render.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

enum ManagementRow : int32_t { kLocationRow = 0, kModifyRow = 1, kPilotRow = 2, kSellRow = 3, kManagementExitRow = 4 };
constexpr int32_t kManagementRows = 5;

// Bought for 6 000 000 and modified once for 750 000 more, at Vespucci Beach 3.
const char* const kOwnedSave =
    "[misc]\nM1=1\nM2=6750000\n[yachtdata]\nYD1=0\nYD2=1\nYD7=12\n"
    "[pricedata]\nPD1=6000000\nPD2=750000\n";

constexpr const char* kSold = "You've sold your yacht";

class ManagementMenuTest : public ShopTest {
protected:
    // The loaded script registers its own keyboard callback.
    void SetUp() override { harness::ScriptTest::SetUp(); }
    void TearDown() override {
        harness::MakeWritableAgain();
        harness::ScriptTest::TearDown();
    }
    // The owner comes aboard with the whole script running and steps onto the
    // bridge point, which freezes them and opens the menu.
    void StepOntoTheBridge(const char* save = kOwnedSave) {
        WriteFile("Brinecrest/Brinecrest.sav", save);
        const Vector3 mooring = AnchoragePosition(12);
        sim::SetPlayerPosition(sim::Vec3{mooring.x, mooring.y, mooring.z + 10.0f});
        LoadScript();
        RunUntil([] { return yachtSpawned; }, 2000, "the yacht to stream in");
        RunFrames(30);  // the name boards come up
        sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
        WaitForMenu("BRINECREST");
    }
    static size_t Openings() { return sim::Log().CountOf("FreezeEntityPosition"); }
    // The row labels from top to bottom (the highlighted row is drawn last).
    static std::vector<std::string> Rows() {
        std::vector<sim::DrawnText> texts(sim::LastFrame().texts.begin() + 1, sim::LastFrame().texts.end());
        std::stable_sort(texts.begin(), texts.end(), [](const sim::DrawnText& a, const sim::DrawnText& b) { return a.y < b.y; });
        std::vector<std::string> rows;
        for (const sim::DrawnText& t : texts) rows.push_back(t.text);
        return rows;
    }
    // Nothing of the yacht anywhere in the game.
    static void ExpectNothingOfTheYachtLeft() {
        EXPECT_TRUE(sim::LiveEntities().empty());
        EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty());
        for (const sim::CheckpointInfo* k : sim::LiveCheckpoints())
            EXPECT_FLOAT_EQ(k->position.x, kShopPoint.x) << "only the shop's own checkpoint";
        EXPECT_TRUE(sim::LiveCalmingQuads().empty());
        EXPECT_TRUE(sim::LiveRenderTargets().empty());
        EXPECT_TRUE(sim::LiveMovies().empty());
        EXPECT_TRUE(sim::ClaimedModels().empty());
        EXPECT_TRUE(sim::LiveNavBlockingBoxes().empty());
    }
};

TEST_F(ManagementMenuTest, TheBridgePointOpensTheFiveRowsAndBackLeavesThePlayerFrozenAndItOpensAgain) {
    StepOntoTheBridge();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Change location", "Modify yacht", "Pilot yacht", "Sell yacht", "Exit"}));
    EXPECT_TRUE(PlayerFrozen());
    Highlight(&managementRow, kManagementRows, kPilotRow);
    const size_t opened = Openings();
    Tap(kBackspace);
    RunFrames(3);
    EXPECT_EQ(harness::MenuTitle(), "BRINECREST") << "open again on the next pass";
    EXPECT_TRUE(PlayerFrozen());
    EXPECT_EQ(Openings(), opened + 1);
    EXPECT_EQ(managementRow, kPilotRow) << "the row left highlighted";
}

// The owner dies with the menu open and the game respawns them far away:
// back then lets them go, since the menu will not open again where they are.
TEST_F(ManagementMenuTest, BackAfterARespawnElsewhereLeavesTheOwnerFree) {
    StepOntoTheBridge();
    sim::KillPlayer(sim::Vec3{340.0f, -1396.0f, 32.5f}, 30);
    RunUntil([] { return !sim::PlayerDead(); }, 200, "the respawn");
    RunFrames(5);
    ASSERT_EQ(harness::MenuTitle(), "BRINECREST") << "the menu is still open";
    Tap(kBackspace);
    RunFrames(5);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
}

TEST_F(ManagementMenuTest, ExitSetsThePlayerDownAtTheBridgeArrivalFreeAndTheMenuStaysShut) {
    StepOntoTheBridge();
    Choose(&managementRow, kManagementRows, kManagementExitRow);
    RunFrames(120);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.bridgeArrival)), 0.01f);
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
    EXPECT_EQ(sim::ScreenBlackness(), 0.0f);
    EXPECT_EQ(yachtRecord.owned, 1);
}

TEST_F(ManagementMenuTest, PilotYachtAsksForTheHelmAndClosesTheMenu) {
    StepOntoTheBridge();
    Choose(&managementRow, kManagementRows, kPilotRow);
    RunUntil([] { return piloting; }, 300, "piloting to start");
    EXPECT_FALSE(pilotRequested) << "taken up by the next pass";
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
}

// 6 000 000 paid, then 750 000 for a modification: all of it comes back, to
// the character now playing (SP0 for a model that is neither player_one nor
// player_two), the save says nothing is owned, and the shop is back.
TEST_F(ManagementMenuTest, TheSaleRefundsAllThatWasPaidAndPutsTheShopBack) {
    sim::SetPlayerModel(sim::Joaat("player_zero"));
    sim::SetStat(CashStat("SP0_TOTAL_CASH"), 1000);
    sim::SetStat(CashStat("SP1_TOTAL_CASH"), 5);
    StepOntoTheBridge();
    Choose(&managementRow, kManagementRows, kSellRow);
    RunUntil([] { return !sim::FeedPosts().empty(); }, 600, "the sale's notification");
    EXPECT_EQ(sim::Stat(CashStat("SP0_TOTAL_CASH")), 6751000);
    EXPECT_EQ(sim::Stat(CashStat("SP1_TOTAL_CASH")), 5);
    EXPECT_EQ(Saved("M1"), "0");
    EXPECT_EQ(Saved("M2"), "0");
    EXPECT_EQ(Saved("PD1"), "6000000") << "the configuration stays on record";
    EXPECT_LT(PlayerDistanceTo(kShopExit), 0.01f);
    EXPECT_FALSE(PlayerFrozen());
    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].body, kSold);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht sold");
    EXPECT_EQ(sim::FeedPosts()[0].sender, "~h~DOCKTEASE");

    // The menu draws out its select delay; the main loop's first pass after
    // it takes the blip.
    RunUntil([] { return harness::MenuTitle() != "BRINECREST"; }, 60, "the menu to close");
    RunFrames(1);
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty()) << "gone on the next pass";
    EXPECT_EQ(sim::LiveBlipsNamed("Buy a Brinecrest").size(), 1u);
    ASSERT_EQ(sim::LiveCheckpoints().size(), 1u);
    EXPECT_FLOAT_EQ(sim::LiveCheckpoints()[0]->position.z, 4.101f);
    RunFrames(60);
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
    ExpectNothingOfTheYachtLeft();
}

// The game slow to take the hull away: the refund is paid as soon as the file
// says sold, not after the removal's wait, so a reload or a quit behind the
// black screen never finds the yacht sold and the money not paid.
TEST_F(ManagementMenuTest, TheRefundIsPaidTheMomentTheFileSaysSold) {
    sim::SetPlayerModel(sim::Joaat("player_zero"));
    sim::SetStat(CashStat("SP0_TOTAL_CASH"), 1000);
    StepOntoTheBridge();
    sim::SetHullRemovalFrames(sim::kNeverFrames);
    Choose(&managementRow, kManagementRows, kSellRow);
    ASSERT_TRUE(RunUntil([this] { return Saved("M1") == "0"; }, 600, "the sale saved"));
    EXPECT_EQ(sim::Stat(CashStat("SP0_TOTAL_CASH")), 6751000);
    EXPECT_GT(sim::ScreenBlackness(), 0.0f) << "still behind the removal's black screen";
}

// Select held on "Sell yacht" repeats the row after 200 ms: the yacht is
// sold once, with one notification, one shop, and no calm water made again.
TEST_F(ManagementMenuTest, ASaleRepeatedByAHeldSelectSellsOnlyOnce) {
    sim::SetStat(CashStat(), 0);
    StepOntoTheBridge();
    Highlight(&managementRow, kManagementRows, kSellRow);
    Hold(kEnter, 240);
    RunFrames(60);
    EXPECT_EQ(sim::Stat(CashStat()), 6750000);
    EXPECT_EQ(PostBodies(), (std::vector<std::string>{kSold}));
    EXPECT_EQ(sim::LiveBlipsNamed("Buy a Brinecrest").size(), 1u);
    EXPECT_EQ(sim::LiveCheckpoints().size(), 1u);
    ExpectNothingOfTheYachtLeft();
}

// A refund past the largest cash stops there; cash that cannot be read is
// not overwritten with the refund alone.
TEST_F(ManagementMenuTest, TheRefundStopsAtTheLargestCashAndUnreadableCashSellsNothing) {
    sim::SetStat(CashStat(), 2147000000);
    StepOntoTheBridge();
    Choose(&managementRow, kManagementRows, kSellRow);
    RunUntil([] { return !sim::FeedPosts().empty(); }, 600, "the sale's notification");
    EXPECT_EQ(sim::Stat(CashStat()), 2147483647);
    EXPECT_EQ(yachtRecord.owned, 0);
}

// A sale called off, for cash that cannot be read or a save that cannot be
// written: nothing is paid or forgotten, and the owner is still aboard, set
// down free on the bridge beside the bridge point, with the yacht, its
// boards, its calm water and its blip as they were; the menu stays shut.
enum class SaleFault { CashUnreadable, SaveUnwritable };

struct CalledOffCase {
    const char* name;
    SaleFault fault;
    const char* body;
};

class CalledOffSaleTest : public ManagementMenuTest, public ::testing::WithParamInterface<CalledOffCase> {};

TEST_P(CalledOffSaleTest, LeavesTheOwnerOnTheBridgeAndTheYachtAsItWas) {
    const CalledOffCase c = GetParam();
    sim::SetStat(CashStat(), 500);
    if (c.fault == SaleFault::CashUnreadable) sim::SetStatUnreadable(CashStat());
    StepOntoTheBridge();
    ASSERT_EQ(nameBoardState, 3);
    if (c.fault == SaleFault::SaveUnwritable) {
        ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    }
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    const int32_t hull = yachtEntities.yachtRoot;
    const int32_t blip = yachtBlip;
    const size_t from = sim::Log().Size();
    Choose(&managementRow, kManagementRows, kSellRow);
    RunUntil([] { return !sim::FeedPosts().empty(); }, 600, "the notification");
    RunFrames(120);
    harness::MakeWritableAgain();

    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].body, c.body);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not sold");
    EXPECT_EQ(sim::Log().CountOf("StatSetInt"), 0u);
    EXPECT_EQ(sim::Stat(CashStat()), 500);
    EXPECT_EQ(yachtRecord.owned, 1);
    EXPECT_EQ(yachtRecord.amountPaid, 6750000);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);

    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.bridgeArrival)), 0.01f);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
    EXPECT_EQ(sim::ScreenBlackness(), 0.0f);

    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(yachtEntities.yachtRoot, hull);
    EXPECT_TRUE(sim::EntityExists(hull));
    EXPECT_EQ(sim::Log().IndexOf("RemoveIpl", from), sim::Log().Size()) << "never taken down";
    EXPECT_EQ(Hulls(), 1u);
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_EQ(nameBoardState, 3);
    EXPECT_TRUE(sim::FindBlip(blip)->exists);
    EXPECT_TRUE(sim::LiveBlipsNamed("Buy a Brinecrest").empty());
}

INSTANTIATE_TEST_SUITE_P(
    CalledOff, CalledOffSaleTest,
    ::testing::Values(CalledOffCase{"CashUnreadable", SaleFault::CashUnreadable,
                                    "Sorry, your cash could not be read, so your yacht was not sold."},
                      CalledOffCase{"SaveUnwritable", SaleFault::SaveUnwritable,
                                    "Sorry, your yacht could not be saved, so it was not sold."}),
    [](const ::testing::TestParamInfo<CalledOffCase>& p) { return std::string(p.param.name); });

// A move the save file cannot keep is not made: the yacht stays moored
// where it was, with one notification, and the owner is back at the menu.
TEST_F(ManagementMenuTest, AMoveThatCannotBeSavedLeavesTheYachtWhereItWasMoored) {
    StepOntoTheBridge();
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    const int32_t hull = yachtEntities.yachtRoot;
    const int32_t blip = yachtBlip;
    const size_t from = sim::Log().Size();
    Choose(&managementRow, kManagementRows, kLocationRow);
    WaitForMenu("Choose location");
    Choose(&locationRow, 36, 4);  // North Chumash 2
    RunUntil([] { return !sim::FeedPosts().empty(); }, 600, "the notification");
    RunFrames(60);
    harness::MakeWritableAgain();

    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].body, "Sorry, your yacht could not be saved, so it was not moved.");
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not moved");
    EXPECT_EQ(yachtRecord.anchorage, 12);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
    EXPECT_EQ(yachtEntities.yachtRoot, hull);
    EXPECT_TRUE(sim::EntityExists(hull));
    EXPECT_EQ(sim::Log().IndexOf("RemoveIpl", from), sim::Log().Size()) << "never taken down";
    EXPECT_EQ(sim::Log().IndexOf("RequestIpl", from), sim::Log().Size()) << "nothing built at North Chumash 2";
    EXPECT_EQ(Hulls(), 1u);
    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_FLOAT_EQ(sim::LiveCalmingQuads().front()->xLow, AnchoragePosition(12).x - 200.0f);
    EXPECT_EQ(nameBoardState, 3);
    EXPECT_TRUE(sim::FindBlip(blip)->exists);
    EXPECT_EQ(sim::ScreenBlackness(), 0.0f);
    // Still aboard, on the bridge point: the menu is there again, as after back.
    EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.bridgePoint)), 1.2f);
    EXPECT_EQ(harness::MenuTitle(), "BRINECREST");
}

// Sold from the bridge while the name movie was still loading: nothing of
// the yacht stays for the session, the movie's request and the boards'
// model claims included.
TEST_F(ManagementMenuTest, ASaleWhileTheNameMovieIsStillLoadingLeavesNothingOfTheYacht) {
    sim::SetMovieLoadFrames(100000);
    StepOntoTheBridge();
    ASSERT_FALSE(sim::LiveMovies().empty()) << "requested, still loading";
    Choose(&managementRow, kManagementRows, kSellRow);
    RunUntil([] { return !sim::FeedPosts().empty(); }, 600, "the sale's notification");
    RunFrames(60);
    ExpectNothingOfTheYachtLeft();
}

}  // namespace
