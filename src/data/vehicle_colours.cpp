// The colour tables of the fifteen vehicle models that match the yacht's
// colour, and LookUpVehicleColours, their one lookup.
#include "data/vehicle_colours.h"

namespace {

constexpr int kColorCount = 16;


// Groups A (boats and the Super Volitos) and B (Frogger, Maverick) differ only
// in colours 1 and 2; colours 3..6 are the same for every row of both.
constexpr int32_t kSharedColour3 = 7;
constexpr int32_t kSharedColour4 = 111;
constexpr int32_t kSharedColour5 = 111;
constexpr int32_t kSharedColour6 = 111;

struct SharedRow {
    int32_t color;
    int32_t groupA[2];  // colours 1, 2
    int32_t groupB[2];  // colours 1, 2
};

constexpr SharedRow kSharedColours[kColorCount] = {
    // color, group A, group B
    {0, {111, 77}, {77, 77}},     // "Pacific"
    {1, {111, 63}, {63, 63}},     // "Azure"
    {2, {111, 73}, {73, 73}},     // "Nautical"
    {3, {23, 8}, {23, 8}},        // "Continental"
    {4, {9, 8}, {9, 8}},          // "Battleship"
    {5, {2, 45}, {2, 45}},        // "Intrepid"
    {6, {2, 111}, {2, 111}},      // "Uniform"
    {7, {111, 2}, {111, 2}},      // "Classico"
    {8, {111, 138}, {138, 138}},  // "Mediterranean"
    {9, {2, 18}, {2, 18}},        // "Command"
    {10, {111, 8}, {8, 8}},       // "Mariner"
    {11, {111, 31}, {31, 31}},    // "Ruby"
    {12, {121, 77}, {77, 77}},    // "Vintage"
    {13, {111, 111}, {111, 111}}, // "Pristine"
    {14, {111, 33}, {33, 33}},    // "Merchant"
    {15, {1, 158}, {1, 158}},     // "Voyager"
};

struct OwnRow {
    int32_t color;
    VehicleColours speeder;
    VehicleColours dinghy;
    VehicleColours toro;
    VehicleColours seashark;
};

constexpr OwnRow kOwnColours[kColorCount] = {
    // color, Speeder, Dinghy, Toro, Seashark (colours 1 .. 6 each)
    {0, {77, 11, 7, 111, 111, 78}, {111, 77, 8, 77, 77, 111}, {111, 104, 7, 77, 0, 0}, {111, 111, 7, 111, 77, 77}},
    {1, {63, 111, 7, 67, 65, 74}, {111, 63, 8, 63, 63, 63}, {63, 103, 7, 63, 0, 0}, {111, 63, 7, 63, 63, 63}},
    {2, {73, 111, 7, 73, 111, 73}, {111, 111, 8, 73, 73, 111}, {73, 103, 7, 111, 0, 0}, {111, 73, 7, 111, 73, 73}},
    {3, {23, 23, 7, 8, 23, 8}, {23, 23, 8, 8, 8, 23}, {23, 103, 7, 8, 0, 0}, {23, 8, 7, 8, 8, 8}},
    {4, {9, 9, 7, 8, 9, 6}, {9, 9, 8, 9, 8, 6}, {9, 103, 7, 8, 0, 0}, {8, 9, 7, 8, 8, 9}},
    {5, {2, 2, 7, 45, 2, 45}, {2, 2, 8, 2, 45, 2}, {2, 11, 7, 45, 0, 0}, {45, 2, 7, 45, 2, 2}},
    {6, {2, 111, 7, 2, 2, 2}, {2, 111, 8, 2, 2, 111}, {2, 94, 7, 2, 0, 0}, {2, 111, 7, 8, 2, 2}},
    {7, {111, 0, 7, 111, 111, 0}, {111, 0, 8, 2, 2, 111}, {111, 11, 7, 2, 0, 0}, {2, 111, 7, 2, 2, 111}},
    {8, {111, 111, 7, 138, 111, 138}, {111, 111, 8, 138, 138, 111}, {138, 104, 7, 138, 0, 0}, {111, 138, 7, 138, 111, 138}},
    {9, {2, 18, 7, 2, 2, 2}, {2, 18, 8, 2, 2, 18}, {2, 101, 7, 18, 0, 0}, {18, 2, 7, 2, 2, 2}},
    {10, {111, 111, 7, 59, 111, 59}, {111, 111, 8, 2, 59, 132}, {111, 97, 7, 2, 0, 0}, {111, 8, 7, 8, 8, 111}},
    {11, {30, 111, 7, 111, 30, 111}, {31, 111, 8, 2, 111, 31}, {31, 104, 7, 111, 0, 0}, {111, 31, 7, 31, 111, 31}},
    {12, {121, 121, 7, 77, 121, 77}, {121, 121, 8, 77, 77, 121}, {111, 103, 7, 2, 0, 0}, {121, 77, 7, 77, 121, 77}},
    {13, {111, 111, 7, 111, 111, 111}, {111, 111, 8, 111, 111, 111}, {111, 104, 7, 2, 111, 111}, {111, 18, 7, 18, 18, 111}},
    {14, {33, 111, 7, 33, 111, 33}, {111, 111, 8, 33, 33, 111}, {111, 104, 7, 33, 0, 0}, {33, 111, 7, 111, 111, 33}},
    {15, {1, 1, 7, 99, 158, 1}, {1, 1, 0, 1, 158, 1}, {1, 2, 7, 158, 0, 0}, {1, 158, 7, 1, 1, 1}},
};

constexpr bool RowsAreInColorOrder() {
    for (int i = 0; i < kColorCount; ++i) {
        if (kSharedColours[i].color != i || kOwnColours[i].color != i) return false;
    }
    return true;
}
static_assert(RowsAreInColorOrder(), "row r of each colour table must hold color r");

enum class ColourTable { GroupA, GroupB, Speeder, Dinghy, Toro, Seashark };

struct ColouredModel {
    Hash model;
    const char* label;  // as the vehicle menus name it
    ColourTable table;
};

// Buzzard, Valkyrie and Savage are offered by the helicopter menus but have no
// row: they keep the colours the game gives them.
constexpr ColouredModel kColouredModels[] = {
    {0x17DF5EC2, "Squalo", ColourTable::GroupA},
    {0x2A54C47D, "Super Volito", ColourTable::GroupA},
    {0x33581161, "Jetmax", ColourTable::GroupA},
    {0x4019CB4C, "Swift Deluxe", ColourTable::GroupA},
    {0x56590FE9, "Tropic", ColourTable::GroupA},
    {0x9C5E5644, "Super Volito Carbon", ColourTable::GroupA},
    {0xC1CE1183, "Marquis", ColourTable::GroupA},
    {0xEBC24DF2, "Swift", ColourTable::GroupA},
    {0xEF2295C9, "Suntrap", ColourTable::GroupA},
    {0x2C634FBD, "Frogger", ColourTable::GroupB},
    {0x9D0450CA, "Maverick", ColourTable::GroupB},
    {0x1A144F2A, "Speeder", ColourTable::Speeder},
    {0x33B47F96, "Dinghy", ColourTable::Dinghy},
    {0x362CAC6D, "Toro", ColourTable::Toro},
    {0xED762D49, "Seashark", ColourTable::Seashark},
};

constexpr VehicleColours Shared(const int32_t (&colours1And2)[2]) {
    return {{colours1And2[0], colours1And2[1], kSharedColour3, kSharedColour4, kSharedColour5,
             kSharedColour6}};
}

VehicleColours ColoursOf(ColourTable table, int32_t color) {
    const SharedRow& shared = kSharedColours[color];
    const OwnRow& own = kOwnColours[color];
    switch (table) {
        case ColourTable::GroupA: return Shared(shared.groupA);
        case ColourTable::GroupB: return Shared(shared.groupB);
        case ColourTable::Speeder: return own.speeder;
        case ColourTable::Dinghy: return own.dinghy;
        case ColourTable::Toro: return own.toro;
        case ColourTable::Seashark: return own.seashark;
    }
    return {};
}

}  // namespace

bool LookUpVehicleColours(Hash model, int32_t color, VehicleColours& colours) {
    const ColouredModel* found = nullptr;
    for (const ColouredModel& row : kColouredModels) {
        if (row.model == model) {
            found = &row;
            break;
        }
    }
    if (found == nullptr) return false;
    const bool known = color >= 0 && color < kColorCount;
    colours = known ? ColoursOf(found->table, color) : VehicleColours{};
    return true;
}
