// The online map data, which holds the yacht's map sections, as the story
// mode treats it: off after a save is loaded (a switch made under the loading
// screen does not last) and possibly off around missions. The script switches
// it on again when nothing stands in the way, and while a mission runs starts
// nothing that needs it, without waiting.
#include <string>

#include "data/anchorages.h"
#include "host/game_calls.h"
#include "ownership/buy_prompt.h"
#include "ownership/yacht_blip.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "tests/support/harness.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

constexpr const char* kSection12 = "apa_yacht_grp04_3";
constexpr const char* kOwnedSave = "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD7=12\n";
const sim::Vec3 kShopPoint{shopPoint.x, shopPoint.y, shopPoint.z};

sim::Vec3 Mooring() {
    const Vector3 p = AnchoragePosition(12);
    return sim::Vec3{p.x, p.y, p.z + 10.0f};
}
sim::Vec3 FarOut() { return sim::Vec3{Mooring().x + 5000.0f, Mooring().y, Mooring().z}; }

class MapDataTest : public harness::ScriptTest {
protected:
    void StartOwned(const sim::Vec3& at) {
        WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
        sim::SetPlayerPosition(at);
        LoadScript();
    }
    static size_t Count(const char* role) { return sim::Log().CountOf(role); }
    bool UntilBuilt() { return RunUntil([] { return yachtSpawned; }, 2000, "the yacht to stream in"); }
    // Index of the last call to the role, Size() when none.
    static size_t LastOf(const char* role) {
        const auto& calls = sim::Log().All();
        for (size_t i = calls.size(); i > 0; --i)
            if (calls[i - 1].role == role) return i - 1;
        return calls.size();
    }
};

TEST_F(MapDataTest, TheStoryMapPlacesNoYachtHullAndASwitchUnderTheLoadingScreenDoesNotLast) {
    sim::SetPlayerPosition(Mooring());
    sim::SetOnlineMapsLoaded(false);
    sim::SetLoadingScreenFrames(10);
    ASSERT_TRUE(RunOnScript([] {
        LoadOnlineMaps();
        RequestIpl(kSection12);
        for (int i = 0; i < 30; ++i) scriptWait(0);
    }));
    EXPECT_FALSE(sim::OnlineMapsLoaded()) << "switched on while the loading screen was up";
    EXPECT_EQ(sim::PlacedHull(kSection12), 0);

    // Once the data is on, a request made in the story state still places
    // nothing: the section must be asked for again.
    ASSERT_TRUE(RunOnScript([] {
        LoadOnlineMaps();
        for (int i = 0; i < 30; ++i) scriptWait(0);
    }));
    EXPECT_TRUE(sim::OnlineMapsLoaded());
    EXPECT_EQ(sim::PlacedHull(kSection12), 0);
    ASSERT_TRUE(RunOnScript([] {
        RemoveIpl(kSection12);
        RequestIpl(kSection12);
        for (int i = 0; i < 30; ++i) scriptWait(0);
    }));
    EXPECT_NE(sim::PlacedHull(kSection12), 0);
}

TEST_F(MapDataTest, OnTheNormalPathTheStartUpSwitchIsTheOnlyOne) {
    StartOwned(Mooring());
    ASSERT_TRUE(UntilBuilt());
    RunFrames(300);
    EXPECT_EQ(Count("LoadOnlineMaps"), 1u);
    EXPECT_EQ(Count("GetIsLoadingScreenActive"), 1u) << "asked once, at start-up";
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
}

TEST_F(MapDataTest, AFirstStartUnderTheLoadingScreenSwitchesAgainOnceItHasGoneAndOnlyThenBuilds) {
    sim::SetOnlineMapsLoaded(false);
    sim::SetLoadingScreenFrames(40);
    StartOwned(Mooring());
    RunFrames(40);
    EXPECT_EQ(Count("RequestIpl"), 0u) << "nothing asks for the section while the data cannot be had";
    EXPECT_EQ(Count("GetMissionFlag"), 41u) << "start-up's, then one pass a frame: nothing waits";
    ASSERT_TRUE(UntilBuilt());
    ASSERT_EQ(Count("LoadOnlineMaps"), 2u);
    EXPECT_GE(sim::Log().All()[LastOf("LoadOnlineMaps")].frame, 40);
    EXPECT_LT(LastOf("LoadOnlineMaps"), sim::Log().IndexOf("RequestIpl"));
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    EXPECT_NE(ReadFile("Brinecrest/Brinecrest.log").find("the loading screen was up at start-up"), std::string::npos);
}

TEST_F(MapDataTest, WhileAMissionRunsTheOwnedYachtIsNotBuiltAndAfterItTheDataComesBackFirst) {
    StartOwned(FarOut());
    RunFrames(5);
    sim::SetMissionRunning(true);
    RunFrames(5);
    sim::SetPlayerPosition(Mooring());
    const size_t from = sim::Log().Size();
    const size_t passes = Count("GetMissionFlag");
    RunFrames(200);
    EXPECT_FALSE(yachtSpawned);
    EXPECT_EQ(sim::Log().IndexOf("RequestIpl", from), sim::Log().Size());
    EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", from), sim::Log().Size()) << "never while a mission runs";
    EXPECT_EQ(Count("GetMissionFlag"), passes + 200) << "one pass a frame: nothing waits";

    const int ended = sim::FrameNumber();
    sim::SetMissionRunning(false);
    ASSERT_TRUE(UntilBuilt());
    const size_t again = sim::Log().IndexOf("LoadOnlineMaps", from);
    ASSERT_LT(again, sim::Log().Size());
    EXPECT_GE(sim::Log().All()[again].frame, ended);
    EXPECT_LT(again, sim::Log().IndexOf("RequestIpl", from));
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    EXPECT_NE(ReadFile("Brinecrest/Brinecrest.log").find("switched on again: a mission ended"), std::string::npos);
}

TEST_F(MapDataTest, WhileAMissionRunsTheShopOpensNoVisitAndOpensOnceItHasEnded) {
    LoadScript();
    RunFrames(5);
    sim::SetMissionRunning(true);
    sim::SetPlayerPosition(kShopPoint);
    sim::SetControlPressed(2, 74, true);
    const size_t from = sim::Log().Size();
    RunFrames(100);
    EXPECT_FALSE(interactionBusy);
    EXPECT_EQ(sim::Log().IndexOf("DoScreenFadeOut", from), sim::Log().Size());
    EXPECT_TRUE(sim::LastFrame().helpTexts.empty()) << "no prompt for a visit that cannot open";

    sim::SetMissionRunning(false);
    EXPECT_TRUE(RunUntil([] { return harness::MenuTitle() == "BRINECREST"; }, 3000, "the shop to open"));
    sim::SetControlPressed(2, 74, false);
    EXPECT_LT(sim::Log().IndexOf("LoadOnlineMaps", from), sim::Log().IndexOf("DoScreenFadeOut", from));
}

TEST_F(MapDataTest, WhileAMissionRunsTheBridgeOpensNoMenuAndOpensItOnceItHasEnded) {
    StartOwned(Mooring());
    ASSERT_TRUE(UntilBuilt());
    RunFrames(30);
    sim::SetMissionRunning(true, false);
    const size_t freezes = Count("FreezeEntityPosition");
    sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
    RunFrames(60);
    EXPECT_EQ(Count("FreezeEntityPosition"), freezes) << "the menu freezes the owner as it opens";
    EXPECT_TRUE(sim::LastFrame().texts.empty());

    sim::SetMissionRunning(false, false);
    EXPECT_TRUE(RunUntil([] { return harness::MenuTitle() == "BRINECREST"; }, 300, "the management menu"));
}

}  // namespace

namespace {

// A mission that starts and ends while the script waits for the hull puts the
// story map back unseen by the main loop (which does not run during a wait):
// the hull never comes, and its give-up switches the data on again, so the
// next try builds the yacht.
TEST_F(MapDataTest, AHullThatNeverCameSwitchesTheDataOnAgainForTheNextTry) {
    sim::SetHullPlacementFrames(100);
    StartOwned(Mooring());
    ASSERT_TRUE(RunUntil([] { return sim::IplLoaded(kSection12); }, 200, "the section asked for"));
    sim::SetMissionRunning(true);
    RunFrames(5);
    sim::SetMissionRunning(false);
    sim::SetHullPlacementFrames(3);
    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, 2000, "the hull's give-up"));
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 3000, "the next try"));
    const size_t again = sim::Log().IndexOf("LoadOnlineMaps", from);
    ASSERT_LT(again, sim::Log().Size());
    EXPECT_LT(again, LastOf("RequestIpl"));
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    EXPECT_NE(ReadFile("Brinecrest/Brinecrest.log").find("switched on again: the yacht's hull never came"), std::string::npos);
}

}  // namespace

namespace {

// Back in the bridge menu leaves the owner frozen on the bridge point for the
// menu to open again; a mission that begins just then keeps the menu shut, so
// the owner is let go instead of standing frozen until it ends.
TEST_F(MapDataTest, AMissionBegunAfterBackLetsTheFrozenOwnerGo) {
    StartOwned(Mooring());
    ASSERT_TRUE(UntilBuilt());
    RunFrames(30);
    sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
    ASSERT_TRUE(RunUntil([] { return harness::MenuTitle() == "BRINECREST"; }, 300, "the management menu"));
    RunFrames(30);
    sim::HoldKey(0x08);  // Backspace
    sim::SetMissionRunning(true, false);
    ASSERT_TRUE(RunUntil([] { return harness::MenuTitle() != "BRINECREST"; }, 300, "the menu to close"));
    sim::ReleaseKey(0x08);
    RunFrames(5);
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
    EXPECT_FALSE(sim::FindEntity(sim::PlayerPed())->frozen);
}

}  // namespace

namespace {

// A script that starts inside a mission (a save loaded mid-mission, a reload
// into its checkpoint) leaves the mission's map alone: the start-up switch
// comes once the mission has ended, before the yacht's section is asked for.
struct StartInMission {
    const char* name;
    bool reload;
};
void PrintTo(const StartInMission& s, std::ostream* out) { *out << s.name; }

class MapDataStartTest : public MapDataTest, public ::testing::WithParamInterface<StartInMission> {};

TEST_P(MapDataStartTest, InsideAMissionTheSwitchWaitsUntilItHasEnded) {
    if (GetParam().reload) {
        StartOwned(Mooring());
        ASSERT_TRUE(UntilBuilt());
        sim::ReloadGame(Mooring(), 10);
        sim::SetMissionRunning(true);  // back at the mission's checkpoint
    } else {
        sim::SetMissionRunning(true);
        StartOwned(Mooring());
    }
    const size_t from = sim::Log().Size();
    RunFrames(100);
    EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", from), sim::Log().Size()) << "no switch while the mission runs";
    EXPECT_EQ(sim::Log().IndexOf("RequestIpl", from), sim::Log().Size());

    const int ended = sim::FrameNumber();
    sim::SetMissionRunning(false);
    ASSERT_TRUE(UntilBuilt());
    const size_t once = sim::Log().IndexOf("LoadOnlineMaps", from);
    ASSERT_LT(once, sim::Log().Size());
    EXPECT_GE(sim::Log().All()[once].frame, ended);
    EXPECT_LT(once, sim::Log().IndexOf("RequestIpl", from));
    EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", once + 1), sim::Log().Size()) << "one switch";
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    EXPECT_TRUE(sim::FeedPosts().empty()) << "no give-up on the way";
}

INSTANTIATE_TEST_SUITE_P(Starts, MapDataStartTest,
                         ::testing::Values(StartInMission{"FirstStart", false}, StartInMission{"Reload", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The switch owed since the loading screen is due in the pass after it has
// gone; a mission begun just before that pass keeps it back.
TEST_F(MapDataTest, AMissionBegunBetweenTwoPassesKeepsTheSwitchBack) {
    sim::SetLoadingScreenFrames(10);
    StartOwned(FarOut());
    ASSERT_TRUE(RunUntil([] { return !sim::LoadingScreenActive(); }, 100, "the loading screen to go"));
    sim::SetMissionRunning(true, false);
    const size_t from = sim::Log().Size();
    RunFrames(30);
    EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", from), sim::Log().Size()) << "no switch in the mission's first frames";
    sim::SetMissionRunning(false, false);
    RunFrames(2);
    EXPECT_LT(sim::Log().IndexOf("LoadOnlineMaps", from), sim::Log().Size());
}

// Another mod switches the data off while the player is away: the build on
// the way back switches it on first, once, and the yacht comes without a
// give-up.
TEST_F(MapDataTest, BackFromAfarTheDataIsSwitchedOnBeforeTheBuild) {
    StartOwned(Mooring());
    ASSERT_TRUE(UntilBuilt());
    for (int trip = 0; trip < 2; ++trip) {
        sim::SetPlayerPosition(FarOut());
        ASSERT_TRUE(RunUntil([] { return !yachtSpawned; }, 100, "the yacht to stream out"));
        sim::SetOnlineMapsLoaded(false);
        RunFrames(30);
        const size_t from = sim::Log().Size();
        sim::SetPlayerPosition(Mooring());
        ASSERT_TRUE(UntilBuilt());
        RunFrames(60);
        const size_t once = sim::Log().IndexOf("LoadOnlineMaps", from);
        ASSERT_LT(once, sim::Log().Size()) << "trip " << trip;
        EXPECT_LT(once, sim::Log().IndexOf("RequestIpl", from));
        EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", once + 1), sim::Log().Size()) << "one switch per return";
        EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    }
    EXPECT_TRUE(sim::FeedPosts().empty()) << "no give-up, no notification";
    EXPECT_EQ(Count("LoadOnlineMaps"), 3u);
}

}  // namespace

namespace {

// A mission that starts and ends during a shop visit puts the story map back:
// the script, having seen it from the menu, switches the data on again once
// the visit is over.
TEST_F(MapDataTest, AMissionBegunAndEndedInTheShopMenuIsSeenAtOnceAndTheDataComesBackAfterTheVisit) {
    LoadScript();
    RunFrames(5);
    sim::SetPlayerPosition(kShopPoint);
    sim::SetControlPressed(2, 74, true);
    ASSERT_TRUE(RunUntil([] { return harness::MenuTitle() == "BRINECREST"; }, 3000, "the shop to open"));
    sim::SetControlPressed(2, 74, false);
    RunFrames(10);
    const size_t from = sim::Log().Size();

    sim::SetMissionRunning(true);
    EXPECT_TRUE(harness::MissionSeenInTheNextFrame());
    RunFrames(20);
    sim::SetMissionRunning(false);
    RunFrames(20);
    EXPECT_EQ(harness::MenuTitle(), "BRINECREST") << "the menu stays open";
    EXPECT_EQ(sim::Log().IndexOf("LoadOnlineMaps", from), sim::Log().Size()) << "no switch from inside the visit";

    sim::HoldKey(0x08);  // Backspace: the visit ends
    ASSERT_TRUE(RunUntil([] { return harness::MenuTitle() != "BRINECREST"; }, 300, "the menu to close"));
    sim::ReleaseKey(0x08);
    EXPECT_TRUE(RunUntil([] { return sim::OnlineMapsLoaded(); }, 600, "the online map data on again"));
    EXPECT_NE(ReadFile("Brinecrest/Brinecrest.log").find("switched on again: a mission ended"), std::string::npos);
}

TEST_F(MapDataTest, AMissionBegunWhileABuildWaitsForAModelIsSeenAtOnce) {
    sim::SetModelLoadFrames(100);
    StartOwned(Mooring());
    ASSERT_TRUE(RunUntil([] { return Count("HasModelLoaded") > 3; }, 2000, "the build to wait for a model"));
    sim::SetMissionRunning(true, false);
    EXPECT_TRUE(harness::MissionSeenInTheNextFrame());
}

}  // namespace
