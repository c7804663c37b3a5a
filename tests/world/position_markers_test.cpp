// The thirty markers on the hull, the positions captured from them and the
// five checkpoints, checked against where the game puts an offset on a hull
// lying at a heading.
#include "tests/world/spawn_fixture.h"
#include "world/position_markers.h"

namespace {

using MarkerTest = world_test::SpawnTest;

struct ExpectedMarker {
    const char* name;
    Object (*slot)();
    int32_t bone;
    float x, y, z, rz;
    Vector3 (*captured)();  // null: none
};

#define MARKER(field) [] { return yachtEntities.markers.field; }
#define CAPTURED(field) [] { return yachtPositions.field; }

const ExpectedMarker kExpectedMarkers[] = {
    {"passage1Entry", MARKER(passage1Entry), 1, -38, -1.95f, -0.5f, 0, CAPTURED(passage1EntryPos)},
    {"passage2Exit", MARKER(passage2Exit), 1, -40, -1.95f, -0.5f, 0, CAPTURED(passage2ExitPos)},
    {"passage2Entry", MARKER(passage2Entry), 1, -13.2f, -1.95f, -0.5f, 0, CAPTURED(passage2EntryPos)},
    {"passage1Exit", MARKER(passage1Exit), 1, -11.2f, -1.95f, -0.5f, 0, CAPTURED(passage1ExitPos)},
    {"passage3Entry", MARKER(passage3Entry), 1, -1, -1.95f, 5.5f, 0, CAPTURED(passage3EntryPos)},
    {"boardingPoint", MARKER(boardingPoint), 1, -3, -1.95f, 5.5f, 0, CAPTURED(boardingPointPos)},
    {"passage4Entry", MARKER(passage4Entry), 1, 5.5f, -1.95f, 5.5f, 0, CAPTURED(passage4EntryPos)},
    {"passage3Exit", MARKER(passage3Exit), 1, 7.5f, -1.95f, 7.38f, 0, CAPTURED(passage3ExitPos)},
    {"bridgePoint", MARKER(bridgePoint), 1, 13.7728f, -1.95f, 6.3792f, 0, CAPTURED(bridgePointPos)},
    {"bridgeArrival", MARKER(bridgeArrival), 1, 12.2728f, -1.95f, 7.3792f, 0, nullptr},
    {"chopper1Spot", MARKER(chopper1Spot), 0, -30.5f, -1.95f, 7.3f, 0, nullptr},
    {"chopper2Spot", MARKER(chopper2Spot), 0, 36, -2.45f, 5.2f, 0, nullptr},
    {"chopper1SpotOrion", MARKER(chopper1SpotOrion), 0, -52.841534f, -2.0332408f, 4, 0, nullptr},
    {"boat1Spot", MARKER(boat1Spot), 0, -55.8404f, -13.25f, -4, 0, nullptr},
    {"boat2Spot", MARKER(boat2Spot), 0, -55.8404f, 9.25f, -4, 0, nullptr},
    {"seasharkSpots 1", MARKER(seasharkSpots[1]), 0, -63, -7.75f, -4, 0, nullptr},
    {"seasharkSpots 2", MARKER(seasharkSpots[2]), 0, -63, -5.5f, -4, 0, nullptr},
    {"seasharkSpots 3", MARKER(seasharkSpots[3]), 0, -63, 1.5f, -4, 0, nullptr},
    {"seasharkSpots 4", MARKER(seasharkSpots[4]), 0, -63, 3.75f, -4, 0, nullptr},
    {"jacuzziCentre", MARKER(jacuzziCentre), 0, -51.0062f, -1.9497f, -0.67515516f, 0, CAPTURED(jacuzziCentrePos)},
    {"jacuzziSeats 1", MARKER(jacuzziSeats[1]), 0, -50.3006f, 0.332f, 0.133425f, 0, CAPTURED(jacuzziSeatPos[1])},
    {"jacuzziSeats 2", MARKER(jacuzziSeats[2]), 0, -51.3153f, 0.3546f, -0.21995501f, 0, CAPTURED(jacuzziSeatPos[2])},
    {"jacuzziSeats 3", MARKER(jacuzziSeats[3]), 0, -52.3878f, -0.1915f, -0.21995501f, 0, CAPTURED(jacuzziSeatPos[3])},
    {"jacuzziSeats 4", MARKER(jacuzziSeats[4]), 0, -52.9979f, -1.2484f, -0.21995501f, 0, CAPTURED(jacuzziSeatPos[4])},
    {"jacuzziSeats 5", MARKER(jacuzziSeats[5]), 0, -53.0254f, -2.6305f, -0.21995501f, 0, CAPTURED(jacuzziSeatPos[5])},
    {"jacuzziSeats 6", MARKER(jacuzziSeats[6]), 0, -52.4217f, -3.6727f, -0.21995501f, 0, CAPTURED(jacuzziSeatPos[6])},
    {"jacuzziSeats 7", MARKER(jacuzziSeats[7]), 0, -51.2263f, -4.2369f, -0.21995501f, 0, CAPTURED(jacuzziSeatPos[7])},
    {"jacuzziSeats 8", MARKER(jacuzziSeats[8]), 0, -49.2616f, -3.7946f, 0.133425f, 0, CAPTURED(jacuzziSeatPos[8])},
    {"captainSpot", MARKER(captainSpot), 1, 14.1749f, -1.8971f, 6.346945f, 271.70676f, CAPTURED(captainSpotPos)},
    {"bartenderSpot", MARKER(bartenderSpot), 1, 23.3937f, -1.9086f, 3.708145f, 88.964966f, CAPTURED(bartenderSpotPos)},
};

#undef MARKER
#undef CAPTURED

constexpr float kHullHeading = 30.0f;

sim::Vec3 Where(const ExpectedMarker& m) {
    return world_test::OnHull(world_test::kDefaultAnchorage, kHullHeading, m.x, m.y, m.z);
}

sim::Vec3 AsVec(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }

// ORION: every marker is made even where nothing will stand.
TEST_F(MarkerTest, ThirtyInvisibleUntintedMarkersInTableOrderWithTheirPositionsCaptured) {
    sim::SetHullHeading(kHullHeading);
    ASSERT_TRUE(Spawn());

    std::vector<const sim::Entity*> markers;
    for (const sim::Entity* e : world_test::AttachedTo(yachtEntities.yachtRoot))
        if (e->model == world_test::MarkerModel()) markers.push_back(e);
    ASSERT_EQ(markers.size(), std::size(kExpectedMarkers));

    for (size_t i = 0; i < markers.size(); ++i) {
        const ExpectedMarker& want = kExpectedMarkers[i];
        const sim::Entity& e = *markers[i];
        EXPECT_EQ(e.handle, want.slot()) << want.name;
        EXPECT_EQ(e.attachment.bone, want.bone) << want.name;
        world_test::ExpectNear(e.attachment.offset, sim::Vec3{want.x, want.y, want.z}, 1e-6f, want.name);
        world_test::ExpectNear(e.attachment.rotation, sim::Vec3{0, 0, want.rz}, 1e-6f, want.name);
        EXPECT_TRUE(e.attachment.p9 && e.attachment.p10 && !e.attachment.p11) << want.name;
        EXPECT_FALSE(e.visible) << want.name;
        EXPECT_FALSE(e.dynamic) << want.name;
        EXPECT_EQ(e.tint, -1) << want.name;
        EXPECT_EQ(sim::FindDetails(e.handle) ? sim::FindDetails(e.handle)->visiblePartCalls : 0, 0) << want.name;
        if (want.captured != nullptr)
            world_test::ExpectNear(AsVec(want.captured()), Where(want), 1e-3f, want.name);
    }
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

// A captured position is read before the next marker is made, and only for
// the rows that have one.
TEST_F(MarkerTest, EachCapturedPositionIsReadRightAfterItsMarker) {
    ASSERT_TRUE(Spawn());
    std::vector<int> readsAfterMarker;
    bool inMarkers = false;
    for (const sim::Call& call : sim::Log().All()) {
        if (call.role == "CreateObjectNoOffset") {
            inMarkers = call.args[0].Hash() == world_test::MarkerModel();
            if (inMarkers) readsAfterMarker.push_back(0);
        } else if (call.role == "SetModelAsNoLongerNeeded" && call.args[0].Hash() == world_test::MarkerModel()) {
            inMarkers = false;
        } else if (inMarkers && call.role == "GetEntityCoords") {
            ++readsAfterMarker.back();
        }
    }
    ASSERT_EQ(readsAfterMarker.size(), std::size(kExpectedMarkers));
    for (size_t i = 0; i < readsAfterMarker.size(); ++i)
        EXPECT_EQ(readsAfterMarker[i], kExpectedMarkers[i].captured ? 1 : 0) << kExpectedMarkers[i].name;
}

TEST_F(MarkerTest, FiveCheckpointsStandAtTheirMarkers) {
    sim::SetHullHeading(kHullHeading);
    ASSERT_TRUE(Spawn());
    const size_t atMarker[5] = {0, 2, 4, 6, 8};  // passage 1..4 entries, bridge point
    ASSERT_EQ(sim::LiveCheckpoints().size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const sim::CheckpointInfo* c = sim::FindCheckpoint(yachtEntities.yachtCheckpoints[k]);
        ASSERT_NE(c, nullptr) << k;
        const ExpectedMarker& marker = kExpectedMarkers[atMarker[k]];
        world_test::ExpectNear(c->position, Where(marker), 1e-3f, marker.name);
        EXPECT_EQ(c->type, 45);
        world_test::ExpectNear(c->pointAt, sim::Vec3{}, 0.0f, "points at the origin");
        EXPECT_FLOAT_EQ(c->radius, 0.6f);
        EXPECT_EQ(std::vector<int>({c->red, c->green, c->blue, c->alpha, c->reserved}),
                  std::vector<int>({245, 245, 112, 100, 0}));
        EXPECT_FLOAT_EQ(c->nearHeight, 1.0f);
        EXPECT_FLOAT_EQ(c->farHeight, 1.0f);
        EXPECT_FLOAT_EQ(c->cylinderRadius, 1.0f);
    }
}

// Captured positions are a snapshot: a hull that moves afterwards (piloting)
// leaves them where they were until the next build.
TEST_F(MarkerTest, CapturedPositionsDoNotFollowAMovedHull) {
    ASSERT_TRUE(Spawn());
    const Vector3 before = yachtPositions.bridgePointPos;
    sim::FindEntity(yachtEntities.yachtRoot)->position.x += 50.0f;
    RunFrames(2);
    world_test::ExpectNear(AsVec(yachtPositions.bridgePointPos), AsVec(before), 0.0f, "bridge point");
    EXPECT_NEAR(sim::WorldPosition(yachtEntities.markers.bridgePoint).x, before.x + 50.0f, 1e-2f);
}

// The pilot build: rows 1..19 only, and only their captured positions.
TEST_F(MarkerTest, PilotMarkersAreTheFirstNineteenRows) {
    const int32_t root = sim::CreateEntity(sim::EntityKind::Object, 0x1234, world_test::kDefaultAnchorage, 0.0f, "test").handle;
    yachtEntities.yachtRoot = root;
    yachtPositions.jacuzziCentrePos = Vector3{1, 2, 3};
    ASSERT_TRUE(RunOnScript([] { BuildPositionMarkers(kPilotMarkerRowCount); }));

    const auto markers = world_test::AttachedTo(root);
    ASSERT_EQ(markers.size(), 19u);
    for (size_t i = 0; i < markers.size(); ++i) EXPECT_EQ(markers[i]->handle, kExpectedMarkers[i].slot());
    EXPECT_EQ(yachtEntities.markers.jacuzziCentre, 0);
    world_test::ExpectNear(AsVec(yachtPositions.jacuzziCentrePos), sim::Vec3{1, 2, 3}, 0.0f, "jacuzzi kept");
    world_test::ExpectNear(AsVec(yachtPositions.bridgePointPos),
                           world_test::OnHull(world_test::kDefaultAnchorage, 0.0, 13.7728, -1.95, 6.3792), 1e-3f, "bridge");
    EXPECT_TRUE(sim::LiveCheckpoints().empty());
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

}  // namespace
