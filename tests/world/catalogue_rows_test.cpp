// Every row of the part catalogue as built on the hull: the hull parts of
// each model, its three fixtures where the catalogue puts them, the lighting
// of each of the eight lightings, the chrome and gold fittings and trims, and
// the flag of each of the forty-six countries. The models and places are
// typed from the published catalogue, so a mistyped row shows as a wrong
// object on the yacht.
#include <ostream>
#include <string>
#include <vector>

#include "tests/world/spawn_fixture.h"
#include "world/yacht_despawn.h"

namespace {

struct Fixture {
    float x, y, z, heading;
};

struct HullColumn {
    int32_t model;
    const char* name;
    std::vector<uint32_t> hullParts;  // the leading slots; the rest stay empty
    Fixture fixtures[3];
    uint32_t lighting[8];  // by `lighting` 0..7
    uint32_t fittings[2];  // by `fittings` 0 (chrome), 1 (gold)
};

const HullColumn kHulls[] = {
    {0, "ORION", {0xA27023A9, 0x2C9C0F23},
     {{0.953125f, -2.1713f, 9.60403f, 90.0f}, {1.27979f, -1.99268f, 13.4305f, -180.0f}, {5.48218f, -1.98486f, 18.1568f, -90.0f}},
     {0x949F49C7, 0x7E5E9D46, 0x6ECCFE23, 0x5CC35A10, 0x6A37F659, 0x590D5404, 0x4E9A3F1E, 0x3D749CD3},
     {0xABCF4AAA, 0xA599BE3F}},
    {1, "PISCES", {0xB4AA481D, 0x4F60BF65, 0x3C1B18DA},
     {{-2.24878f, -1.99268f, 17.32f, -90.0f}, {1.6189f, -1.99268f, 14.0505f, -180.0f}, {7.635f, -1.99268f, 10.3491f, 90.0f}},
     {0xD59640BF, 0xAEC67320, 0x812F97F3, 0x551F3FCF, 0x2667E13D, 0xF4CB7E09, 0xC37C9B6C, 0x8C96ADA1},
     {0x75F724B2, 0x840EC0E1}},
    {2, "AQUARIUS", {0xC5C4EA52, 0x3A628BF9, 0x44E3A0FB, 0xAEC8F4C8, 0x3CBB90AF, 0x934E3DD3},
     {{10.8328f, -1.99268f, 9.85299f, 90.0f}, {-0.226318f, -1.96289f, 12.8964f, 180.0f}, {-15.052f, -1.99463f, 9.06741f, 90.0f}},
     {0xEA1E89ED, 0x6A7B0AA4, 0x7C36AE1B, 0xC72143EF, 0x3D65CF12, 0x2E51B0EA, 0x1F881357, 0x929FF981},
     {0x620CF1E2, 0x54C3574F}},
};

void PrintTo(const HullColumn& hull, std::ostream* os) { *os << hull.name; }

constexpr uint32_t kTrim[2] = {0xB83CF0A1, 0x956974FD};  // chrome, gold

// By `country` 0..45.
constexpr uint32_t kFlags[] = {
    0x545B4727, 0xF3563329, 0x01AC576B, 0x23FB288F, 0x5FFDDDC9, 0x8293FB97,  // 0..
    0x59E7D942, 0xA6B64AE0, 0x7FBAE2D0, 0xE1E411A7, 0xBEDE2C91, 0x80E1DE8B,  // 6..
    0xDFD7AA9C, 0x22CA9B01, 0xBA83F2E6, 0xBBA9A82A, 0x2D211056, 0x6CC644E0,  // 12..
    0xA4A45174, 0xAAFABD90, 0xEC43E9E7, 0xD2FAC409, 0x636B53B0, 0xAB6BBDA9,  // 18..
    0x93C02D8F, 0xA47E2187, 0xF844BE79, 0x58C85319, 0x0FFFC753, 0x7645F1A6,  // 24..
    0xC40245B8, 0xBA4A943A, 0x0BC565D4, 0x3F3E1C7F, 0xB4CF74B5, 0x8B118CF9,  // 30..
    0x8F9E80A2, 0x3BEE1841, 0x46665DEC, 0x19E9E9E5, 0x0D7B781C, 0xEBAB10DC,  // 36..
    0x45F69BC5, 0x4A29AB0A, 0x3BE03BBF, 0xDB24601B,                          // 42..
};
constexpr int kCountries = static_cast<int>(sizeof kFlags / sizeof kFlags[0]);
static_assert(kCountries == 46, "one flag per country");

// Sixteen builds per hull: each lighting with chrome, then each with gold;
// the flags are spread over the three hulls' builds so every country flies once.
constexpr int kBuildsPerHull = 16;
static_assert(3 * kBuildsPerHull >= kCountries, "every flag on some build");

// The part in the slot: live, of the model, riding on the hull.
void ExpectOnHull(Object slot, uint32_t model, const std::string& what) {
    const sim::Entity* e = sim::FindEntity(slot);
    ASSERT_TRUE(e != nullptr && e->exists) << what;
    EXPECT_EQ(e->model, model) << what << std::hex << ": model 0x" << e->model << " instead of 0x" << model;
    EXPECT_EQ(e->attachment.parent, yachtEntities.yachtRoot) << what;
}

class CatalogueRowsTest : public world_test::SpawnTest, public ::testing::WithParamInterface<HullColumn> {};

TEST_P(CatalogueRowsTest, EachLightingFittingAndFlagIsBuiltOnTheHull) {
    const HullColumn& hull = GetParam();
    for (int build = 0; build < kBuildsPerHull; ++build) {
        const int32_t lighting = build % 8;
        const int32_t fittings = build / 8;
        const int32_t country = (hull.model * kBuildsPerHull + build) % kCountries;
        SCOPED_TRACE(std::string(hull.name) + " lighting " + std::to_string(lighting) + " fittings " +
                     std::to_string(fittings) + " country " + std::to_string(country));
        yachtRecord.model = hull.model;
        yachtRecord.lighting = lighting;
        yachtRecord.fittings = fittings;
        yachtRecord.country = country;
        ASSERT_TRUE(Spawn());

        for (size_t slot = 0; slot < 6; ++slot) {
            if (slot < hull.hullParts.size()) {
                ExpectOnHull(yachtEntities.hullParts[slot], hull.hullParts[slot], "hull part " + std::to_string(slot));
            } else {
                EXPECT_FALSE(sim::EntityExists(yachtEntities.hullParts[slot])) << "hull part " << slot;
            }
        }
        for (int i = 0; i < 3; ++i) {
            const std::string what = "fixture " + std::to_string(i);
            ExpectOnHull(yachtEntities.fixtureParts[i], 0x49566DB0, what);
            const sim::Attachment& a = sim::FindEntity(yachtEntities.fixtureParts[i])->attachment;
            world_test::ExpectNear(a.offset, sim::Vec3{hull.fixtures[i].x, hull.fixtures[i].y, hull.fixtures[i].z}, 0.0f,
                                   what);
            EXPECT_EQ(a.rotation.z, hull.fixtures[i].heading) << what;
        }
        ExpectOnHull(yachtEntities.lightingPart, hull.lighting[lighting], "lighting part");
        ExpectOnHull(yachtEntities.fittingsPart, hull.fittings[fittings], "fittings part");
        for (int i = 0; i < 3; ++i) {
            ExpectOnHull(yachtEntities.trimParts[i], kTrim[fittings], "trim part " + std::to_string(i));
            ExpectOnHull(yachtEntities.flagParts[i], kFlags[country], "flag " + std::to_string(i));
        }

        ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
        // The next build must find the next hull, not this one on its way out.
        ASSERT_TRUE(RunUntil([] { return sim::LiveEntitiesOfModel(sim::kYachtHullModel).empty(); }, 200,
                             "the hull to go"));
        ASSERT_TRUE(sim::LiveEntities().empty());
        if (HasFailure()) return;  // one build's report is enough
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHull, CatalogueRowsTest, ::testing::ValuesIn(kHulls),
                         [](const ::testing::TestParamInfo<HullColumn>& p) { return std::string(p.param.name); });

}  // namespace
