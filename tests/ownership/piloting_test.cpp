// Piloting and docking through the main loop: taking the helm turns the
// moored yacht into one the player drives on an invisible boat, the calm
// water travels with it, every anchorage is a dock, and docking (or the game
// taking the player out of the boat) moors it again and saves.
#include <cmath>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "host/script_main.h"
#include "ownership/name_boards.h"
#include "ownership/buy_prompt.h"
#include "ownership/piloting.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/screen.h"
#include "sim/water.h"
#include "tests/support/driving.h"
#include "tests/support/read_only_folder.h"
#include "tests/world/spawn_fixture.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

constexpr uint32_t kPilotBoatModel = 0xC1CE1183;
constexpr float kWaterHeight = 0.75f;  // off sea level, so the boat's height shows where it came from

// An owned PISCES at anchorage 12.
constexpr const char* kOwnedSave = "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=12\n";

sim::Vec3 Anchorage(int index) {
    const Vector3 p = AnchoragePosition(index);
    return sim::Vec3{p.x, p.y, p.z};
}

sim::Vec3 Offset(const sim::Vec3& p, float dx, float dy) { return sim::Vec3{p.x + dx, p.y + dy, p.z}; }

sim::Vec3 YachtAt() { return sim::WorldPosition(yachtEntities.yachtRoot); }

// Where the yacht rides on a boat standing at `boat`, by the game's rule for
// attachments (the offset turned by the boat's heading).
sim::Vec3 YachtOnBoat(int32_t boat) {
    return world_test::OnHull(sim::WorldPosition(boat), sim::WorldHeading(boat), -2.0, 49.0, 3.5);
}

// A point east of `from` whose distance, as the game computes it, is exactly `distance`.
sim::Vec3 AtDistance(const sim::Vec3& from, float distance) {
    sim::Vec3 p{from.x + distance, from.y, from.z};
    for (int i = 0; i < 64 && sim::Distance(p, from) != distance; ++i)
        p.x = std::nextafter(p.x, sim::Distance(p, from) < distance ? 1e9f : -1e9f);
    return p;
}

size_t LiveBoats() { return sim::LiveEntitiesOfModel(kPilotBoatModel).size(); }
// The helm's exit control locked: DisableControlAction of control 75.
size_t ExitLocks() {
    size_t n = 0;
    for (const sim::Call* c : sim::Log().CallsTo("DisableControlAction")) n += c->args[1].Int() == 75 ? 1 : 0;
    return n;
}

bool PlayerFrozen() { return sim::FindEntity(sim::PlayerPed())->frozen; }
class PilotingTest : public harness::ScriptTest {
protected:
    // The moored yacht streamed in with its boards drawn and its blip made,
    // the player aboard.
    void StartMoored(float hullHeading = 0.0f) {
        WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
        sim::SetHullHeading(hullHeading);
        sim::SetWaterHeight(kWaterHeight);
        const sim::Vec3 a = Anchorage(12);
        sim::SetPlayerPosition(sim::Vec3{a.x, a.y, a.z + 5.0f});
        LoadScript();
        ASSERT_TRUE(RunUntil([] { return yachtSpawned && nameBoardState == 3 && yachtBlipShown; }, 2000,
                             "the moored yacht with its boards and blip"));
    }

    // What the management menu's "Pilot yacht" leaves: the player frozen on
    // the bridge and the helm asked for. (They stand at the bridge's arrival
    // point, beside the bridge point itself, so the on-board controller does
    // not open the menu again first.)
    void TakeTheHelm() {
        sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgeArrival));
        sim::FindEntity(sim::PlayerPed())->frozen = true;
        pilotRequested = true;
        startedAt = sim::Log().Size();
        ASSERT_TRUE(RunUntil([] { return dockingActive; }, 2000, "piloting to start"));
        ASSERT_TRUE(RunUntil([] { return nameBoardState == 3; }, 50, "the boards on the pilot build"));
    }

    // Out of reach of the home dock, which the yacht starts 49 m from.
    void PutOutToSea() {
        const sim::Vec3 a = Anchorage(12);
        ASSERT_TRUE(harness::DrivePlayerTo(sim::Vec3{a.x - 300.0f, a.y - 200.0f, kWaterHeight}, 20.0f));
        ASSERT_GT(sim::Distance(YachtAt(), a), 200.0f);
    }

    // Holds the context key until piloting has ended.
    void Dock() {
        sim::SetControlPressed(2, 74, true);
        ASSERT_TRUE(RunUntil([] { return !piloting; }, 2000, "the docking to finish"));
    }

    // What a moored yacht at `index` looks like once piloting has ended:
    // the record and the save file, the world, the player on its bridge and
    // free, and the map.
    void ExpectMooredAt(int index, const char* exteriorSection) {
        EXPECT_FALSE(piloting);
        EXPECT_FALSE(dockingActive);
        EXPECT_FALSE(interactionBusy);
        EXPECT_EQ(yachtRecord.anchorage, index);
        EXPECT_NE(ReadFile("Brinecrest/Brinecrest.sav").find("YD7=" + std::to_string(index) + "\n"), std::string::npos);
        EXPECT_EQ(LiveBoats(), 0u);
        EXPECT_FALSE(sim::EntityExists(pilotVehicle));
        const int32_t hull = sim::PlacedHull(exteriorSection);
        ASSERT_NE(hull, 0);
        EXPECT_EQ(yachtEntities.yachtRoot, hull);
        EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u) << "the pilot build's hull is gone";
        EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::Joaat("apa_mp_apa_yacht_win")).empty());
        world_test::ExpectNear(sim::PlayerPosition(), sim::WorldPosition(yachtEntities.markers.bridgeArrival), 0.001f,
                               "the player on the new bridge");
        EXPECT_FALSE(PlayerFrozen());
        EXPECT_EQ(sim::PlayerVehicle(), 0);
        EXPECT_TRUE(sim::LiveBlipsNamed("Yacht dock").empty());
        ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
        EXPECT_FLOAT_EQ(sim::LiveCalmingQuads().front()->xLow, Anchorage(index).x - 200.0f);
        EXPECT_FLOAT_EQ(sim::WaveScale(), 0.02f);

        // The next frame makes the owned blip at the new place; the exit
        // control is never locked again.
        EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty());
        const size_t locks = ExitLocks();
        RunFrames(1);
        const auto blips = sim::LiveBlipsNamed("Yacht");
        ASSERT_EQ(blips.size(), 1u);
        world_test::ExpectNear(blips[0]->position, Anchorage(index), 0.0f, "the Yacht blip");
        RunFrames(30);
        EXPECT_EQ(ExitLocks(), locks);
        EXPECT_TRUE(yachtSpawned);
    }

    // Drives until the yacht lies within reach of anchorage `index`'s dock,
    // which then prompts alone.
    void SailToTheDockOf(int index) {
        const sim::Vec3 from = sim::WorldPosition(pilotVehicle);
        const sim::Vec3 to = Anchorage(index);
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // The yacht rides 49 m ahead of the boat: stop the boat that far short.
        const sim::Vec3 stop{to.x - dx / length * 49.0f, to.y - dy / length * 49.0f, kWaterHeight};
        ASSERT_TRUE(harness::DrivePlayerTo(stop, 25.0f));
        RunFrames(1);
        ASSERT_LT(sim::Distance(YachtAt(), to), 50.0f);
        EXPECT_EQ(sim::LastFrame().helpTexts, std::vector<std::string>{kDockPrompt});
    }

    void TearDown() override {
        harness::MakeWritableAgain();
        harness::ScriptTest::TearDown();
    }

    size_t startedAt = 0;
};

// ---- the start --------------------------------------------------------------------------

struct HeadingCase {
    const char* name;
    float moored;
    float boat;
};

class PilotStartTest : public PilotingTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(PilotStartTest, TheHelmPutsThePlayerInAnInvisibleBoatCarryingThePilotBuild) {
    const HeadingCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMoored(c.moored));
    const int32_t mooredHull = yachtEntities.yachtRoot;
    const uint64_t mooredHullEntity = sim::SerialOf(mooredHull);  // its handle may be handed out again
    const int32_t yachtBlipBefore = yachtBlip;
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());

    EXPECT_FALSE(pilotRequested);
    EXPECT_TRUE(piloting);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u) << "the helm is taken without a fade";

    // The boat: made on the water at the anchorage, turned a quarter from the hull, unseen, without collision.
    ASSERT_EQ(LiveBoats(), 1u);
    const sim::Entity* boat = sim::FindEntity(pilotVehicle);
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->kind, sim::EntityKind::Vehicle);
    EXPECT_EQ(boat->heading, c.boat);
    EXPECT_FALSE(boat->visible);
    EXPECT_FALSE(sim::Details(pilotVehicle).collision);
    const sim::Vec3 a = Anchorage(12);
    world_test::ExpectNear(boat->position, sim::Vec3{a.x, a.y, kWaterHeight}, 0.0f, "the boat");
    const auto creates = sim::Log().CallsTo("CreateVehicle");
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0]->args[0].Hash(), kPilotBoatModel);
    EXPECT_EQ(creates[0]->args[4].real, 0.0f);
    EXPECT_TRUE(creates[0]->args[5].Bool() && creates[0]->args[6].Bool());
    EXPECT_TRUE(sim::ClaimedModels().empty());

    // The pilot build rides on the boat.
    const sim::Entity* root = sim::FindEntity(yachtEntities.yachtRoot);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->model, sim::Joaat("apa_mp_apa_yacht_win"));
    const sim::Attachment& on = root->attachment;
    EXPECT_EQ(on.parent, pilotVehicle);
    EXPECT_EQ(on.bone, 0);
    world_test::ExpectNear(on.offset, sim::Vec3{-2.0f, 49.0f, 3.5f}, 0.0f, "yacht offset on the boat");
    world_test::ExpectNear(on.rotation, sim::Vec3{0.0f, 1.75f, 90.0f}, 0.0f, "yacht rotation on the boat");
    EXPECT_TRUE(on.p9 && on.p10 && on.p11 && !on.isPed && on.vertexIndex == 2 && on.fixedRotation);
    size_t collisionsOn = 0;
    for (const sim::Call* call : sim::Log().CallsTo("SetEntityCollision")) {
        const bool ours = call->args[0].Int() == yachtEntities.yachtRoot || call->args[0].Int() == yachtEntities.pilotHull;
        collisionsOn += ours && call->args[1].Bool() && call->args[2].Bool();
    }
    EXPECT_EQ(collisionsOn, 2u) << "the root and the hull collide";
    // Where piloting began stays the anchorage point, while the yacht sits ahead of the boat.
    world_test::ExpectNear(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z}, a, 0.0f, "anchorPosition");
    world_test::ExpectNear(YachtAt(), YachtOnBoat(pilotVehicle), 0.01f, "the yacht on the boat");

    // The player at the wheel, still frozen.
    EXPECT_EQ(sim::PlayerVehicle(), pilotVehicle);
    EXPECT_EQ(sim::PlayerSeat(), -1);
    EXPECT_TRUE(PlayerFrozen());

    // The map: no Yacht blip, a short-range dock at every anchorage.
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty()) << "blip " << yachtBlipBefore << " went";
    EXPECT_EQ(yachtBlip, 0);
    EXPECT_TRUE(yachtBlipShown);
    const auto docks = sim::LiveBlipsNamed("Yacht dock");
    ASSERT_EQ(docks.size(), 36u);
    for (int i = 0; i < kAnchorageCount; ++i) {
        const sim::BlipInfo* dock = sim::FindBlip(dockBlips[i]);
        ASSERT_NE(dock, nullptr);
        world_test::ExpectNear(dock->position, Anchorage(i + 1), 0.0f, "dock " + std::to_string(i + 1));
        EXPECT_EQ(dock->colour, 22);
        EXPECT_TRUE(dock->shortRange);
        EXPECT_EQ(dock->sprite, 455);
        EXPECT_FLOAT_EQ(dock->scale, 1.2f);
    }

    // The moored yacht's calm water gave way to the yacht's own; its map hull goes.
    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    const sim::CalmingQuad& quad = *sim::LiveCalmingQuads().front();
    EXPECT_FLOAT_EQ(quad.xLow, YachtAt().x - 200.0f);
    EXPECT_FLOAT_EQ(quad.yHigh, YachtAt().y + 200.0f);
    EXPECT_FLOAT_EQ(quad.height, 0.02f);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 0.005f);
    RunFrames(60);
    EXPECT_FALSE(sim::SerialExists(mooredHullEntity));
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty());
    EXPECT_TRUE(piloting);

    // In this order: the hull's heading read while it is moored, its calm
    // water and boards released before the despawn, the boat before the
    // build, the yacht attached before the player boards, the Yacht blip
    // removed, then the calm water and the docks.
    const auto& calls = sim::Log().All();
    auto first = [&](const std::string& role, int32_t entity = 0, size_t from = 0) {
        for (size_t i = std::max(from, startedAt); i < calls.size(); ++i)
            if (calls[i].role == role && (entity == 0 || calls[i].args[0].Int() == entity)) return i;
        return calls.size();
    };
    const std::vector<size_t> steps = {
        first("GetEntityHeading", mooredHull),
        first("RemoveWaterCalmingQuad"),
        first("ReleaseNamedRenderTarget"),
        first("RemoveIpl"),
        first("RequestModel", static_cast<int32_t>(kPilotBoatModel)),
        first("GetWaterHeight"),
        first("CreateVehicle"),
        first("SetEntityHeading", pilotVehicle),
        first("CreateObject"),
        first("AttachEntityToEntity", yachtEntities.yachtRoot),
        first("SetPedIntoVehicle"),
        first("RemoveBlip"),
        first("AddWaterCalmingQuad"),
        first("AddBlipForCoord"),
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_LT(steps[i], calls.size()) << "step " << i;
        if (i > 0) {
            EXPECT_LT(steps[i - 1], steps[i]) << calls[steps[i]].Describe();
        }
    }
    EXPECT_EQ(calls[first("RemoveBlip")].args.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Headings, PilotStartTest,
                         ::testing::Values(HeadingCase{"From300To30", 300.0f, 30.0f},
                                           HeadingCase{"From270ToExactly360", 270.0f, 360.0f}),
                         [](const ::testing::TestParamInfo<HeadingCase>& p) { return std::string(p.param.name); });

// ---- each frame ---------------------------------------------------------------------------

// One steady frame: after the boards are drawn, the check that the player is
// still in the boat, the calm water moved (removed before it is made
// again), the exit locked, then every dock in anchorage order.
TEST_F(PilotingTest, EachFrameComesLastAndMovesTheWaterLocksTheExitAndLooksAtEveryDock) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    ASSERT_NO_FATAL_FAILURE(PutOutToSea());
    const int32_t quadBefore = calmQuad;
    const size_t from = sim::Log().Size();
    RunFrames(1);
    const auto& calls = sim::Log().All();
    size_t i = calls.size();
    while (i > from && calls[i - 1].role != "SetTextRenderId") --i;
    ASSERT_GT(i, from) << "the boards were drawn first";

    std::vector<std::string> roles;
    for (size_t k = i; k < calls.size(); ++k) roles.push_back(calls[k].role);
    std::vector<std::string> expected = {"DoesEntityExist",     "PlayerPedId",   "IsPedInVehicle",
                                         "RemoveWaterCalmingQuad", "SetWaveScale", "GetEntityCoords",
                                         "AddWaterCalmingQuad", "SetWaveScale",  "DisableControlAction",
                                         "DisableControlAction"};
    for (int dock = 0; dock < kAnchorageCount; ++dock) {
        expected.push_back("GetBlipCoords");
        expected.push_back("GetDistanceBetweenCoords");
    }
    ASSERT_EQ(roles, expected);

    const sim::Vec3 p = YachtAt();
    EXPECT_EQ(calls[i + 2].args[1].Int(), pilotVehicle);
    EXPECT_EQ(calls[i + 3].args[0].Int(), quadBefore);
    EXPECT_EQ(calls[i + 4].args[0].real, 1.0f);
    EXPECT_EQ(calls[i + 5].args[0].Int(), yachtEntities.yachtRoot);
    const std::vector<float> quad = {calls[i + 6].args[0].real, calls[i + 6].args[1].real, calls[i + 6].args[2].real,
                                     calls[i + 6].args[3].real, calls[i + 6].args[4].real};
    EXPECT_EQ(quad, (std::vector<float>{p.x - 200.0f, p.y - 200.0f, p.x + 200.0f, p.y + 200.0f, 0.02f}));
    EXPECT_EQ(calls[i + 7].args[0].real, 0.005f);
    EXPECT_EQ((std::vector<int>{calls[i + 8].args[0].Int(), calls[i + 8].args[1].Int(), calls[i + 8].args[2].Int()}),
              (std::vector<int>{2, 75, 1}));
    EXPECT_EQ(calls[i + 9].args[1].Int(), 23) << "F, the exit's key, is also enter vehicle";
    for (int dock = 0; dock < kAnchorageCount; ++dock) {
        const sim::Call& coords = calls[i + 10 + 2 * static_cast<size_t>(dock)];
        const sim::Call& distance = calls[i + 11 + 2 * static_cast<size_t>(dock)];
        EXPECT_EQ(coords.args[0].Int(), dockBlips[dock]);
        const sim::Vec3 b = Anchorage(dock + 1);
        EXPECT_EQ((std::vector<float>{distance.args[0].real, distance.args[1].real, distance.args[2].real,
                                      distance.args[3].real, distance.args[4].real, distance.args[5].real}),
                  (std::vector<float>{b.x, b.y, b.z, p.x, p.y, p.z}))
            << "dock " << dock + 1;
        EXPECT_TRUE(distance.args[6].Bool());
    }
}

// At the helm with every calming area taken: no area is removed that was
// not given, each frame asks again, and the first to free follows the yacht.
TEST_F(PilotingTest, WithEveryCalmingAreaTakenTheHelmRemovesNoneAndTakesTheFirstToFree) {
    const std::vector<int32_t> others = sim::TakeCalmingQuadsForOtherScripts(sim::kCalmingQuadSlots);
    ASSERT_EQ(others.size(), 8u);
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    const size_t adds = sim::Log().CountOf("AddWaterCalmingQuad");
    RunFrames(5);
    EXPECT_EQ(calmQuad, -1);
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
    EXPECT_EQ(sim::Log().CountOf("RemoveWaterCalmingQuad"), 0u) << "-1 is never removed";
    EXPECT_EQ(sim::Log().CountOf("AddWaterCalmingQuad"), adds + 5) << "asked again each frame";

    sim::ReleaseOtherScriptsCalmingQuad(others[1]);
    ASSERT_NO_FATAL_FAILURE(PutOutToSea());
    const auto quads = sim::LiveCalmingQuads();
    ASSERT_EQ(quads.size(), 1u);
    const sim::Vec3 p = YachtAt();
    EXPECT_NEAR(quads.front()->xLow, p.x - 200.0f, 30.0f) << "around the yacht, give or take this frame's move";
    EXPECT_NEAR(quads.front()->yLow, p.y - 200.0f, 30.0f);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 0.005f);
}

// Driving far off: every frame the yacht and its hull sit where the boat
// carries them, one calm area lies around the yacht, there is no Yacht blip,
// and nothing streams or leaves the boards, however far from where piloting
// began.
TEST_F(PilotingTest, TheYachtAndOneCalmAreaFollowTheBoatEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    const Vector3 startedFrom = anchorPosition;
    const sim::Vec3 a = Anchorage(12);
    const size_t locksBefore = sim::Log().CountOf("DisableControlAction");
    int frames = 0;
    auto everyFrame = [&] {
        ++frames;
        const sim::Vec3 yacht = YachtAt();
        world_test::ExpectNear(yacht, YachtOnBoat(pilotVehicle), 0.01f, "frame " + std::to_string(frames));
        world_test::ExpectNear(sim::WorldPosition(yachtEntities.pilotHull), yacht, 0.0f, "the hull on the root");
        const auto quads = sim::LiveCalmingQuads();
        ASSERT_EQ(quads.size(), 1u) << "frame " << frames;
        EXPECT_FLOAT_EQ(quads[0]->xLow, yacht.x - 200.0f) << "frame " << frames;
        EXPECT_FLOAT_EQ(quads[0]->yLow, yacht.y - 200.0f) << "frame " << frames;
        EXPECT_FLOAT_EQ(quads[0]->xHigh, yacht.x + 200.0f);
        EXPECT_FLOAT_EQ(quads[0]->yHigh, yacht.y + 200.0f);
        EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty());
    };
    ASSERT_TRUE(harness::DrivePlayerTo(sim::Vec3{a.x, a.y + 1300.0f, kWaterHeight}, 12.0f, everyFrame));
    ASSERT_TRUE(harness::DrivePlayerTo(sim::Vec3{a.x - 400.0f, a.y + 1500.0f, kWaterHeight}, 12.0f, everyFrame));
    ASSERT_GT(frames, 100);

    EXPECT_GT(sim::Distance(YachtAt(), a), 1100.0f);
    EXPECT_EQ(anchorPosition.x, startedFrom.x);
    EXPECT_EQ(anchorPosition.y, startedFrom.y);
    // The exit control and F's other control, enter vehicle.
    EXPECT_EQ(sim::Log().CountOf("DisableControlAction") - locksBefore, 2 * static_cast<size_t>(frames));
    EXPECT_TRUE(piloting);
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(nameBoardState, 3) << "the boards stay while piloting";
    EXPECT_EQ(sim::FindEntity(portBoard)->attachment.parent, yachtEntities.yachtRoot);
    EXPECT_EQ(sim::LastFrame().helpTexts.size(), 0u);
}

// The boat steered over the spot where the moored yacht's bridge point stood
// (the on-board positions stay where it was moored): the helmsman is offered
// no management menu, and walks into no passage, at the helm.
TEST_F(PilotingTest, AtTheHelmTheMooredBridgePointOpensNoMenu) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    const Vector3 bridge = yachtPositions.bridgePointPos;
    sim::DrivePlayerVehicle(sim::Vec3{bridge.x, bridge.y, bridge.z}, 0.0f);
    const size_t freezes = sim::Log().CountOf("FreezeEntityPosition");
    RunFrames(30);
    EXPECT_NE(harness::MenuTitle(), "BRINECREST");
    EXPECT_EQ(sim::Log().CountOf("FreezeEntityPosition"), freezes);
    EXPECT_TRUE(dockingActive);
}

// ---- docking --------------------------------------------------------------------------------

// Two docks within reach both prompt in the same frame and the key docks at
// the lower anchorage, not the nearer; a dock at exactly 50 is out of reach.
TEST_F(PilotingTest, TwoDocksInReachBothPromptAndTheLowerIndexDocks) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    ASSERT_NO_FATAL_FAILURE(PutOutToSea());
    const sim::Vec3 p = YachtAt();
    sim::MoveBlip(dockBlips[7 - 1], Offset(p, 10.0f, 5.0f));
    sim::MoveBlip(dockBlips[3 - 1], sim::Vec3{p.x, p.y - 49.9f, p.z});
    sim::MoveBlip(dockBlips[2 - 1], AtDistance(p, 50.0f));
    ASSERT_EQ(sim::Distance(sim::FindBlip(dockBlips[2 - 1])->position, p), 50.0f);
    RunFrames(3);
    EXPECT_EQ(sim::LastFrame().helpTexts, (std::vector<std::string>{kDockPrompt, kDockPrompt}));
    EXPECT_TRUE(piloting);
    // While another hand-over holds interactionBusy the key docks nowhere.
    interactionBusy = true;
    sim::SetControlPressed(2, 74, true);
    RunFrames(3);
    EXPECT_EQ(sim::LastFrame().helpTexts.size(), 2u);
    EXPECT_TRUE(piloting);
    interactionBusy = false;

    ASSERT_NO_FATAL_FAILURE(Dock());
    EXPECT_EQ(yachtRecord.anchorage, 3);
    EXPECT_NE(sim::PlacedHull("apa_yacht_grp02_3"), 0);
}

// At the helm the exit control leaves no boat, and the dock prompt (naming a
// moved context key) takes its control: a press docks and does nothing else.
TEST_F(PilotingTest, TheHelmsExitControlAndTheDockPromptsControlDoNothingElse) {
    WriteFile("Brinecrest/Brinecrest.ini", "[Keys]\nContextKey=G\n");
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    sim::SetControlPressed(2, 75, true);
    RunFrames(30);
    sim::SetControlPressed(2, 75, false);
    EXPECT_EQ(sim::GameActionsOf(75), 0u) << "the player never left the boat";
    EXPECT_EQ(sim::LastFrame().helpTexts,
              std::vector<std::string>{"Press G or ~INPUT_VEH_HEADLIGHT~  to dock your yacht"})
        << "the home dock is in reach";
    sim::SetControlPressed(2, 74, true);
    RunFrames(1);
    sim::SetControlPressed(2, 74, false);
    EXPECT_EQ(sim::GameActionsOf(74), 0u) << "no headlights";
    ASSERT_TRUE(RunUntil([] { return !piloting; }, 2000, "the docking to finish"));
    EXPECT_EQ(yachtRecord.anchorage, 12);
}

// E at the dock prompt is also the horn and the pickup, and F at the helm is
// also enter vehicle besides leaving the boat: E docks and does nothing
// else, and F held from the helm through the docking's fade, until the
// player stands on the bridge, takes no one out of the boat behind the
// black screen; let go, F is the game's again.
TEST_F(PilotingTest, EAtTheDockAndFHeldThroughTheDockingsFadeDoNothingElse) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    const size_t from = sim::GameActions().size();
    sim::HoldKey('F');
    RunFrames(10);
    EXPECT_TRUE(harness::NoGameActionsSince(from)) << "F at the helm";
    const size_t fades = sim::Log().CountOf("DoScreenFadeOut");
    sim::HoldKey('E');
    ASSERT_TRUE(RunUntil([fades] { return sim::Log().CountOf("DoScreenFadeOut") > fades; }, 20, "the docking"));
    sim::ReleaseKey('E');
    ASSERT_TRUE(RunUntil([] { return !piloting; }, 2000, "the docking to finish"));
    EXPECT_EQ(yachtRecord.anchorage, 12);
    RunFrames(10);
    EXPECT_TRUE(harness::NoGameActionsSince(from)) << "E and F through the docking";
    EXPECT_EQ(sim::GameActionsOf(86), 0u) << "no horn";
    EXPECT_EQ(sim::GameActionsOf(75), 0u) << "no one left the boat";
    sim::ReleaseKey('F');
    RunFrames(2);
    sim::HoldKey('F');
    RunFrames(2);
    sim::ReleaseKey('F');
    EXPECT_EQ(sim::GameActionsOf(23), 2u) << "on the bridge, a new press of F is the game's";
}

// Driving to anchorage 5 and docking there: moored at 5, saved, the boat
// gone, the player free on the bridge, and the Yacht blip there the next frame.
TEST_F(PilotingTest, DockingAtAnchorage5MoorsAndSavesTheYachtThere) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    ASSERT_NO_FATAL_FAILURE(SailToTheDockOf(5));
    const size_t from5 = sim::Log().Size();

    ASSERT_NO_FATAL_FAILURE(Dock());
    harness::ExpectFadedOutFirst(sim::Log().IndexOf("DoScreenFadeOut", from5));
    ASSERT_NO_FATAL_FAILURE(ExpectMooredAt(5, "apa_yacht_grp01_2"));
}

// A docking the save file cannot keep is not shown done: the yacht is
// moored back at the anchorage the file holds, as the way out leaves it, and
// one notification says why. The player, taken from the helm behind the
// fade, is not carried off to a bridge.
TEST_F(PilotingTest, ADockingThatCannotBeSavedMoorsTheYachtBackAtItsSavedAnchorage) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    ASSERT_NO_FATAL_FAILURE(SailToTheDockOf(5));
    const sim::Vec3 atTheHelm = sim::PlayerPosition();
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    ASSERT_NO_FATAL_FAILURE(Dock());
    sim::SetControlPressed(2, 74, false);
    RunFrames(60);
    harness::MakeWritableAgain();

    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].body, "Sorry, your yacht could not be saved, so it was not moved.");
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not moved");
    EXPECT_EQ(sim::FeedPosts()[0].sender, "~h~DOCKTEASE");
    EXPECT_EQ(yachtRecord.anchorage, 12);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);

    // Nothing of piloting left, nothing built at 5, the screen back, the player free where the helm was.
    EXPECT_FALSE(dockingActive);
    EXPECT_FALSE(interactionBusy);
    EXPECT_EQ(LiveBoats(), 0u);
    EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::Joaat("apa_mp_apa_yacht_win")).empty());
    EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::kYachtHullModel).empty());
    EXPECT_FALSE(yachtSpawned);
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht dock").empty());
    EXPECT_EQ(sim::ScreenBlackness(), 0.0f);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_EQ(sim::PlayerVehicle(), 0);
    world_test::ExpectNear(sim::PlayerPosition(), atTheHelm, 0.0f, "the player");
    const auto blips = sim::LiveBlipsNamed("Yacht");
    ASSERT_EQ(blips.size(), 1u);
    world_test::ExpectNear(blips[0]->position, Anchorage(12), 0.0f, "the Yacht blip");

    // Back home the yacht streams in at its saved anchorage.
    const sim::Vec3 a = Anchorage(12);
    sim::SetPlayerPosition(sim::Vec3{a.x, a.y, a.z + 5.0f});
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 600, "the yacht to stream in"));
    EXPECT_EQ(yachtEntities.yachtRoot, sim::PlacedHull(world_test::kDefaultSection));
}

// ---- the way out ------------------------------------------------------------------------------

enum class LeftBy { Switch, SwitchOldPedGone, Death };

struct WayOutCase {
    const char* name;
    LeftBy how;
    bool nearTheAnchorage;  // where the game puts the player: within 1000 m of anchorage 12
};

class WayOutTest : public PilotingTest, public ::testing::WithParamInterface<WayOutCase> {};

// The game takes the player out of the boat (a change of character, a
// death) and puts them somewhere of its own. Piloting ends without a fade or
// a move of ours: the pilot build, the boat and the docks go, the ped frozen
// at the helm is let go, and the yacht is moored again at the anchorage the
// record still holds, built there as streaming builds it: at once when the
// player is within reach, else once they come near.
TEST_P(WayOutTest, LeavingTheBoatMoorsTheYachtBackAndLeavesThePlayerWhereTheGamePutThem) {
    const WayOutCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    ASSERT_NO_FATAL_FAILURE(PutOutToSea());
    ASSERT_EQ(yachtRecord.anchorage, 12);
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    const int32_t helmsman = sim::PlayerPed();
    const sim::Vec3 a = Anchorage(12);
    const sim::Vec3 putAt = c.nearTheAnchorage ? sim::Vec3{a.x + 300.0f, a.y + 200.0f, 2.0f}
                                               : sim::Vec3{-50.0f, -1100.0f, 28.0f};

    switch (c.how) {
        case LeftBy::Switch:
            sim::SwitchPlayerCharacter(sim::Joaat("player_one"), putAt);
            break;
        case LeftBy::SwitchOldPedGone:
            sim::SetPlayerPosition(putAt);  // the switch happens where the helmsman stood
            sim::SwitchPlayerCharacter(sim::Joaat("player_one"));
            break;
        case LeftBy::Death:
            sim::KillPlayer(putAt, 90);
            RunFrames(60);
            EXPECT_TRUE(sim::PlayerDead());
            EXPECT_TRUE(piloting) << "the body stays at the helm until the game brings the player back";
            break;
    }
    ASSERT_TRUE(RunUntil([] { return !piloting; }, 2000, "piloting to end"));
    EXPECT_NE(sim::PlayerPed() == helmsman, c.how != LeftBy::Death);
    RunFrames(5);

    // Where the game put them, and the screen never faded by us.
    world_test::ExpectNear(sim::PlayerPosition(), putAt, 0.0f, "the player");
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u);
    EXPECT_EQ(sim::ScreenBlackness(), 0.0f);
    EXPECT_FALSE(PlayerFrozen());
    if (c.how == LeftBy::Switch) {
        EXPECT_TRUE(sim::FindEntity(helmsman)->frozen) << "the old character stays as the game left it";
    }

    // Nothing of piloting is left; the record and the save are as they were.
    EXPECT_FALSE(dockingActive);
    EXPECT_FALSE(interactionBusy);
    EXPECT_EQ(yachtRecord.anchorage, 12);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
    EXPECT_EQ(LiveBoats(), 0u);
    EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::Joaat("apa_mp_apa_yacht_win")).empty());
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht dock").empty());
    world_test::ExpectNear(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z}, a, 0.0f, "anchorPosition");
    const auto blips = sim::LiveBlipsNamed("Yacht");
    ASSERT_EQ(blips.size(), 1u);
    world_test::ExpectNear(blips[0]->position, a, 0.0f, "the Yacht blip");

    if (!c.nearTheAnchorage) {
        EXPECT_FALSE(yachtSpawned);
        EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::kYachtHullModel).empty());
        EXPECT_TRUE(sim::LiveCalmingQuads().empty());
        EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f);
        sim::SetPlayerPosition(sim::Vec3{a.x + 300.0f, a.y + 200.0f, 2.0f});
    }
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 600, "the yacht to stream in"));
    const int32_t hull = sim::PlacedHull(world_test::kDefaultSection);
    ASSERT_NE(hull, 0);
    EXPECT_EQ(yachtEntities.yachtRoot, hull);
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_FLOAT_EQ(sim::LiveCalmingQuads().front()->xLow, a.x - 200.0f);
    EXPECT_FLOAT_EQ(sim::WaveScale(), 0.02f);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u);
}

// A change of character at the helm where the helmsman sat: the game
// removes the old ped and another script's entity gets its number. The end
// of piloting names that number no more: their entity is neither asked
// about nor unfrozen as ours.
TEST_F(PilotingTest, AHelmsmanTheGameRemovedIsForgottenNotAskedAbout) {
    ASSERT_NO_FATAL_FAILURE(StartMoored());
    ASSERT_NO_FATAL_FAILURE(TakeTheHelm());
    const int32_t helmsman = sim::PlayerPed();
    sim::SwitchPlayerCharacter(sim::Joaat("player_one"));
    sim::Entity& theirs = sim::CreateAnotherScriptsEntity();
    ASSERT_EQ(theirs.handle, helmsman) << "the lowest free number";
    theirs.frozen = true;

    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunUntil([] { return !piloting; }, 60, "piloting to end"));
    RunFrames(5);
    EXPECT_TRUE(harness::NoCallNamesSince(helmsman, from));
    EXPECT_TRUE(sim::FindEntity(helmsman)->frozen) << "their entity untouched";
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_FALSE(dockingActive);
}

INSTANTIATE_TEST_SUITE_P(
    WayOut, WayOutTest,
    ::testing::Values(WayOutCase{"CharacterSwitchFarAway", LeftBy::Switch, false},
                      WayOutCase{"CharacterSwitchWithTheOldPedRemovedAtSea", LeftBy::SwitchOldPedGone, true},
                      WayOutCase{"DeathRespawningFarAway", LeftBy::Death, false},
                      WayOutCase{"DeathRespawningNearby", LeftBy::Death, true}),
    [](const ::testing::TestParamInfo<WayOutCase>& p) { return std::string(p.param.name); });

}  // namespace
