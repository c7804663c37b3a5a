// The vehicle colour lookup: six colours by vehicle model and yacht colour.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "data/vehicle_colours.h"

namespace {

using Six = std::array<int32_t, 6>;

// The vehicle spawn's colours, kept from lookup to lookup as a caller would.
VehicleColours colours{};
bool found = false;

Six LookUp(Hash model, int32_t color) {
    found = LookUpVehicleColours(model, color, colours);
    const int32_t* c = colours.colour;
    return {c[0], c[1], c[2], c[3], c[4], c[5]};
}

constexpr Hash kSqualo = 0x17DF5EC2;
constexpr Hash kSuperVolito = 0x2A54C47D;
constexpr Hash kFrogger = 0x2C634FBD;
constexpr Hash kMaverick = 0x9D0450CA;
constexpr Hash kSpeeder = 0x1A144F2A;
constexpr Hash kDinghy = 0x33B47F96;
constexpr Hash kToro = 0x362CAC6D;
constexpr Hash kSeashark = 0xED762D49;

constexpr Hash kGroupA[] = {0x17DF5EC2, 0x2A54C47D, 0x33581161, 0x4019CB4C, 0x56590FE9,
                            0x9C5E5644, 0xC1CE1183, 0xEBC24DF2, 0xEF2295C9};

}  // namespace

TEST(VehicleColours, KnownModelsGetTheirRow) {
    struct Case {
        const char* name;
        Hash model;
        int32_t color;
        Six expected;
    };
    const Case cases[] = {
        {"Maverick", kMaverick, 0, {77, 77, 7, 111, 111, 111}},
        {"Super Volito", kSuperVolito, 12, {121, 77, 7, 111, 111, 111}},
        {"Toro", kToro, 13, {111, 104, 7, 2, 111, 111}},
        {"Toro", kToro, 12, {111, 103, 7, 2, 0, 0}},
        // The groups differ in colours 1 and 2 only.
        {"Squalo", kSqualo, 8, {111, 138, 7, 111, 111, 111}},
        {"Frogger", kFrogger, 8, {138, 138, 7, 111, 111, 111}},
        {"Speeder", kSpeeder, 1, {63, 111, 7, 67, 65, 74}},
        {"Speeder", kSpeeder, 15, {1, 1, 7, 99, 158, 1}},
        {"Dinghy", kDinghy, 15, {1, 1, 0, 1, 158, 1}},
        {"Dinghy", kDinghy, 10, {111, 111, 8, 2, 59, 132}},
        {"Seashark", kSeashark, 0, {111, 111, 7, 111, 77, 77}},
        {"Seashark", kSeashark, 13, {111, 18, 7, 18, 18, 111}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookUp(c.model, c.color), c.expected) << c.name << " color " << c.color;
        EXPECT_TRUE(found) << c.name << " color " << c.color;
    }
}

TEST(VehicleColours, GroupAModelsShareOneTable) {
    for (int32_t color = 0; color < 16; ++color) {
        const Six squalo = LookUp(kSqualo, color);
        for (Hash model : kGroupA) {
            EXPECT_EQ(LookUp(model, color), squalo) << std::hex << model << " color " << color;
            EXPECT_TRUE(found);
        }
    }
}

// Buzzard, Valkyrie and Savage are offered by the menus but have no colours:
// the lookup says so and leaves the previous colours alone.
TEST(VehicleColours, UnknownModelKeepsPreviousColours) {
    const Six toro = LookUp(kToro, 13);
    for (Hash model : {0xA09E15FDu, 0x2F03547Bu, 0xFB133A17u, 0u}) {
        EXPECT_EQ(LookUp(model, 13), toro) << std::hex << model;
        EXPECT_FALSE(found) << std::hex << model;
    }
}

TEST(VehicleColours, ColorOutOfRangeGivesZeros) {
    for (int32_t color : {16, -1, INT_MIN, INT_MAX}) {
        LookUp(kToro, 13);  // so the zeros are written, not left over
        EXPECT_EQ(LookUp(kMaverick, color), (Six{0, 0, 0, 0, 0, 0})) << "color " << color;
        EXPECT_TRUE(found) << "color " << color;
    }
}
