// The pilot build: the yacht made of the script's own objects on a movable
// root, with the structure parts dynamic and only the first nineteen markers.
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
    const Object mooredRoot = yachtEntities.yachtRoot;
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));

    // Piloting starts at another anchorage than the last moored build's.
    yachtRecord.anchorage = 5;
    const size_t checkpointsBefore = sim::Log().CountOf("CreateCheckpoint");
    const size_t vehiclesBefore = sim::Log().CountOf("CreateVehicle");
    const size_t pedsBefore = sim::Log().CountOf("CreatePed");
    ASSERT_TRUE(RunOnScript([] { SpawnPilotYacht(); }));

    const sim::Entity* root = sim::FindEntity(yachtEntities.yachtRoot);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(yachtEntities.yachtRoot, mooredRoot);
    EXPECT_EQ(root->model, sim::Joaat("apa_mp_apa_yacht_win"));
    const sim::Entity* hull = sim::FindEntity(yachtEntities.pilotHull);
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->model, sim::kYachtHullModel);
    EXPECT_EQ(hull->tint, 5);
    EXPECT_EQ(hull->attachment.parent, yachtEntities.yachtRoot);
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
