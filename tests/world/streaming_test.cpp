// Streaming the owned yacht by distance, removing it, rebuilding it and
// moving it: what the player sees appear and go, and that nothing of the
// script's is left behind in the world.
#include <cmath>

#include "data/anchorages.h"
#include "data/part_catalogue.h"
#include "host/game_calls.h"
#include "host/script_main.h"
#include "ownership/name_boards.h"
#include "ownership/yacht_blip.h"
#include "sim/blips.h"
#include "sim/render.h"
#include "sim/water.h"
#include "tests/world/spawn_fixture.h"
#include "world/pilot_build.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_despawn.h"

namespace {

using world_test::SpawnTest;

constexpr const char* kOwnedSave =
    "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=2\nYD7=12\n[vehicledata]\nVD1=-1660661558\n";

sim::Vec3 Anchorage(int index) {
    const Vector3 p = AnchoragePosition(index);
    return sim::Vec3{p.x, p.y, p.z};
}

// A point `distance` metres east of the anchorage, nudged until the game's
// own distance reads exactly that value.
sim::Vec3 AtDistance(const sim::Vec3& anchor, float distance) {
    sim::Vec3 p{anchor.x + distance, anchor.y, anchor.z};
    for (int i = 0; i < 64 && sim::Distance(p, anchor) != distance; ++i)
        p.x = std::nextafter(p.x, sim::Distance(p, anchor) < distance ? 1e9f : -1e9f);
    return p;
}

size_t LiveHulls() { return sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(); }

// Everything of the build but the guests, whose number is drawn at random.
size_t LiveEntitiesButGuests() {
    size_t guests = 0;
    for (int seat = 1; seat <= kJacuzziSeatCount; ++seat) guests += sim::EntityExists(yachtEntities.jacuzziGuests[seat]);
    return sim::LiveEntities().size() - guests;
}

class StreamingTest : public SpawnTest {
protected:
    void StartOwned(const sim::Vec3& playerAt) {
        WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
        sim::SetPlayerPosition(playerAt);
        LoadScript();
    }
    bool UntilBuilt() { return RunUntil([] { return yachtSpawned; }, 2000, "the yacht to stream in"); }
    bool UntilRemoved() { return RunUntil([] { return !yachtSpawned; }, 200, "the yacht to stream out"); }
};

TEST_F(StreamingTest, NothingHappensExactlyOnEitherRadius) {
    const sim::Vec3 anchor = Anchorage(12);
    StartOwned(AtDistance(anchor, 1000.0f));
    RunFrames(30);
    EXPECT_FALSE(yachtSpawned);
    EXPECT_EQ(sim::Log().CountOf("RequestIpl"), 0u);

    sim::SetPlayerPosition(AtDistance(anchor, 999.0f));
    ASSERT_TRUE(UntilBuilt());
    sim::SetPlayerPosition(AtDistance(anchor, 1100.0f));
    RunFrames(30);
    EXPECT_TRUE(yachtSpawned) << "at exactly 1100 m the yacht stays";
    sim::SetPlayerPosition(AtDistance(anchor, 1100.5f));
    ASSERT_TRUE(UntilRemoved());
    EXPECT_EQ(LiveHulls(), 0u);
}

TEST_F(StreamingTest, TheHeightCountsInTheDistance) {
    const sim::Vec3 anchor = Anchorage(12);
    StartOwned(sim::Vec3{anchor.x, anchor.y, anchor.z + 1000.0f});
    RunFrames(30);
    EXPECT_FALSE(yachtSpawned) << "1000 m straight above counts as far";
}

TEST_F(StreamingTest, TheFirstFrameBelowTheRadiusBuildsTheYachtAndCalmsTheWater) {
    const sim::Vec3 anchor = Anchorage(12);
    StartOwned(AtDistance(anchor, 1010.0f));
    RunFrames(3);
    int frameBelow = -1;
    for (int i = 0; i < 10 && frameBelow < 0; ++i) {
        const sim::Vec3 p = sim::PlayerPosition();
        sim::SetPlayerPosition(sim::Vec3{p.x - 2.5f, p.y, p.z});
        if (sim::Distance(sim::PlayerPosition(), anchor) < 1000.0f) frameBelow = sim::FrameNumber();
        sim::RunFrame();
    }
    ASSERT_GE(frameBelow, 0);
    ASSERT_FALSE(sim::Log().CallsTo("RequestIpl").empty());
    EXPECT_EQ(sim::Log().CallsTo("RequestIpl").front()->frame, frameBelow);
    ASSERT_TRUE(UntilBuilt());
    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    const sim::CalmingQuad& quad = *sim::LiveCalmingQuads().front();
    EXPECT_FLOAT_EQ(quad.xLow, anchor.x - 200.0f);
    EXPECT_FLOAT_EQ(quad.yHigh, anchor.y + 200.0f);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 0.02f);
    // The quad comes right after the build, in the same frame as its last call.
    const auto& calls = sim::Log().All();
    for (size_t i = 1; i < calls.size(); ++i) {
        if (calls[i].role == "AddWaterCalmingQuad") {
            EXPECT_EQ(calls[i].frame, calls[i - 1].frame);
        }
    }

    sim::SetPlayerPosition(AtDistance(anchor, 2000.0f));
    ASSERT_TRUE(UntilRemoved());
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
    EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f);
}

// The pass that builds the yacht judges by where the player stood when it
// began; a player who flew past 1100 m while the spawn waited loses the yacht
// on the next pass, not the same one.
// Other scripts hold all eight calming areas when the yacht streams in: the
// refused area is not taken for one, is asked for again each pass, the first
// area that frees goes around the anchorage, and only that one is given back.
TEST_F(StreamingTest, WithEveryCalmingAreaTakenTheYachtTakesTheFirstToFreeAndGivesBackOnlyThat) {
    const std::vector<int32_t> others = sim::TakeCalmingQuadsForOtherScripts(sim::kCalmingQuadSlots);
    ASSERT_EQ(others.size(), 8u);
    const sim::Vec3 a = Anchorage(12);
    StartOwned(AtDistance(a, 500.0f));
    ASSERT_TRUE(UntilBuilt());
    const size_t addsAtBuild = sim::Log().CountOf("AddWaterCalmingQuad");
    RunFrames(5);
    EXPECT_EQ(calmQuad, -1);
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
    EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f) << "no calm asked for without an area";
    EXPECT_EQ(sim::Log().CountOf("AddWaterCalmingQuad"), addsAtBuild + 5) << "asked again each pass";

    sim::ReleaseOtherScriptsCalmingQuad(others[3]);
    RunFrames(1);
    const auto quads = sim::LiveCalmingQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(calmQuad, others[3]);
    EXPECT_FLOAT_EQ(quads.front()->xLow, a.x - 200.0f);
    EXPECT_FLOAT_EQ(quads.front()->yHigh, a.y + 200.0f);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 0.02f);
    const size_t adds = sim::Log().CountOf("AddWaterCalmingQuad");
    RunFrames(5);
    EXPECT_EQ(sim::Log().CountOf("AddWaterCalmingQuad"), adds) << "held, so not asked for again";

    sim::SetPlayerPosition(AtDistance(a, 1200.0f));
    ASSERT_TRUE(UntilRemoved());
    RunFrames(3);
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
    EXPECT_EQ(calmQuad, -1);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f);
    EXPECT_EQ(sim::Log().CountOf("RemoveWaterCalmingQuad"), 1u);
    EXPECT_EQ(sim::Log().CountOf("AddWaterCalmingQuad"), adds) << "no area made for a yacht that is gone";
}

// Still all taken when the yacht streams out: nothing was held, so nothing is
// removed (-1 names no area of ours).
TEST_F(StreamingTest, AYachtThatNeverGotAnAreaRemovesNone) {
    ASSERT_EQ(sim::TakeCalmingQuadsForOtherScripts(sim::kCalmingQuadSlots).size(), 8u);
    const sim::Vec3 a = Anchorage(12);
    StartOwned(AtDistance(a, 500.0f));
    ASSERT_TRUE(UntilBuilt());
    RunFrames(2);
    sim::SetPlayerPosition(AtDistance(a, 1200.0f));
    ASSERT_TRUE(UntilRemoved());
    RunFrames(3);
    EXPECT_EQ(sim::Log().CountOf("RemoveWaterCalmingQuad"), 0u);
    EXPECT_EQ(calmQuad, -1);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f);
}

TEST_F(StreamingTest, AYachtJustBuiltStaysForThePassThatBuiltIt) {
    WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
    const sim::Vec3 anchor = Anchorage(12);
    sim::SetPlayerPosition(AtDistance(anchor, 999.0f));
    ASSERT_TRUE(RunOnScript([] { LoadYachtRecord(); }));
    StartOnScript([] { StreamYacht(); });
    RunFrames(2);
    ASSERT_FALSE(ScriptFunctionDone()) << "the spawn waits for the map section";
    sim::SetPlayerPosition(AtDistance(anchor, 1500.0f));
    ASSERT_TRUE(RunUntil([this] { return ScriptFunctionDone(); }, 2000, "the spawn to finish"));
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(LiveHulls(), 1u);
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);

    ASSERT_TRUE(RunOnScript([] { StreamYacht(); }));
    EXPECT_FALSE(yachtSpawned);
    EXPECT_EQ(LiveHulls(), 0u);
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
}

TEST_F(StreamingTest, NothingStreamsWhilePiloting) {
    const sim::Vec3 anchor = Anchorage(12);
    StartOwned(AtDistance(anchor, 5000.0f));
    RunFrames(1);  // start-up puts piloting to its start value
    piloting = true;
    sim::SetPlayerPosition(AtDistance(anchor, 500.0f));
    RunFrames(50);
    EXPECT_FALSE(yachtSpawned);
    piloting = false;
    ASSERT_TRUE(UntilBuilt());
    piloting = true;
    sim::SetPlayerPosition(AtDistance(anchor, 5000.0f));
    RunFrames(50);
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(LiveHulls(), 1u);
    piloting = false;
    ASSERT_TRUE(UntilRemoved());
}

TEST_F(StreamingTest, ARebuildFromAquariusToOrionLosesAllSixHullParts) {
    yachtRecord.model = 2;
    ASSERT_TRUE(Spawn());
    std::vector<uint32_t> aquarius;
    for (uint32_t slot = 0; slot < 6; ++slot) aquarius.push_back(HullPartModel(2, slot));
    ASSERT_TRUE(RunOnScript([] {
        DespawnYacht();
        yachtRecord.model = 0;
        SpawnYacht();
    }));
    for (uint32_t m : aquarius) EXPECT_TRUE(sim::LiveEntitiesOfModel(m).empty()) << std::hex << m;
    EXPECT_EQ(sim::LiveEntitiesOfModel(HullPartModel(0, 0)).size(), 1u);
    EXPECT_EQ(sim::LiveEntitiesOfModel(HullPartModel(0, 1)).size(), 1u);
    EXPECT_TRUE(sim::LiveEntitiesOfModel(kJacuzziPartModel).empty());
}

TEST_F(StreamingTest, TheHelicopterThePlayerSitsInSurvivesAndIsNotMadeTwice) {
    yachtRecord.model = 1;
    yachtRecord.chopper1 = static_cast<int32_t>(0x9D0450CAu);
    ASSERT_TRUE(Spawn());
    const Vehicle helicopter = yachtEntities.chopper1Vehicle;
    sim::SetPlayerVehicle(helicopter);
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
    EXPECT_TRUE(sim::EntityExists(helicopter));
    EXPECT_EQ(yachtEntities.chopper1Vehicle, helicopter);
    ASSERT_TRUE(Spawn());
    EXPECT_EQ(yachtEntities.chopper1Vehicle, helicopter);
    EXPECT_EQ(sim::LiveEntitiesOfModel(0x9D0450CAu).size(), 1u);
}

// As when piloting starts and then docks: two despawns with no build between.
// The checkpoints' and the box's numbers went back to the game after the
// first and were handed to another script; the second frees none of them.
TEST_F(StreamingTest, ASecondDespawnDeletesNothingMore) {
    ASSERT_TRUE(Spawn());
    ASSERT_EQ(sim::LiveCheckpoints().size(), 5u);
    ASSERT_EQ(sim::LiveNavBlockingBoxes().size(), 1u);
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
    EXPECT_TRUE(sim::LiveCheckpoints().empty());
    EXPECT_TRUE(sim::LiveNavBlockingBoxes().empty());
    EXPECT_EQ(yachtEntities.navBlocker, 0);
    for (Checkpoint k : yachtEntities.yachtCheckpoints) EXPECT_EQ(k, 0);

    std::vector<int32_t> others;
    ASSERT_TRUE(RunOnScript([&others] {
        for (int k = 0; k < kYachtCheckpointCount; ++k)
            others.push_back(CreateCheckpoint(1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 0, 0, 0));
        others.push_back(AddNavBlockingBox(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, false, 0));
    }));
    const size_t deletions = sim::Log().CountOf("DeleteObject") + sim::Log().CountOf("DeletePed");
    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
    EXPECT_EQ(sim::Log().CountOf("DeleteObject") + sim::Log().CountOf("DeletePed"), deletions);
    EXPECT_EQ(sim::Log().IndexOf("DeleteCheckpoint", from), sim::Log().Size()) << "none";
    EXPECT_EQ(sim::Log().IndexOf("RemoveNavBlockingBox", from), sim::Log().Size()) << "none";
    EXPECT_EQ(sim::LiveCheckpoints().size(), 5u) << "the other script's stay";
    EXPECT_EQ(sim::LiveNavBlockingBoxes().size(), 1u);
    EXPECT_TRUE(sim::LiveEntities().empty());
}

// What the despawn hands back besides the entities: the seats it emptied, a
// fresh start for the guests' clips, the table's anchorage (undoing a move by
// piloting) and both map sections.
TEST_F(StreamingTest, TheDespawnFreesTheSeatsItEmptiesAndHandsBackTheSections) {
    yachtRecord.owned = 1;
    yachtRecord.model = 1;
    sim::random::Queue({0, 1, 2, 0, 1, 2, 99, 70, 80, 90, 65, 61});  // guests on seats 1 and 2
    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(sim::EntityExists(yachtEntities.jacuzziGuests[1]));
    ASSERT_TRUE(sim::EntityExists(yachtEntities.jacuzziGuests[2]));
    ASSERT_TRUE(sim::IplLoaded(world_test::kDefaultSection));
    sim::DeleteEntity(yachtEntities.jacuzziGuests[2]);  // gone already, by the game's doing
    seatFree[5] = false;                                 // left over, no guest there
    guestAnimRestart = false;
    yachtSpawned = true;
    const int32_t hull = yachtEntities.yachtRoot;
    const uint32_t hullModel = sim::FindEntity(hull)->model;
    anchorPosition = Vector3{anchorPosition.x + 300.0f, anchorPosition.y, anchorPosition.z};  // as piloting moves it

    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
    EXPECT_FALSE(sim::EntityExists(yachtEntities.jacuzziGuests[1]));
    EXPECT_TRUE(seatFree[1]);
    EXPECT_FALSE(seatFree[2]) << "a guest already gone keeps the seat taken";
    EXPECT_FALSE(seatFree[5]);
    EXPECT_TRUE(seatFree[3]);
    EXPECT_TRUE(guestAnimRestart);
    world_test::ExpectNear(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z}, Anchorage(12), 0.0f,
                           "the table's anchorage again");
    EXPECT_FALSE(sim::IplLoaded(world_test::kDefaultSection));
    EXPECT_FALSE(sim::IplLoaded(std::string(world_test::kDefaultSection) + "_int"));
    std::vector<std::string> removed;
    for (size_t i = from; i < sim::Log().Size(); ++i)
        if (sim::Log().All()[i].role == "RemoveIpl") removed.push_back(sim::Log().All()[i].args[0].text);
    const std::vector<std::string> expected = {world_test::kDefaultSection,
                                               std::string(world_test::kDefaultSection) + "_int"};
    EXPECT_EQ(removed, expected);
    // It returns once the game has taken the hull away, asking about nothing
    // else meanwhile (but the clock that bounds the wait and each frame's
    // mission flag), and never by the hull's handle, which the game may hand
    // on in the frame the hull goes.
    EXPECT_FALSE(sim::EntityExists(hull));
    EXPECT_EQ(yachtEntities.yachtRoot, 0);
    size_t lastRemove = sim::Log().Size();
    while (sim::Log().All()[lastRemove - 1].role != "RemoveIpl") --lastRemove;
    ASSERT_LT(lastRemove, sim::Log().Size());
    for (size_t i = lastRemove; i < sim::Log().Size(); ++i) {
        if (sim::Log().All()[i].role == "GetGameTimer" || sim::Log().All()[i].role == "GetMissionFlag") continue;
        EXPECT_EQ(sim::Log().All()[i].role, "GetClosestObjectOfType");
        EXPECT_EQ(static_cast<uint32_t>(sim::Log().All()[i].args[4].Int()), hullModel);
    }
    EXPECT_GT(sim::Log().All().back().frame, sim::Log().All()[lastRemove - 1].frame);
    EXPECT_TRUE(yachtSpawned) << "left to the callers";
}

// The frame the section takes the hull away, another script's entity may
// get its number: the removal must not ask about that number, or it would
// take their entity for the hull and wait for it to go.
TEST_F(StreamingTest, TheHullsRemovalNeverAsksAboutItsNumberOnceAnotherScriptHasIt) {
    yachtRecord.owned = 1;
    ASSERT_TRUE(Spawn());
    yachtSpawned = true;
    const int32_t hull = yachtEntities.yachtRoot;
    StartOnScript([] { DespawnYacht(); });
    int32_t theirs = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (theirs == 0 && !sim::EntityExists(hull))
                theirs = sim::CreateAnotherScriptsEntity(sim::Vec3{}, sim::kYachtHullModel)
                             .handle;
            return ScriptFunctionDone();
        },
        400, "the despawn to return"));
    ASSERT_EQ(theirs, hull) << "the lowest free number";
    EXPECT_EQ(yachtEntities.yachtRoot, 0);
    EXPECT_TRUE(sim::EntityExists(theirs)) << "their entity untouched";
}

struct RelocationCase {
    const char* name;
    int from;
    int to;
};

class RelocationTest : public StreamingTest, public ::testing::WithParamInterface<RelocationCase> {
protected:
    // The moored yacht at `from`, its calm water and its name boards drawn.
    void BuildMooredWithBoards(int from) {
        WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\n[yachtdata]\nYD7=" + std::to_string(from) + "\n");
        ASSERT_TRUE(RunOnScript([] {
            LoadYachtRecord();
            SpawnYacht();
            yachtSpawned = true;
            CalmWaterOn();
        }));
        sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z + 5.0f});
        for (int i = 0; i < 50 && nameBoardState != 3; ++i) {
            UpdateNameBoards();
            RunFrames(1);
        }
        ASSERT_EQ(nameBoardState, 3);
    }

};

TEST_P(RelocationTest, MovesTheYachtAndPutsThePlayerOnItsBridge) {
    const RelocationCase c = GetParam();
    BuildMooredWithBoards(c.from);
    yachtBlip = AddBlipForCoord(0.0f, 0.0f, 0.0f);
    yachtBlipShown = true;
    relocationTarget = c.to;
    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunOnScript([] { RelocateYacht(); }));

    EXPECT_EQ(yachtRecord.anchorage, c.to);
    const sim::Vec3 target = Anchorage(c.to);
    ASSERT_EQ(LiveHulls(), 1u);
    world_test::ExpectNear(sim::WorldPosition(yachtEntities.yachtRoot), target, 0.01f, "the hull at the new anchorage");
    world_test::ExpectNear(sim::PlayerPosition(), sim::WorldPosition(yachtEntities.markers.bridgeArrival), 0.001f,
                           "the player on the bridge");
    EXPECT_NE(ReadFile("Brinecrest/Brinecrest.sav").find("YD7=" + std::to_string(c.to)), std::string::npos);
    EXPECT_FALSE(yachtBlipShown);
    EXPECT_TRUE(sim::LiveBlips().empty());
    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_FLOAT_EQ(sim::LiveCalmingQuads().front()->xLow, target.x - 200.0f);
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(nameBoardState, 0);
    EXPECT_TRUE(sim::LiveRenderTargets().empty()) << "the boards come back on later passes";

    // Black first; the boards go before the yacht; the player stands at the
    // new anchorage before its map section is asked for; the fade-in last.
    const auto& calls = sim::Log().All();
    harness::ExpectFadedOutFirst(from);
    EXPECT_LT(sim::Log().IndexOf("ReleaseNamedRenderTarget", from), sim::Log().IndexOf("RemoveNavBlockingBox", from));
    size_t moveToAnchorage = calls.size();
    for (size_t k = from; k < calls.size() && moveToAnchorage == calls.size(); ++k)
        if (calls[k].role == "SetEntityCoordsNoOffset" && calls[k].args[1].real == target.x &&
            calls[k].args[2].real == target.y && calls[k].args[3].real == target.z)
            moveToAnchorage = k;
    ASSERT_LT(moveToAnchorage, calls.size());
    EXPECT_GT(moveToAnchorage, sim::Log().IndexOf("RemoveIpl", from));
    EXPECT_LT(moveToAnchorage, sim::Log().IndexOf("RequestIpl", from));
    EXPECT_EQ(calls.back().role, "DoScreenFadeIn");
    EXPECT_EQ(calls.back().args[0].Int(), 800);
}

INSTANTIATE_TEST_SUITE_P(Relocation, RelocationTest,
                         ::testing::Values(RelocationCase{"ToAnother", 12, 5}, RelocationCase{"ToTheSame", 12, 12}),
                         [](const ::testing::TestParamInfo<RelocationCase>& p) { return std::string(p.param.name); });

// Docking: the relocation also takes away the pilot build's own root and
// hull, so only the moored yacht at the new anchorage remains.
TEST_F(StreamingTest, ARelocationFromPilotingLeavesOnlyTheMooredYacht) {
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\n[yachtdata]\nYD7=12\n");
    size_t mooredBuild = 0;
    ASSERT_TRUE(RunOnScript([&] {
        LoadYachtRecord();
        SpawnYacht();
        yachtSpawned = true;
        CalmWaterOn();
        mooredBuild = sim::LiveEntities().size();
        DespawnYacht();
        SpawnPilotYacht();
    }));
    const uint64_t pilotRoot = sim::SerialOf(yachtEntities.yachtRoot);
    const uint64_t pilotHull = sim::SerialOf(yachtEntities.pilotHull);
    ASSERT_TRUE(sim::SerialExists(pilotRoot));
    ASSERT_TRUE(sim::SerialExists(pilotHull));
    piloting = true;
    relocationTarget = 5;
    ASSERT_TRUE(RunOnScript([] { RelocateYacht(); }));

    EXPECT_FALSE(sim::SerialExists(pilotRoot));
    EXPECT_FALSE(sim::SerialExists(pilotHull));
    ASSERT_EQ(LiveHulls(), 1u);
    world_test::ExpectNear(sim::WorldPosition(yachtEntities.yachtRoot), Anchorage(5), 0.01f, "moored at anchorage 5");
    EXPECT_EQ(sim::LiveEntities().size(), mooredBuild);
    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_FLOAT_EQ(sim::LiveCalmingQuads().front()->xLow, Anchorage(5).x - 200.0f);
    EXPECT_TRUE(piloting) << "docking clears it after the relocation";
}

// Walking in and out across the radii hundreds of times, with relocations in
// between, leaves exactly one yacht (or none) and nothing else of the script's.
TEST_F(StreamingTest, NothingIsLeftBehindAfterManyVisitsAndMoves) {
    WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
    sim::SetModelLoadFrames(1);
    size_t builtEntities = 0;
    ASSERT_TRUE(RunOnScript(
        [&] {
            LoadYachtRecord();
            auto pass = [] {
                MainLoopPass();
                scriptWait(0);
            };
            for (int visit = 0; visit < 240; ++visit) {
                const sim::Vec3 anchor = Anchorage(yachtRecord.anchorage);
                sim::SetPlayerPosition(sim::Vec3{anchor.x + 20.0f, anchor.y, anchor.z + 5.0f});
                for (int i = 0; i < 400 && !(yachtSpawned && nameBoardState == 3); ++i) pass();
                ASSERT_TRUE(yachtSpawned && nameBoardState == 3)
                    << "visit " << visit << " spawned " << yachtSpawned << " boards " << nameBoardState << "\n"
                    << sim::Log().Tail(10);
                ASSERT_EQ(LiveHulls(), 1u) << "visit " << visit;
                ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
                ASSERT_EQ(sim::LiveCheckpoints().size(), 5u);
                ASSERT_EQ(sim::LiveNavBlockingBoxes().size(), 1u);
                if (builtEntities == 0) builtEntities = LiveEntitiesButGuests();
                ASSERT_EQ(LiveEntitiesButGuests(), builtEntities) << "visit " << visit;

                if (visit % 8 == 7) {
                    relocationTarget = 1 + (visit * 7) % kAnchorageCount;
                    RelocateYacht();
                    ASSERT_EQ(LiveHulls(), 1u);
                    ASSERT_EQ(LiveEntitiesButGuests(), builtEntities - 3) << "the boards went with the old build";
                    continue;
                }
                sim::SetPlayerPosition(sim::Vec3{anchor.x + 1500.0f, anchor.y, anchor.z});
                for (int i = 0; i < 10 && yachtSpawned; ++i) pass();
                ASSERT_FALSE(yachtSpawned);
                ASSERT_TRUE(sim::LiveEntities().empty()) << "visit " << visit;
                ASSERT_TRUE(sim::LiveCalmingQuads().empty());
                ASSERT_TRUE(sim::LiveCheckpoints().empty());
                ASSERT_TRUE(sim::LiveNavBlockingBoxes().empty());
                ASSERT_TRUE(sim::LiveRenderTargets().empty());
                ASSERT_TRUE(sim::LiveMovies().empty());
                ASSERT_TRUE(sim::ClaimedModels().empty());
                sim::MutableLog().Clear();
            }
        },
        2000000));
}

}  // namespace

namespace {

// A hand-edited save naming a helicopter the game does not have: the yacht
// still streams in, without it, instead of waiting for its model for ever.
TEST_F(StreamingTest, AnEditedSaveNamingAVehicleTheGameLacksStillStreamsIn) {
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\n[vehicledata]\nVD1=12345678\nVD3=-1660661558\nVD4=908897389\n");
    sim::SetPlayerPosition(world_test::kDefaultAnchorage);
    LoadScript();
    ASSERT_TRUE(UntilBuilt());
    EXPECT_EQ(sim::Log().CountOf("CreateVehicle"), 1u) << "only the Toro";
    EXPECT_EQ(sim::LiveEntitiesOfModel(0x362CAC6Du).size(), 1u);
    for (const sim::Call* call : sim::Log().CallsTo("RequestModel")) EXPECT_TRUE(sim::GameHasModel(call->args[0].Hash()));
}

}  // namespace
