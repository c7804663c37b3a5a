// The structure parts of each hull model, as a player would see them on the
// hull: which models, where, how attached and tinted, in build order.
#include "tests/world/spawn_fixture.h"
#include "world/structure_parts.h"

namespace {

using world_test::SpawnTest;

struct ExpectedPart {
    uint32_t model;
    int32_t bone;
    float x, y, z;
    float ry, rz;
    bool p9, p10, p11;
    bool tinted;
};

constexpr uint32_t kFixture = 0x49566DB0;
constexpr uint32_t kJacuzzi = 0x98B5E3D4;
constexpr uint32_t kChromeTrim = 0xB83CF0A1;
constexpr uint32_t kGoldTrim = 0x956974FD;

// The parts that follow the hull parts, jacuzzi part and fixtures of every model.
std::vector<ExpectedPart> Tail(uint32_t lighting, uint32_t fittings, uint32_t flag, uint32_t trim) {
    return {
        {lighting, 0, 0, 0, 14.57f, 0, 0, true, true, true, false},
        {fittings, 0, 0, 0, 14.57f, 0, 0, true, true, true, false},
        {flag, 0, -56.565f, -2.0f, 1.54f, -49.68f, 0, false, false, false, false},
        {flag, 0, -2.83f, -3.545f, 10.62f, -49.68f, 0, false, false, false, false},
        {flag, 0, -2.83f, -0.445f, 10.62f, -49.68f, 0, false, false, false, false},
        {trim, 1, -36.841534f, -1.285f, 0.65f, 0, -90, true, true, true, true},
        {trim, 1, 0, -0.605f, 6.65f, 0, -90, true, true, true, true},
        {trim, 1, 0, -3.395f, 6.65f, 0, 90, true, true, true, true},
    };
}

ExpectedPart HullPart(uint32_t model) { return {model, 0, 0, 0, 14.57f, 0, 0, true, true, true, true}; }
ExpectedPart JacuzziPart() { return {kJacuzzi, 0, -50.8065f, -1.98013f, 0.136816f, 0, 0, true, true, false, true}; }
ExpectedPart Fixture(float x, float y, float z, float heading) { return {kFixture, 0, x, y, z, 0, heading, true, true, true, true}; }

std::vector<ExpectedPart> Join(std::vector<ExpectedPart> head, const std::vector<ExpectedPart>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct Yacht {
    const char* name;
    int32_t model, fittings, lighting, color, country;
    int hullParts;
    std::vector<ExpectedPart> parts;
};

const Yacht kYachts[] = {
    {"Orion", 0, 0, 3, 5, 1, 2,
     Join({HullPart(0xA27023A9), HullPart(0x2C9C0F23),
           Fixture(0.953125f, -2.1713f, 9.60403f, 90), Fixture(1.27979f, -1.99268f, 13.4305f, -180),
           Fixture(5.48218f, -1.98486f, 18.1568f, -90)},
          Tail(0x5CC35A10, 0xABCF4AAA, 0xF3563329, kChromeTrim))},
    {"Pisces", 1, 1, 0, 7, 0, 3,
     Join({HullPart(0xB4AA481D), HullPart(0x4F60BF65), HullPart(0x3C1B18DA), JacuzziPart(),
           Fixture(-2.24878f, -1.99268f, 17.32f, -90), Fixture(1.6189f, -1.99268f, 14.0505f, -180),
           Fixture(7.635f, -1.99268f, 10.3491f, 90)},
          Tail(0xD59640BF, 0x840EC0E1, 0x545B4727, kGoldTrim))},
    {"Aquarius", 2, 0, 7, 15, 45, 6,
     Join({HullPart(0xC5C4EA52), HullPart(0x3A628BF9), HullPart(0x44E3A0FB), HullPart(0xAEC8F4C8),
           HullPart(0x3CBB90AF), HullPart(0x934E3DD3), JacuzziPart(),
           Fixture(10.8328f, -1.99268f, 9.85299f, 90), Fixture(-0.226318f, -1.96289f, 12.8964f, 180),
           Fixture(-15.052f, -1.99463f, 9.06741f, 90)},
          Tail(0x929FF981, 0x620CF1E2, 0xDB24601B, kChromeTrim))},
};

void PrintTo(const Yacht& yacht, std::ostream* out) { *out << yacht.name; }

void ConfigureRecord(const Yacht& yacht) {
    yachtRecord.model = yacht.model;
    yachtRecord.fittings = yacht.fittings;
    yachtRecord.lighting = yacht.lighting;
    yachtRecord.color = yacht.color;
    yachtRecord.country = yacht.country;
}

// The structure parts on a root: everything attached to it but the markers.
std::vector<const sim::Entity*> StructureParts(int32_t root) {
    std::vector<const sim::Entity*> parts;
    for (const sim::Entity* e : world_test::AttachedTo(root))
        if (e->model != world_test::MarkerModel()) parts.push_back(e);
    return parts;
}

void ExpectParts(const std::vector<const sim::Entity*>& actual, const Yacht& yacht, bool dynamic) {
    ASSERT_EQ(actual.size(), yacht.parts.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        const sim::Entity& e = *actual[i];
        const ExpectedPart& want = yacht.parts[i];
        const std::string at = "part " + std::to_string(i);
        EXPECT_EQ(e.model, want.model) << at;
        EXPECT_EQ(e.attachment.bone, want.bone) << at;
        world_test::ExpectNear(e.attachment.offset, sim::Vec3{want.x, want.y, want.z}, 1e-6f, at);
        world_test::ExpectNear(e.attachment.rotation, sim::Vec3{0, want.ry, want.rz}, 1e-6f, at);
        EXPECT_EQ(e.attachment.p9, want.p9) << at;
        EXPECT_EQ(e.attachment.p10, want.p10) << at;
        EXPECT_EQ(e.attachment.p11, want.p11) << at;
        EXPECT_FALSE(e.attachment.isPed) << at;
        EXPECT_EQ(e.attachment.vertexIndex, 2) << at;
        EXPECT_TRUE(e.attachment.fixedRotation) << at;
        EXPECT_TRUE(e.visible) << at;
        EXPECT_EQ(sim::FindDetails(e.handle)->visiblePartCalls, 1) << at;
        EXPECT_EQ(e.dynamic, dynamic) << at;
        EXPECT_EQ(e.tint, want.tinted ? yacht.color : -1) << at;
    }
}

class StructureTest : public SpawnTest, public ::testing::WithParamInterface<Yacht> {};

TEST_P(StructureTest, SpawnAttachesTheGroupsInOrderToTheHull) {
    const Yacht& yacht = GetParam();
    ConfigureRecord(yacht);
    ASSERT_TRUE(Spawn());
    ExpectParts(StructureParts(yachtEntities.yachtRoot), yacht, false);

    // The hull part slots: the model's count live, the rest untouched.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(sim::EntityExists(yachtEntities.hullParts[slot]), slot < yacht.hullParts) << "slot " << slot;
    EXPECT_EQ(yachtEntities.jacuzziPart != 0, yacht.model != 0);
}

// The pilot build makes the same parts on its own root, movable.
TEST_P(StructureTest, PilotBuildMakesTheSamePartsDynamic) {
    const Yacht& yacht = GetParam();
    ConfigureRecord(yacht);
    const int32_t root = sim::CreateEntity(sim::EntityKind::Object, 0x1234, world_test::kDefaultAnchorage, 0.0f, "test").handle;
    yachtEntities.yachtRoot = root;
    ASSERT_TRUE(RunOnScript([] { BuildStructureParts(true); }));
    ExpectParts(StructureParts(root), yacht, true);
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

INSTANTIATE_TEST_SUITE_P(Yachts, StructureTest, ::testing::ValuesIn(kYachts),
                         [](const ::testing::TestParamInfo<Yacht>& param) { return std::string(param.param.name); });

}  // namespace
