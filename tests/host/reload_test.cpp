// The game's reload with the whole script running: a save loaded in the
// middle of whatever the player is doing drops the script's fiber, empties
// the world and starts the main function again with every global as it was.
// The script must then build only what the record calls for, from the world
// the game gives it, and never touch a handle of before again.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "host/host_library.h"
#include "host/script_main.h"
#include "menu/menu_rows.h"
#include "onboard/jacuzzi.h"
#include "ownership/buy_prompt.h"
#include "ownership/name_boards.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/natives/random.h"
#include "sim/render.h"
#include "sim/screen.h"
#include "sim/water.h"
#include "tests/support/harness.h"
#include "tests/support/menu_keys.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

// An owned PISCES (it has the jacuzzi) moored at anchorage 12.
constexpr const char* kOwnedSave = "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=12\n";
constexpr int kLoadingScreenFrames = 20;
const sim::Vec3 kShopPoint{-714.105f, -1297.27f, 5.101f};
constexpr int32_t kBuyRow = 15;
constexpr int32_t kPurchaseRows = 17;
const uint32_t kCash = sim::Joaat("SP0_TOTAL_CASH");

sim::Vec3 Mooring() {
    const Vector3 p = AnchoragePosition(12);
    return sim::Vec3{p.x, p.y, p.z + 10.0f};
}
sim::Vec3 AsVec(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }

// The first place of the jacuzzi no guest sits at.
int32_t FreeSeat() {
    int32_t seat = 1;
    while (seat < kJacuzziSeatCount && !seatFree[seat]) ++seat;
    EXPECT_TRUE(seatFree[seat]);
    return seat;
}

bool PlayerFrozen() { return sim::FindEntity(sim::PlayerPed())->frozen; }
// What the world holds, as a player (or the game's pools) would count it.
struct WorldCount {
    std::multiset<uint32_t> models;  // of every live entity but the player
    std::multiset<std::string> blips;
    size_t checkpoints = 0, calmingQuads = 0, cameras = 0, navBoxes = 0, renderTargets = 0, movies = 0;
    std::set<uint32_t> claimedModels;
};
WorldCount CountWorld() {
    WorldCount c;
    for (const sim::Entity* e : sim::LiveEntities()) c.models.insert(e->model);
    for (const sim::BlipInfo* b : sim::LiveBlips()) c.blips.insert(b->name);
    c.checkpoints = sim::LiveCheckpoints().size();
    c.calmingQuads = sim::LiveCalmingQuads().size();
    c.cameras = sim::LiveCameras().size();
    c.navBoxes = sim::LiveNavBlockingBoxes().size();
    c.renderTargets = sim::LiveRenderTargets().size();
    c.movies = sim::LiveMovies().size();
    c.claimedModels = sim::ClaimedModels();
    return c;
}
void ExpectSameWorld(const WorldCount& now, const WorldCount& wanted) {
    EXPECT_EQ(now.models, wanted.models) << "the entities";
    EXPECT_EQ(now.blips, wanted.blips);
    EXPECT_EQ(now.checkpoints, wanted.checkpoints);
    EXPECT_EQ(now.calmingQuads, wanted.calmingQuads);
    EXPECT_EQ(now.cameras, wanted.cameras);
    EXPECT_EQ(now.navBoxes, wanted.navBoxes);
    EXPECT_EQ(now.renderTargets, wanted.renderTargets);
    EXPECT_EQ(now.movies, wanted.movies);
    EXPECT_EQ(now.claimedModels, wanted.claimedModels);
}

class ReloadTest : public harness::ScriptTest {
public:
    // For the moments below, which play the player's part.
    bool Until(const std::function<bool()>& condition, int frameLimit, const std::string& what) {
        return RunUntil(condition, frameLimit, what);
    }

protected:
    // The owner aboard the yacht the main loop streamed in, boards drawn,
    // blip made, the guests settled: what a reload must bring back.
    void StartAboard() {
        WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
        sim::SetPlayerPosition(Mooring());
        LoadScript();
        Settle();
        firstStart = CountWorld();
    }
    void Settle() {
        RunFrames(1);  // the script starts (again)
        ASSERT_TRUE(RunUntil([] { return yachtSpawned && nameBoardState == 3 && yachtBlipShown; }, 3000,
                             "the moored yacht with its boards and blip"));
        RunFrames(30);
    }

    // The save loaded now: the game brings the player to `at`. The seed
    // starts again, so the rebuild draws the guests the first build drew.
    void Reload(const sim::Vec3& at) {
        for (const sim::Entity* e : sim::LiveEntities()) before.insert(e->serial);
        before.insert(sim::FindEntity(sim::PlayerPed())->serial);
        saveBefore = ReadFile("Brinecrest/Brinecrest.sav");
        cashBefore = sim::Stat(kCash);
        reloadedAt = sim::Log().Size();
        sim::random::Reset();
        sim::ReloadGame(at, kLoadingScreenFrames);
    }

    // No call after the reload names an entity of before: none is deleted,
    // moved or asked about (the game may have given its place to another).
    void ExpectNothingOfBeforeTouched() const {
        const auto& calls = sim::Log().All();
        for (size_t i = reloadedAt; i < calls.size(); ++i)
            for (const sim::Value& v : calls[i].args)
                if (v.kind == 'e') {
                    EXPECT_EQ(before.count(v.serial), 0u) << calls[i].Describe();
                }
    }
    void ExpectPlayerFreeAndScreenBack() const {
        EXPECT_FALSE(PlayerFrozen());
        EXPECT_FLOAT_EQ(sim::ScreenBlackness(), 0.0f);
        EXPECT_EQ(sim::RenderingCamera(), sim::kNoCamera);
        EXPECT_FALSE(interactionBusy);
        EXPECT_FALSE(piloting);
        EXPECT_EQ(jacuzziState, kJacuzziOutside);
        EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), saveBefore) << "a reload never saves";
        EXPECT_EQ(sim::Stat(kCash), cashBefore) << "a reload never charges";
    }

    // Holds a menu key until the row is highlighted.
    void Highlight(const int32_t* row, int32_t target) {
        sim::HoldKey(menu_keys::kDownArrow);
        RunUntil([row, target] { return *row == target; }, 2000, "the highlight on row " + std::to_string(target));
        sim::ReleaseKey(menu_keys::kDownArrow);
        RunFrames(1);
    }

    WorldCount firstStart;
    std::set<uint64_t> before;  // the serials of the entities of before (handles are handed out again)
    std::string saveBefore;
    int32_t cashBefore = 0;
    size_t reloadedAt = 0;
};

// The host's side: the fiber dropped mid-wait never runs on, and the entry
// starts again on a new one with the globals as they were.
int entryStarts = 0;
bool droppedFiberRanOn = false;

TEST_F(ReloadTest, TheDroppedFiberNeverRunsAgainAndTheEntryStartsAfresh) {
    StartOnScript([] {
        const int start = ++entryStarts;
        for (int i = 0; i < 10; ++i) scriptWait(0);
        if (start == 1) droppedFiberRanOn = true;
        for (;;) scriptWait(0);
    });
    RunFrames(3);
    ASSERT_EQ(entryStarts, 1);
    sim::ReloadGame(sim::kPlayerStart);
    EXPECT_FALSE(sim::ScriptRunning()) << "nothing runs until the next frame";
    RunFrames(30);
    EXPECT_EQ(entryStarts, 2) << "the global kept its value";
    EXPECT_FALSE(droppedFiberRanOn);
    EXPECT_TRUE(sim::ScriptRunning());
    EXPECT_EQ(sim::ReloadCount(), 1);
    EXPECT_FALSE(sim::OnlineMapsLoaded()) << "the map is back to story";
    EXPECT_EQ(sim::PlayerPosition().x, sim::kPlayerStart.x);
}

TEST_F(ReloadTest, NearTheOwnedYachtTheScriptStartsAgainAndRebuildsItOnceTheMapDataIsBack) {
    StartAboard();
    Reload(Mooring());
    EXPECT_TRUE(sim::LiveEntities().empty());
    Settle();

    ExpectSameWorld(CountWorld(), firstStart);
    ExpectNothingOfBeforeTouched();
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    EXPECT_EQ(scriptStarts, 2);

    // The start-up switch made under the loading screen does not last; the
    // one after it does, and comes before the section is asked for.
    const auto& calls = sim::Log().All();
    const size_t startUp = sim::Log().IndexOf("LoadOnlineMaps", reloadedAt);
    const size_t again = sim::Log().IndexOf("LoadOnlineMaps", startUp + 1);
    const size_t section = sim::Log().IndexOf("RequestIpl", reloadedAt);
    ASSERT_LT(again, calls.size());
    EXPECT_EQ(calls[startUp].frame, calls[reloadedAt].frame) << "the start-up call stays the first";
    EXPECT_GE(calls[again].frame, calls[startUp].frame + kLoadingScreenFrames);
    EXPECT_LT(again, section);
    EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", again + 1), calls.size());

    const std::string log = ReadFile("Brinecrest/Brinecrest.log");
    EXPECT_NE(log.find("the game was reloaded"), std::string::npos) << log;
    EXPECT_NE(log.find("online map data switched on again: the game was reloaded"), std::string::npos) << log;
}

// A moment of the owner's life aboard, reached with the script running; the
// reload comes while it lasts.
struct AboardMoment {
    const char* name;
    std::function<void(ReloadTest&)> reach;
};

void PrintTo(const AboardMoment& moment, std::ostream* out) { *out << moment.name; }

class ReloadAboardTest : public ReloadTest, public ::testing::WithParamInterface<AboardMoment> {};

TEST_P(ReloadAboardTest, LeavesOnlyWhatTheRecordCallsForAndTouchesNothingOfBefore) {
    StartAboard();
    GetParam().reach(*this);
    if (HasFatalFailure()) return;
    Reload(Mooring());
    Settle();

    ExpectSameWorld(CountWorld(), firstStart);
    ExpectNothingOfBeforeTouched();
    ExpectPlayerFreeAndScreenBack();
    RunFrames(60);
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht dock").empty());
    EXPECT_TRUE(sim::LastFrame().texts.empty()) << "no menu drawn";

    // At a free place of the jacuzzi, without the key, the player is only
    // offered a seat: no stay of before goes on.
    sim::SetPlayerPosition(AsVec(yachtPositions.jacuzziSeatPos[FreeSeat()]));
    RunFrames(30);
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(sim::FindEntity(sim::PlayerPed())->attachment.parent, 0);
    EXPECT_FALSE(PlayerFrozen());
}

// The key held at a free place until the stay has come that far.
void IntoTheJacuzzi(ReloadTest& t, int32_t state) {
    sim::SetPlayerPosition(AsVec(yachtPositions.jacuzziSeatPos[FreeSeat()]));
    sim::SetControlPressed(2, 74, true);
    t.Until([state] { return jacuzziState == state; }, 300, "the jacuzzi state " + std::to_string(state));
    sim::SetControlPressed(2, 74, false);
}

const AboardMoment kAboardMoments[] = {
    {"PassageFade",
     [](ReloadTest& t) {
         sim::SetPlayerPosition(AsVec(yachtPositions.passage1EntryPos));
         t.Until([] { return sim::ScreenFadingOrFadedOut(); }, 50, "the passage's fade");
     }},
    {"ManagementMenu",
     [](ReloadTest& t) {
         sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
         t.Until([] { return harness::MenuTitle() == "BRINECREST" && PlayerFrozen(); }, 300, "the management menu");
     }},
    {"Piloting",
     [](ReloadTest& t) {
         // What the management menu's "Pilot yacht" leaves behind.
         sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgeArrival));
         sim::FindEntity(sim::PlayerPed())->frozen = true;
         pilotRequested = true;
         t.Until([] { return dockingActive && nameBoardState == 3; }, 2000, "the helm");
     }},
    {"JacuzziEntryFade", [](ReloadTest& t) { IntoTheJacuzzi(t, kJacuzziLoading); }},
    {"JacuzziStay", [](ReloadTest& t) { IntoTheJacuzzi(t, kJacuzziInWater); }},
};

INSTANTIATE_TEST_SUITE_P(Moments, ReloadAboardTest, ::testing::ValuesIn(kAboardMoments),
                         [](const ::testing::TestParamInfo<AboardMoment>& moment) { return moment.param.name; });

// The last step of a purchase, its fade, cut short: nothing charged, nothing
// saved, the shop as at the first start and open again.
TEST_F(ReloadTest, DuringAPurchaseNothingIsChargedOrSavedAndTheShopOpensAgain) {
    sim::SetStat(kCash, 900'000'000);
    LoadScript();
    RunFrames(5);
    const WorldCount shopOnly = CountWorld();
    ASSERT_EQ(shopOnly.blips.count("Buy a Brinecrest"), 1u);

    sim::SetPlayerPosition(kShopPoint);
    sim::SetControlPressed(2, 74, true);
    ASSERT_TRUE(RunUntil([] { return harness::MenuTitle() == "BRINECREST" && sim::ScreenBlackness() == 0.0f; }, 3000, "the shop's menu"));
    sim::SetControlPressed(2, 74, false);
    Highlight(&purchaseRow, kBuyRow);
    sim::HoldKey(menu_keys::kEnter);
    ASSERT_TRUE(RunUntil([] { return sim::ScreenFadingOrFadedOut(); }, 100, "the purchase's fade"));
    sim::ReleaseKey(menu_keys::kEnter);
    Reload(sim::kPlayerStart);
    RunFrames(kLoadingScreenFrames + 30);

    ExpectSameWorld(CountWorld(), shopOnly);
    ExpectNothingOfBeforeTouched();
    ExpectPlayerFreeAndScreenBack();
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav"));
    EXPECT_EQ(yachtRecord.owned, 0);

    sim::SetPlayerPosition(kShopPoint);
    sim::SetControlPressed(2, 74, true);
    EXPECT_TRUE(RunUntil([] { return harness::MenuTitle() == "BRINECREST"; }, 3000, "the shop to open again"));
    sim::SetControlPressed(2, 74, false);
    EXPECT_EQ(purchaseRow, 0) << "the menus start on their first rows";
}

}  // namespace

namespace {

// A build given up just before the reload: the restarted script neither
// waits out the retry pause of before nor keeps the give-up, and tells the
// player anew should it fail again.
TEST_F(ReloadTest, AGiveUpOfBeforeHoldsNothingBackAfterTheReload) {
    WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
    sim::SetPlayerPosition(Mooring());
    sim::SetHullPlacementFrames(sim::kNeverFrames);
    LoadScript();
    ASSERT_TRUE(RunUntil([] { return sim::FeedPosts().size() == 1; }, 2000, "the give-up"));
    ASSERT_FALSE(yachtSpawned);

    sim::SetHullPlacementFrames(3);
    Reload(Mooring());
    // Well inside the 30 s pause the give-up started.
    ASSERT_TRUE(RunUntil([] { return yachtSpawned && nameBoardState == 3; }, 300, "the yacht built after the reload"));
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    ExpectNothingOfBeforeTouched();
}

// The hull still does not come after the reload: the player is told again,
// once, as at a first start, not only the log.
TEST_F(ReloadTest, AGiveUpToldBeforeTheReloadIsToldAgainWhenItHappensAgain) {
    WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
    sim::SetPlayerPosition(Mooring());
    sim::SetHullPlacementFrames(sim::kNeverFrames);
    LoadScript();
    ASSERT_TRUE(RunUntil([] { return sim::FeedPosts().size() == 1; }, 2000, "the give-up"));

    Reload(Mooring());
    ASSERT_TRUE(RunUntil([] { return sim::FeedPosts().size() == 2; }, 2000, "the give-up told again"));
    EXPECT_EQ(sim::FeedPosts()[1].body, sim::FeedPosts()[0].body);
    RunFrames(600);
    EXPECT_EQ(sim::FeedPosts().size(), 2u) << "told once after the reload";
}

}  // namespace

namespace {

// A save whose anchorage was edited to none of the 36 between two starts:
// the restarted script takes anchorage 12, as a first start does, not the
// place the session before had moored at.
TEST_F(ReloadTest, AnUnusableAnchorageAfterTheReloadIsTheDefaultOneAsAtAFirstStart) {
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=5\n");
    const Vector3 five = AnchoragePosition(5);
    sim::SetPlayerPosition(sim::Vec3{five.x, five.y, five.z + 10.0f});
    LoadScript();
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 2000, "the yacht at anchorage 5"));

    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=99\n");
    Reload(Mooring());
    RunFrames(1);  // the script starts again
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 2000, "the yacht after the reload"));
    EXPECT_NE(sim::PlacedHull(AnchorageRow(12).exteriorIpl), 0);
    EXPECT_EQ(sim::PlacedHull(AnchorageRow(5).exteriorIpl), 0);
}

}  // namespace
