// The 36 sea anchorages, three per coastal area, and the current anchorage
// state (anchorPosition, yachtIpl, interiorIpl) that ApplyAnchorage sets.
#include "data/anchorages.h"

namespace {

// Indices 1..3 use map-section group 02 and 4..6 group 01: the game's groups
// do not follow the menu's order there. From index 7 on they agree.
constexpr Anchorage kAnchorages[kAnchorageCount] = {
    // index, area label, exterior map section, interior map section, X, Y
    {1, "Lago Zancudo 1", "apa_yacht_grp02_1", "apa_yacht_grp02_1_int", -2814.48f, 4072.73f},
    {2, "Lago Zancudo 2", "apa_yacht_grp02_2", "apa_yacht_grp02_2_int", -3254.55f, 3685.67f},
    {3, "Lago Zancudo 3", "apa_yacht_grp02_3", "apa_yacht_grp02_3_int", -2368.44f, 4697.87f},
    {4, "North Chumash 1", "apa_yacht_grp01_1", "apa_yacht_grp01_1_int", -3542.82f, 1488.24f},
    {5, "North Chumash 2", "apa_yacht_grp01_2", "apa_yacht_grp01_2_int", -3148.37f, 2807.55f},
    {6, "North Chumash 3", "apa_yacht_grp01_3", "apa_yacht_grp01_3_int", -3280.5f, 2140.5f},
    {7, "Pacific Bluffs 1", "apa_yacht_grp03_1", "apa_yacht_grp03_1_int", -3205.34f, -219.01f},
    {8, "Pacific Bluffs 2", "apa_yacht_grp03_2", "apa_yacht_grp03_2_int", -3448.25f, 311.5f},
    {9, "Pacific Bluffs 3", "apa_yacht_grp03_3", "apa_yacht_grp03_3_int", -2697.86f, -540.61f},
    {10, "Vespucci Beach 1", "apa_yacht_grp04_1", "apa_yacht_grp04_1_int", -1995.72f, -1523.69f},
    {11, "Vespucci Beach 2", "apa_yacht_grp04_2", "apa_yacht_grp04_2_int", -2117.58f, -2543.34f},
    {12, "Vespucci Beach 3", "apa_yacht_grp04_3", "apa_yacht_grp04_3_int", -1605.07f, -1872.46f},
    {13, "Los Santos International Airport 1", "apa_yacht_grp05_1", "apa_yacht_grp05_1_int", -753.07f, -3919.06f},
    {14, "Los Santos International Airport 2", "apa_yacht_grp05_2", "apa_yacht_grp05_2_int", -351.06f, -3553.32f},
    {15, "Los Santos International Airport 3", "apa_yacht_grp05_3", "apa_yacht_grp05_3_int", -1460.53f, -3761.4f},
    {16, "Terminal 1", "apa_yacht_grp06_1", "apa_yacht_grp06_1_int", 1546.89f, -3045.62f},
    {17, "Terminal 2", "apa_yacht_grp06_2", "apa_yacht_grp06_2_int", 2490.88f, -2428.84f},
    {18, "Terminal 3", "apa_yacht_grp06_3", "apa_yacht_grp06_3_int", 2049.78f, -2821.62f},
    {19, "Palomino Highlands 1", "apa_yacht_grp07_1", "apa_yacht_grp07_1_int", 3029.01f, -1495.7f},
    {20, "Palomino Highlands 2", "apa_yacht_grp07_2", "apa_yacht_grp07_2_int", 3021.25f, -723.39f},
    {21, "Palomino Highlands 3", "apa_yacht_grp07_3", "apa_yacht_grp07_3_int", 2976.62f, -1994.75f},
    {22, "Tataviam Mountains 1", "apa_yacht_grp08_1", "apa_yacht_grp08_1_int", 3404.5f, 1977.04f},
    {23, "Tataviam Mountains 2", "apa_yacht_grp08_2", "apa_yacht_grp08_2_int", 3411.1f, 1193.44f},
    {24, "Tataviam Mountains 3", "apa_yacht_grp08_3", "apa_yacht_grp08_3_int", 3784.8f, 2548.54f},
    {25, "San Chianski Mountain Range 1", "apa_yacht_grp09_1", "apa_yacht_grp09_1_int", 4225.02f, 3988.0f},
    {26, "San Chianski Mountain Range 2", "apa_yacht_grp09_2", "apa_yacht_grp09_2_int", 4250.58f, 4576.56f},
    {27, "San Chianski Mountain Range 3", "apa_yacht_grp09_3", "apa_yacht_grp09_3_int", 4204.35f, 3373.7f},
    {28, "Mount Gordo 1", "apa_yacht_grp10_1", "apa_yacht_grp10_1_int", 3751.68f, 5753.5f},
    {29, "Mount Gordo 2", "apa_yacht_grp10_2", "apa_yacht_grp10_2_int", 3490.1f, 6305.78f},
    {30, "Mount Gordo 3", "apa_yacht_grp10_3", "apa_yacht_grp10_3_int", 3684.85f, 5212.23f},
    {31, "Proscopio Beach 1", "apa_yacht_grp11_1", "apa_yacht_grp11_1_int", 581.59f, 7124.55f},
    {32, "Proscopio Beach 2", "apa_yacht_grp11_2", "apa_yacht_grp11_2_int", 2004.46f, 6907.15f},
    {33, "Proscopio Beach 3", "apa_yacht_grp11_3", "apa_yacht_grp11_3_int", 1396.63f, 6860.2f},
    {34, "Paleto Bay 1", "apa_yacht_grp12_1", "apa_yacht_grp12_1_int", -1170.69f, 5980.68f},
    {35, "Paleto Bay 2", "apa_yacht_grp12_2", "apa_yacht_grp12_2_int", -777.48f, 6566.9f},
    {36, "Paleto Bay 3", "apa_yacht_grp12_3", "apa_yacht_grp12_3_int", -381.77f, 6946.9f},
};

constexpr const Anchorage& kDefaultRow = kAnchorages[kDefaultAnchorage - 1];

constexpr bool IsAnchorageIndex(int32_t index) {
    return index >= 1 && index <= kAnchorageCount;
}

constexpr bool RowsAreInIndexOrder() {
    for (int i = 0; i < kAnchorageCount; ++i) {
        if (kAnchorages[i].index != i + 1) return false;
    }
    return true;
}
static_assert(RowsAreInIndexOrder(), "row r of the table must hold anchorage r + 1");

}  // namespace

// Constant-initialised from the default anchorage, so the state names a real
// place even if the record's stored index is unusable.
Vector3 anchorPosition = {kDefaultRow.x, kDefaultRow.y, kAnchorageZ};
const char* yachtIpl = kDefaultRow.exteriorIpl;
const char* interiorIpl = kDefaultRow.interiorIpl;

const Anchorage& AnchorageRow(int32_t index) {
    // Callers pass 1..36; anything else gets the default row rather than a
    // read past the table.
    return IsAnchorageIndex(index) ? kAnchorages[index - 1] : kDefaultRow;
}

void ApplyAnchorage(int32_t index) {
    if (!IsAnchorageIndex(index)) return;
    const Anchorage& row = kAnchorages[index - 1];
    yachtIpl = row.exteriorIpl;
    anchorPosition = {row.x, row.y, kAnchorageZ};
    interiorIpl = row.interiorIpl;
}

void ResetAnchorage() {
    anchorPosition = {kDefaultRow.x, kDefaultRow.y, kAnchorageZ};
    yachtIpl = kDefaultRow.exteriorIpl;
    interiorIpl = kDefaultRow.interiorIpl;
}

Vector3 AnchoragePosition(int32_t index) {
    const Anchorage& row = AnchorageRow(index);
    return {row.x, row.y, kAnchorageZ};
}
