// The yacht's vehicles as the player finds them: on their spots, facing their
// way relative to the hull, painted, anchored, and never made twice.
#include "tests/world/spawn_fixture.h"
#include "world/yacht_despawn.h"
#include "world/yacht_vehicles.h"

namespace {

using VehicleTest = world_test::SpawnTest;

constexpr uint32_t kSwift = 0xEBC24DF2;
constexpr uint32_t kMaverick = 0x9D0450CA;
constexpr uint32_t kSuperVolito = 0x2A54C47D;
constexpr uint32_t kDinghy = 0x33B47F96;
constexpr uint32_t kToro = 0x362CAC6D;
constexpr uint32_t kSeashark = 0xED762D49;

int32_t Stored(uint32_t hash) { return static_cast<int32_t>(hash); }

void AllVehicles() {
    yachtRecord.chopper1 = Stored(kSwift);
    yachtRecord.chopper2 = Stored(kMaverick);
    yachtRecord.boat1 = Stored(kDinghy);
    yachtRecord.boat2 = Stored(kToro);
    yachtRecord.seashark1 = yachtRecord.seashark2 = yachtRecord.seashark3 = yachtRecord.seashark4 = 1;
}

const sim::Entity& VehicleIn(Vehicle slot) {
    const sim::Entity* e = sim::FindEntity(slot);
    EXPECT_NE(e, nullptr);
    static const sim::Entity none;
    return e != nullptr ? *e : none;
}

struct Placed {
    const char* name;
    Vehicle (*slot)();
    uint32_t model;
    Object (*spot)();
    float heading;    // for a hull heading of 30
};

#define SLOT(field) [] { return yachtEntities.field; }
#define SPOT(field) [] { return yachtEntities.markers.field; }

TEST_F(VehicleTest, EachVehicleStandsOnItsSpotFacingItsWayFromAHullAt30) {
    yachtRecord.model = 1;
    AllVehicles();
    sim::SetHullHeading(30.0f);
    ASSERT_TRUE(Spawn());

    const Placed expected[] = {
        {"chopper1", SLOT(chopper1Vehicle), kSwift, SPOT(chopper1Spot), 300.0f},
        {"chopper2", SLOT(chopper2Vehicle), kMaverick, SPOT(chopper2Spot), 30.0f},
        {"boat1", SLOT(boat1Vehicle), kDinghy, SPOT(boat1Spot), 280.89389f},
        {"boat2", SLOT(boat2Vehicle), kToro, SPOT(boat2Spot), 320.0f},
        {"seashark1", SLOT(seashark1Vehicle), kSeashark, SPOT(seasharkSpots[1]), 146.26f},
        {"seashark2", SLOT(seashark2Vehicle), kSeashark, SPOT(seasharkSpots[2]), 146.26f},
        {"seashark3", SLOT(seashark3Vehicle), kSeashark, SPOT(seasharkSpots[3]), 93.746307f},
        {"seashark4", SLOT(seashark4Vehicle), kSeashark, SPOT(seasharkSpots[4]), 93.746307f},
    };
    for (const Placed& p : expected) {
        const sim::Entity& v = VehicleIn(p.slot());
        EXPECT_EQ(v.kind, sim::EntityKind::Vehicle) << p.name;
        EXPECT_EQ(v.model, p.model) << p.name;
        EXPECT_NEAR(v.heading, p.heading, 1e-4f) << p.name;
        world_test::ExpectNear(v.position, sim::WorldPosition(p.spot()), 1e-4f, p.name);
        EXPECT_TRUE(sim::FindDetails(v.handle)->anchored) << p.name;
    }
    // The sums in double precision, rounded once.
    EXPECT_EQ(VehicleIn(yachtEntities.boat1Vehicle).heading, static_cast<float>(30.0 + 250.8938903808594));
    EXPECT_EQ(VehicleIn(yachtEntities.seashark1Vehicle).heading, static_cast<float>(30.0 + 116.26));
    EXPECT_EQ(VehicleIn(yachtEntities.seashark3Vehicle).heading, static_cast<float>(30.0 + 63.74630737304688));
    // Made in row order.
    std::vector<uint32_t> order;
    for (const sim::Call* c : sim::Log().CallsTo("CreateVehicle")) order.push_back(c->args[0].Hash());
    EXPECT_EQ(order, (std::vector<uint32_t>{kSwift, kMaverick, kDinghy, kToro, kSeashark, kSeashark, kSeashark, kSeashark}));
}

// A hull at 350 sends the boat and jet-ski sums past 360, and they come back.
TEST_F(VehicleTest, HeadingsPast360ComeBackIntoTheCircle) {
    yachtRecord.model = 1;
    AllVehicles();
    sim::SetHullHeading(350.0f);
    ASSERT_TRUE(Spawn());
    EXPECT_FLOAT_EQ(VehicleIn(yachtEntities.chopper1Vehicle).heading, 260.0f);
    EXPECT_FLOAT_EQ(VehicleIn(yachtEntities.chopper2Vehicle).heading, 350.0f);
    EXPECT_NEAR(VehicleIn(yachtEntities.boat1Vehicle).heading, 240.89389f, 1e-3f);
    EXPECT_FLOAT_EQ(VehicleIn(yachtEntities.boat2Vehicle).heading, 280.0f);
    EXPECT_NEAR(VehicleIn(yachtEntities.seashark2Vehicle).heading, 106.26f, 1e-3f);
    EXPECT_NEAR(VehicleIn(yachtEntities.seashark4Vehicle).heading, 53.746307f, 1e-3f);
}

// At 10.3 a float sum would round 116.26 on its own first and land one step
// higher (126.560005 against 126.559998).
TEST_F(VehicleTest, TheFirstJetSkisTurnIsSummedInDoublePrecision) {
    yachtRecord.seashark1 = 1;
    sim::SetHullHeading(10.3f);
    ASSERT_TRUE(Spawn());
    EXPECT_EQ(VehicleIn(yachtEntities.seashark1Vehicle).heading, static_cast<float>(static_cast<double>(10.3f) + 116.26));
    EXPECT_NE(VehicleIn(yachtEntities.seashark1Vehicle).heading, 10.3f + 116.26f);
}

TEST(NormaliseHeadingTest, TakesOneStepIntoTheCircle) {
    EXPECT_EQ(NormaliseHeading(-60.0f), 300.0f);
    EXPECT_EQ(NormaliseHeading(0.0f), 0.0f);
    EXPECT_EQ(NormaliseHeading(360.0f), 360.0f);
    EXPECT_EQ(NormaliseHeading(400.0f), 40.0f);
    EXPECT_EQ(NormaliseHeading(-400.0f), -40.0f);  // one step only
    EXPECT_EQ(NormaliseHeading(800.0f), 440.0f);
}

// ORION carries one helicopter, on its own spot, even if the record names two.
TEST_F(VehicleTest, OrionTakesOneHelicopterOnItsOwnSpot) {
    AllVehicles();
    ASSERT_TRUE(Spawn());
    world_test::ExpectNear(VehicleIn(yachtEntities.chopper1Vehicle).position,
                           sim::WorldPosition(yachtEntities.markers.chopper1SpotOrion), 1e-4f, "chopper1");
    EXPECT_EQ(yachtEntities.chopper2Vehicle, 0);
    EXPECT_TRUE(sim::LiveEntitiesOfModel(kMaverick).empty());
}

// Livery 0 belongs to the Swift as a helicopter; the same hash as a boat gets none.
TEST_F(VehicleTest, OnlyTheSwiftHelicopterGetsLiveryZero) {
    yachtRecord.model = 2;
    yachtRecord.chopper1 = Stored(kMaverick);
    yachtRecord.chopper2 = Stored(kSwift);
    yachtRecord.boat1 = Stored(kSwift);
    ASSERT_TRUE(Spawn());
    EXPECT_EQ(sim::FindDetails(yachtEntities.chopper1Vehicle)->livery, -1);
    EXPECT_EQ(sim::FindDetails(yachtEntities.chopper2Vehicle)->livery, 0);
    EXPECT_EQ(sim::FindDetails(yachtEntities.boat1Vehicle)->livery, -1);
}

TEST_F(VehicleTest, KnownModelsArePaintedInTheYachtsColour) {
    yachtRecord.model = 1;
    yachtRecord.color = 12;  // "Vintage"
    yachtRecord.chopper1 = Stored(kSuperVolito);
    yachtRecord.chopper2 = Stored(kMaverick);
    yachtRecord.boat1 = Stored(kDinghy);
    yachtRecord.boat2 = Stored(kToro);
    yachtRecord.seashark2 = 1;
    ASSERT_TRUE(Spawn());
    using Colours = std::vector<int>;
    EXPECT_EQ(sim::FindDetails(yachtEntities.chopper1Vehicle)->colours, (Colours{121, 77, 7, 111, 111, 111}));
    EXPECT_EQ(sim::FindDetails(yachtEntities.chopper2Vehicle)->colours, (Colours{77, 77, 7, 111, 111, 111}));
    EXPECT_EQ(sim::FindDetails(yachtEntities.boat1Vehicle)->colours, (Colours{121, 121, 8, 77, 77, 121}));
    EXPECT_EQ(sim::FindDetails(yachtEntities.boat2Vehicle)->colours, (Colours{111, 103, 7, 2, 0, 0}));
    EXPECT_EQ(sim::FindDetails(yachtEntities.seashark2Vehicle)->colours, (Colours{121, 77, 7, 77, 121, 77}));
}

class UncolouredHelicopterTest : public world_test::SpawnTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(UncolouredHelicopterTest, KeepsTheGamesColours) {
    yachtRecord.model = 1;
    yachtRecord.chopper1 = Stored(kMaverick);  // a painted one first: its colours must not carry over
    yachtRecord.chopper2 = Stored(GetParam());
    ASSERT_TRUE(Spawn());
    const sim::EntityDetails* d = sim::FindDetails(yachtEntities.chopper2Vehicle);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->colours.empty());
    EXPECT_TRUE(d->anchored);
    EXPECT_EQ(sim::Log().CountOf("SetVehicleColours"), 1u);  // the Maverick's
}

INSTANTIATE_TEST_SUITE_P(BuzzardValkyrieSavage, UncolouredHelicopterTest,
                         ::testing::Values(0x2F03547Bu, 0xA09E15FDu, 0xFB133A17u));

// Only exactly 1 means a jet-ski; the model is loaded (and released) even for none.
TEST_F(VehicleTest, AJetSkiIsThereOnlyForOne) {
    yachtRecord.seashark1 = 2;
    yachtRecord.seashark2 = -1;
    yachtRecord.seashark3 = 0;
    yachtRecord.seashark4 = 1;
    ASSERT_TRUE(Spawn());
    EXPECT_EQ(sim::LiveEntitiesOfModel(kSeashark).size(), 1u);
    EXPECT_EQ(VehicleIn(yachtEntities.seashark4Vehicle).model, kSeashark);
    EXPECT_EQ(yachtEntities.seashark1Vehicle, 0);
}

TEST_F(VehicleTest, TheJetSkiModelIsLoadedEvenWithNoJetSki) {
    ASSERT_TRUE(Spawn());
    EXPECT_EQ(sim::Log().CountOf("CreateVehicle"), 0u);
    size_t requests = 0;
    for (const sim::Call* c : sim::Log().CallsTo("RequestModel")) requests += c->args[0].Hash() == kSeashark;
    EXPECT_EQ(requests, 1u);
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

// The player sat in the first boat when the yacht was removed: the boat
// stays where it is and the next build makes no second one.
TEST_F(VehicleTest, AVehicleThatSurvivedKeepsItsPlace) {
    yachtRecord.model = 1;
    AllVehicles();
    ASSERT_TRUE(Spawn());
    const Vehicle boat = yachtEntities.boat1Vehicle;
    sim::SetPlayerVehicle(boat);
    ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
    sim::FindEntity(boat)->position.x += 12.0f;  // driven off a little
    const sim::Vec3 where = sim::FindEntity(boat)->position;
    const size_t madeBefore = sim::Log().CountOf("CreateVehicle");

    ASSERT_TRUE(Spawn());
    EXPECT_EQ(yachtEntities.boat1Vehicle, boat);
    world_test::ExpectNear(sim::FindEntity(boat)->position, where, 0.0f, "boat1");
    EXPECT_EQ(sim::LiveEntitiesOfModel(kDinghy).size(), 1u);
    EXPECT_EQ(sim::Log().CountOf("CreateVehicle") - madeBefore, 7u);  // the other seven, anew
}

#undef SLOT
#undef SPOT

}  // namespace
