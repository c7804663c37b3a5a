// The pilot build: the yacht made of the script's own objects on a movable
// root, with the structure parts dynamic and only the first nineteen markers.
#include <vector>

#include "data/anchorages.h"
#include "tests/world/spawn_fixture.h"
#include "world/pilot_build.h"
#include "world/yacht_despawn.h"

namespace {

using world_test::SpawnTest;

class PilotBuildTest : public SpawnTest {};

TEST_F(PilotBuildTest, BuildsARootAHullTheDynamicPartsAndNineteenMarkers) {
    yachtRecord.model = 1;
    yachtRecord.color = 5;
    yachtRecord.owned = 1;
    ASSERT_TRUE(Spawn());
    const Vector3 jacuzziBefore = yachtPositions.jacuzziCentrePos;
    const Vector3 captainBefore = yachtPositions.captainSpotPos;
    const uint64_t mooredRoot = sim::SerialOf(yachtEntities.yachtRoot);
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));

    // Piloting starts at another anchorage than the last moored build's.
    yachtRecord.anchorage = 5;
    const size_t checkpointsBefore = sim::Log().CountOf("CreateCheckpoint");
    const size_t vehiclesBefore = sim::Log().CountOf("CreateVehicle");
    const size_t pedsBefore = sim::Log().CountOf("CreatePed");
    ASSERT_TRUE(RunOnScript([] { SpawnPilotYacht(); }));

    const sim::Entity* root = sim::FindEntity(yachtEntities.yachtRoot);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(sim::SerialOf(yachtEntities.yachtRoot), mooredRoot);
    EXPECT_EQ(root->model, sim::Joaat("apa_mp_apa_yacht_win"));
    const sim::Entity* hull = sim::FindEntity(yachtEntities.pilotHull);
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->model, sim::kYachtHullModel);
    EXPECT_EQ(hull->tint, 5);
    // The hull follows the root exactly.
    const sim::Attachment& a = hull->attachment;
    EXPECT_EQ(a.parent, yachtEntities.yachtRoot);
    EXPECT_EQ(a.bone, 0);
    world_test::ExpectNear(a.offset, sim::Vec3{}, 0.0f, "hull offset");
    world_test::ExpectNear(a.rotation, sim::Vec3{}, 0.0f, "hull rotation");
    EXPECT_TRUE(a.p9 && a.p10 && !a.p11 && !a.isPed && a.vertexIndex == 2 && a.fixedRotation);
    // Root and hull are made at the anchorage piloting starts from.
    const Vector3 start = AnchoragePosition(5);
    const auto creates = sim::Log().CallsTo("CreateObject");
    ASSERT_EQ(creates.size(), 2u);
    for (const sim::Call* c : creates) {
        world_test::ExpectNear(sim::Vec3{c->args[1].real, c->args[2].real, c->args[3].real},
                               sim::Vec3{start.x, start.y, start.z}, 0.0f, c->Describe());
        EXPECT_EQ(std::vector<bool>({c->args[4].Bool(), c->args[5].Bool(), c->args[6].Bool()}),
                  std::vector<bool>({false, true, true})) << c->Describe();
    }
    EXPECT_TRUE(sim::IplLoaded("apa_yacht_grp01_2") == false) << "no map section is requested";

    size_t markers = 0, dynamicParts = 0;
    for (const sim::Entity* e : world_test::AttachedTo(yachtEntities.yachtRoot)) {
        if (e->handle == yachtEntities.pilotHull) continue;
        if (e->model == world_test::MarkerModel()) {
            ++markers;
            EXPECT_FALSE(e->dynamic);
            EXPECT_FALSE(e->visible);
        } else {
            EXPECT_TRUE(e->dynamic) << "structure part of model " << std::hex << e->model;
            dynamicParts += e->dynamic;
        }
    }
    EXPECT_EQ(markers, 19u);
    EXPECT_EQ(dynamicParts, 3u + 1 + 3 + 1 + 1 + 3 + 3) << "PISCES: hull parts, jacuzzi, fixtures, lighting, fittings, flags, trim";

    EXPECT_EQ(sim::Log().CountOf("CreateCheckpoint"), checkpointsBefore);
    EXPECT_EQ(sim::Log().CountOf("CreateVehicle"), vehiclesBefore);
    EXPECT_EQ(sim::Log().CountOf("CreatePed"), pedsBefore);
    EXPECT_EQ(sim::Log().CountOf("AddNavBlockingBox"), 1u) << "only the moored build's";

    // Rows 1..9 are captured at the new place; the jacuzzi's and the crew's
    // keep the last moored build's values.
    world_test::ExpectNear(sim::Vec3{yachtPositions.bridgePointPos.x, yachtPositions.bridgePointPos.y,
                                     yachtPositions.bridgePointPos.z},
                           sim::WorldPosition(yachtEntities.markers.bridgePoint), 0.001f, "bridge point");
    const Vector3 at5 = AnchoragePosition(5);
    EXPECT_LT(std::abs(yachtPositions.boardingPointPos.x - at5.x), 100.0f);
    EXPECT_EQ(yachtPositions.jacuzziCentrePos.x, jacuzziBefore.x);
    EXPECT_EQ(yachtPositions.captainSpotPos.y, captainBefore.y);
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

}  // namespace

namespace {

TEST_F(PilotBuildTest, ACreateThatGivesNoLiveObjectIsMadeAgainWithoutADelete) {
    sim::FailNextObjectCreates(2);  // the root's first try and its second
    ASSERT_TRUE(RunOnScript([] { SpawnPilotYacht(); }));
    const auto creates = sim::Log().CallsTo("CreateObject");
    ASSERT_EQ(creates.size(), 4u) << "three root creates, then one hull create";
    EXPECT_EQ(creates[0]->args[0].Hash(), sim::Joaat("apa_mp_apa_yacht_win"));
    EXPECT_EQ(creates[2]->args[0].Hash(), sim::Joaat("apa_mp_apa_yacht_win"));
    EXPECT_EQ(creates[3]->args[0].Hash(), sim::kYachtHullModel);
    EXPECT_LT(creates[0]->frame, creates[1]->frame) << "each try gets a frame";
    EXPECT_TRUE(sim::EntityExists(yachtEntities.yachtRoot));
    EXPECT_EQ(sim::Log().CountOf("DeleteObject"), 0u);
}

}  // namespace
