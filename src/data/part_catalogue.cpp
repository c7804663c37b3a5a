// The constant tables of the part catalogue and their lookups. The tables are
// read only by index after a range check, so a record edited by hand never
// reads past them.
#include "data/part_catalogue.h"

namespace {

constexpr int kModelCount = 3;  // 0 ORION, 1 PISCES, 2 AQUARIUS

constexpr bool IsModel(int32_t model) { return model >= 0 && model < kModelCount; }

// ---------------------------------------------------------------- hull parts

constexpr Hash kHullParts[kHullSlotCount][kModelCount] = {
    // ORION       PISCES      AQUARIUS
    {0xA27023A9, 0xB4AA481D, 0xC5C4EA52},  // slot 0
    {0x2C9C0F23, 0x4F60BF65, 0x3A628BF9},  // slot 1
    {0,          0x3C1B18DA, 0x44E3A0FB},  // slot 2
    {0,          0,          0xAEC8F4C8},  // slot 3
    {0,          0,          0x3CBB90AF},  // slot 4
    {0,          0,          0x934E3DD3},  // slot 5
};

constexpr int32_t kHullPartCounts[kModelCount] = {2, 3, 6};

// The spawn builds slots 0..count-1, so the counts must cover exactly the
// leading non-zero slots of each column.
constexpr bool HullCountsMatchTable() {
    for (int model = 0; model < kModelCount; ++model) {
        for (int slot = 0; slot < kHullSlotCount; ++slot) {
            const bool built = slot < kHullPartCounts[model];
            if (built != (kHullParts[slot][model] != 0)) return false;
        }
    }
    return true;
}
static_assert(HullCountsMatchTable(), "hull part counts disagree with the hull part table");

// ---------------------------------------------------------- fixture placements

struct Placement {
    float x;
    float y;
    float z;
    float heading;
};

constexpr Placement kFixturePlacements[kModelCount][kFixtureCount] = {
    {   // 0 ORION
        {0.953125f, -2.1713f, 9.60403f, 90.0f},
        {1.27979f, -1.99268f, 13.4305f, -180.0f},
        {5.48218f, -1.98486f, 18.1568f, -90.0f},
    },
    {   // 1 PISCES
        {-2.24878f, -1.99268f, 17.32f, -90.0f},
        {1.6189f, -1.99268f, 14.0505f, -180.0f},
        {7.635f, -1.99268f, 10.3491f, 90.0f},
    },
    {   // 2 AQUARIUS
        {10.8328f, -1.99268f, 9.85299f, 90.0f},
        {-0.226318f, -1.96289f, 12.8964f, 180.0f},
        {-15.052f, -1.99463f, 9.06741f, 90.0f},
    },
};

// -------------------------------------------------------------- lighting parts

constexpr Hash kLightingParts[kLightingCount][kModelCount] = {
    // ORION       PISCES      AQUARIUS
    {0x949F49C7, 0xD59640BF, 0xEA1E89ED},  // lighting 0
    {0x7E5E9D46, 0xAEC67320, 0x6A7B0AA4},  // lighting 1
    {0x6ECCFE23, 0x812F97F3, 0x7C36AE1B},  // lighting 2
    {0x5CC35A10, 0x551F3FCF, 0xC72143EF},  // lighting 3
    {0x6A37F659, 0x2667E13D, 0x3D65CF12},  // lighting 4
    {0x590D5404, 0xF4CB7E09, 0x2E51B0EA},  // lighting 5
    {0x4E9A3F1E, 0xC37C9B6C, 0x1F881357},  // lighting 6
    {0x3D749CD3, 0x8C96ADA1, 0x929FF981},  // lighting 7
};

// ------------------------------------------------------ fittings and trim parts

constexpr int kFittingsCount = 2;  // 0 Chrome, 1 Gold

constexpr Hash kFittingsParts[kFittingsCount][kModelCount] = {
    // ORION       PISCES      AQUARIUS
    {0xABCF4AAA, 0x75F724B2, 0x620CF1E2},  // fittings 0 (Chrome)
    {0xA599BE3F, 0x840EC0E1, 0x54C3574F},  // fittings 1 (Gold)
};

constexpr Hash kChromeTrimModel = 0xB83CF0A1;
constexpr Hash kGoldTrimModel = 0x956974FD;

// ----------------------------------------------------------------------- flags

struct Flag {
    int32_t country;
    const char* label;    // the flag menu's row text
    Hash model;
    const char* texture;  // the game's texture label for the stern name board
};

constexpr Flag kFlags[kCountryCount] = {
    {0, "Scotland", 0x545B4727, "FLAG_CNTRY_0"},
    {1, "United States of America", 0xF3563329, "FLAG_CNTRY_1"},
    {2, "France", 0x01AC576B, "FLAG_CNTRY_2"},
    {3, "Italy", 0x23FB288F, "FLAG_CNTRY_3"},
    {4, "Sweden", 0x5FFDDDC9, "FLAG_CNTRY_4"},
    {5, "Argentina", 0x8293FB97, "FLAG_CNTRY_5"},
    {6, "EU", 0x59E7D942, "FLAG_CNTRY_6"},
    {7, "Finland", 0xA6B64AE0, "FLAG_CNTRY_7"},
    {8, "Netherlands", 0x7FBAE2D0, "FLAG_CNTRY_8"},
    {9, "Portugal", 0xE1E411A7, "FLAG_CNTRY_9"},
    {10, "South Korea", 0xBEDE2C91, "FLAG_CNTRY_10"},
    {11, "Australia", 0x80E1DE8B, "FLAG_CNTRY_11"},
    {12, "Germany", 0xDFD7AA9C, "FLAG_CNTRY_12"},
    {13, "Switzerland", 0x22CA9B01, "FLAG_CNTRY_13"},
    {14, "Belgium", 0xBA83F2E6, "FLAG_CNTRY_14"},
    {15, "Turkey", 0xBBA9A82A, "FLAG_CNTRY_15"},
    {16, "China", 0x2D211056, "FLAG_CNTRY_16"},
    {17, "Hungary", 0x6CC644E0, "FLAG_CNTRY_17"},
    {18, "New Zealand", 0xA4A45174, "FLAG_CNTRY_18"},
    {19, "Puerto Rico", 0xAAFABD90, "FLAG_CNTRY_19"},
    {20, "Brazil", 0xEC43E9E7, "FLAG_CNTRY_20"},
    {21, "Japan", 0xD2FAC409, "FLAG_CNTRY_21"},
    {22, "Jamaica", 0x636B53B0, "FLAG_CNTRY_22"},
    {23, "Mexico", 0xAB6BBDA9, "FLAG_CNTRY_23"},
    {24, "Ireland", 0x93C02D8F, "FLAG_CNTRY_24"},
    {25, "Croatia", 0xA47E2187, "FLAG_CNTRY_25"},
    {26, "Israel", 0xF844BE79, "FLAG_CNTRY_26"},
    {27, "Nigeria", 0x58C85319, "FLAG_CNTRY_27"},
    {28, "Slovakia", 0x0FFFC753, "FLAG_CNTRY_28"},
    {29, "Spain", 0x7645F1A6, "FLAG_CNTRY_29"},
    {30, "Columbia", 0xC40245B8, "FLAG_CNTRY_30"},
    {31, "Austria", 0xBA4A943A, "FLAG_CNTRY_31"},
    {32, "Wales", 0x0BC565D4, "FLAG_CNTRY_32"},
    {33, "Czech Republic", 0x3F3E1C7F, "FLAG_CNTRY_33"},
    {34, "Liechtenstein", 0xB4CF74B5, "FLAG_CNTRY_34"},
    {35, "Palestine", 0x8B118CF9, "FLAG_CNTRY_35"},
    {36, "South Africa", 0x8F9E80A2, "FLAG_CNTRY_36"},
    {37, "Canada", 0x3BEE1841, "FLAG_CNTRY_37"},
    {38, "United Kingdom", 0x46665DEC, "FLAG_CNTRY_38"},
    {39, "Norway", 0x19E9E9E5, "FLAG_CNTRY_39"},
    {40, "Russia", 0x0D7B781C, "FLAG_CNTRY_40"},
    {41, "England", 0xEBAB10DC, "FLAG_CNTRY_41"},
    {42, "Denmark", 0x45F69BC5, "FLAG_CNTRY_42"},
    {43, "Malta", 0x4A29AB0A, "FLAG_CNTRY_43"},
    {44, "Poland", 0x3BE03BBF, "FLAG_CNTRY_44"},
    {45, "Slovenia", 0xDB24601B, "FLAG_CNTRY_45"},
};

constexpr bool FlagsAreInCountryOrder() {
    for (int i = 0; i < kCountryCount; ++i) {
        if (kFlags[i].country != i) return false;
    }
    return true;
}
static_assert(FlagsAreInCountryOrder(), "row r of the flag table must hold country r");

const Flag& FlagOf(int32_t country) {
    const bool known = country >= 0 && country < kCountryCount;
    return kFlags[known ? country : kDefaultCountry];
}

}  // namespace

Hash HullPartModel(int32_t model, uint32_t slot) {
    if (slot >= static_cast<uint32_t>(kHullSlotCount) || !IsModel(model)) return 0;
    return kHullParts[slot][model];
}

int32_t HullPartCount(int32_t model) { return IsModel(model) ? kHullPartCounts[model] : 0; }

void FixturePlacement(int32_t model, int32_t index, float& x, float& y, float& z, float& heading) {
    if (index < 0 || index >= kFixtureCount || !IsModel(model)) return;
    const Placement& placement = kFixturePlacements[model][index];
    x = placement.x;
    y = placement.y;
    z = placement.z;
    heading = placement.heading;
}

Hash LightingModel(int32_t model, int32_t lighting) {
    if (lighting < 0 || lighting >= kLightingCount || !IsModel(model)) return 0;
    return kLightingParts[lighting][model];
}

Hash FittingsPartModel(int32_t model, int32_t fittings) {
    if (fittings < 0 || fittings >= kFittingsCount || !IsModel(model)) return 0;
    return kFittingsParts[fittings][model];
}

Hash TrimPartModel(int32_t fittings) { return fittings == 0 ? kChromeTrimModel : kGoldTrimModel; }

Hash FlagModel(int32_t country) { return FlagOf(country).model; }

const char* FlagTextureName(int32_t country) { return FlagOf(country).texture; }

const char* CountryLabel(int32_t country) { return FlagOf(country).label; }
