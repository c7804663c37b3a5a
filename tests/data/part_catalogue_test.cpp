// The part catalogue's lookups, by the model, fittings, lighting and country they take.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "data/part_catalogue.h"

TEST(HullParts, EachModelBuildsItsLeadingSlots) {
    struct Case {
        int32_t model;
        int32_t count;
        Hash first;
        Hash last;  // slot count - 1
    };
    const Case cases[] = {
        {0, 2, 0xA27023A9, 0x2C9C0F23},
        {1, 3, 0xB4AA481D, 0x3C1B18DA},
        {2, 6, 0xC5C4EA52, 0x934E3DD3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HullPartCount(c.model), c.count) << "model " << c.model;
        EXPECT_EQ(HullPartModel(c.model, 0), c.first) << "model " << c.model;
        EXPECT_EQ(HullPartModel(c.model, static_cast<uint32_t>(c.count - 1)), c.last) << "model " << c.model;
        for (uint32_t slot = 0; slot < kHullSlotCount; ++slot) {
            const bool built = slot < static_cast<uint32_t>(c.count);
            EXPECT_EQ(HullPartModel(c.model, slot) != 0, built) << "model " << c.model << " slot " << slot;
        }
    }
}

TEST(HullParts, SlotOrModelOutOfRangeGivesNoPart) {
    EXPECT_EQ(HullPartModel(2, 6), 0u);
    EXPECT_EQ(HullPartModel(2, UINT32_MAX), 0u);
    for (int32_t model : {3, -1, INT_MIN}) {
        EXPECT_EQ(HullPartCount(model), 0) << "model " << model;
        for (uint32_t slot = 0; slot < kHullSlotCount; ++slot) {
            EXPECT_EQ(HullPartModel(model, slot), 0u) << "model " << model << " slot " << slot;
        }
    }
}

TEST(Fixtures, PlacementPerModelAndIndex) {
    struct Case {
        int32_t model;
        int32_t index;
        float x, y, z, heading;
    };
    const Case cases[] = {
        {0, 0, 0.953125f, -2.1713f, 9.60403f, 90.0f},
        {0, 2, 5.48218f, -1.98486f, 18.1568f, -90.0f},
        {1, 1, 1.6189f, -1.99268f, 14.0505f, -180.0f},
        {2, 1, -0.226318f, -1.96289f, 12.8964f, 180.0f},
        {2, 2, -15.052f, -1.99463f, 9.06741f, 90.0f},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0, z = 0, heading = 0;
        FixturePlacement(c.model, c.index, x, y, z, heading);
        EXPECT_EQ(x, c.x) << "model " << c.model << " index " << c.index;
        EXPECT_EQ(y, c.y) << "model " << c.model << " index " << c.index;
        EXPECT_EQ(z, c.z) << "model " << c.model << " index " << c.index;
        EXPECT_EQ(heading, c.heading) << "model " << c.model << " index " << c.index;
    }
}

TEST(Fixtures, IndexOrModelOutOfRangeWritesNothing) {
    struct Case {
        int32_t model;
        int32_t index;
    };
    const Case cases[] = {{0, 3}, {2, -1}, {1, INT_MAX}, {3, 0}, {-1, 1}};
    for (const Case& c : cases) {
        float x = 1.5f, y = 2.5f, z = 3.5f, heading = 4.5f;
        FixturePlacement(c.model, c.index, x, y, z, heading);
        EXPECT_EQ(x, 1.5f) << "model " << c.model << " index " << c.index;
        EXPECT_EQ(y, 2.5f) << "model " << c.model << " index " << c.index;
        EXPECT_EQ(z, 3.5f) << "model " << c.model << " index " << c.index;
        EXPECT_EQ(heading, 4.5f) << "model " << c.model << " index " << c.index;
    }
}

TEST(Lighting, ByLightingAndModel) {
    struct Case {
        int32_t lighting;
        int32_t model;
        Hash expected;
    };
    const Case cases[] = {
        {3, 0, 0x5CC35A10},  // the defaults
        {0, 0, 0x949F49C7},
        {4, 1, 0x2667E13D},
        {7, 2, 0x929FF981},
        {8, 0, 0},
        {-1, 0, 0},
        {INT_MIN, 1, 0},
        {3, 3, 0},
        {3, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LightingModel(c.model, c.lighting), c.expected) << "lighting " << c.lighting << " model " << c.model;
    }
}

TEST(Fittings, PartAndTrimByFittings) {
    struct Case {
        int32_t fittings;
        int32_t model;
        Hash part;
        Hash trim;
    };
    const Case cases[] = {
        {0, 0, 0xABCF4AAA, 0xB83CF0A1},
        {0, 2, 0x620CF1E2, 0xB83CF0A1},
        {1, 1, 0x840EC0E1, 0x956974FD},
        {1, 2, 0x54C3574F, 0x956974FD},
        {2, 0, 0, 0x956974FD},   // no fittings part; any non-zero fittings trims in gold
        {-1, 1, 0, 0x956974FD},
        {0, 3, 0, 0xB83CF0A1},
        {1, -1, 0, 0x956974FD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittingsPartModel(c.model, c.fittings), c.part) << "fittings " << c.fittings << " model " << c.model;
        EXPECT_EQ(TrimPartModel(c.fittings), c.trim) << "fittings " << c.fittings << " model " << c.model;
    }
}

TEST(Flags, ModelTextureAndLabelByCountry) {
    struct Case {
        int32_t country;
        Hash model;
        const char* texture;
        const char* label;
    };
    const Case cases[] = {
        {0, 0x545B4727, "FLAG_CNTRY_0", "Scotland"},
        {1, 0xF3563329, "FLAG_CNTRY_1", "United States of America"},
        {30, 0xC40245B8, "FLAG_CNTRY_30", "Columbia"},
        {45, 0xDB24601B, "FLAG_CNTRY_45", "Slovenia"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagModel(c.country), c.model) << "country " << c.country;
        EXPECT_STREQ(FlagTextureName(c.country), c.texture) << "country " << c.country;
        EXPECT_STREQ(CountryLabel(c.country), c.label) << "country " << c.country;
    }
}

TEST(Flags, EveryCountryHasItsOwnFlagAndNumberedTexture) {
    std::set<Hash> models;
    std::set<std::string> labels;
    for (int32_t country = 0; country < kCountryCount; ++country) {
        EXPECT_EQ(std::string(FlagTextureName(country)), "FLAG_CNTRY_" + std::to_string(country));
        EXPECT_NE(FlagModel(country), 0u) << "country " << country;
        models.insert(FlagModel(country));
        labels.insert(CountryLabel(country));
    }
    EXPECT_EQ(models.size(), 46u);
    EXPECT_EQ(labels.size(), 46u);
}

// Only an edited save file holds such a country; the yacht then flies the
// default flag, so the spawn still has a model to load.
TEST(Flags, CountryOutOfRangeFliesDefaultFlag) {
    for (int32_t country : {46, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(FlagModel(country), 0xF3563329u) << "country " << country;
        EXPECT_STREQ(FlagTextureName(country), "FLAG_CNTRY_1") << "country " << country;
        EXPECT_STREQ(CountryLabel(country), "United States of America") << "country " << country;
    }
}
