// The 36 sea anchorages and the current anchorage state. ApplyAnchorage is
// the only writer of the state (docking also moves anchorPosition).
#pragma once

#include <cstdint>

#include "host/game_types.h"

struct Anchorage {
    int32_t index;               // 1..36
    const char* areaLabel;       // shown by the location menu
    const char* exteriorIpl;     // map section with the yacht's exterior
    const char* interiorIpl;     // always exteriorIpl + "_int"
    float x;
    float y;
};

constexpr int kAnchorageCount = 36;
constexpr int32_t kDefaultAnchorage = 12;  // the showroom's, and where a record without one stands
constexpr float kAnchorageZ = 5.42f;

extern Vector3 anchorPosition;     // start: anchorage 12, so a bad stored index still leaves a place
extern const char* yachtIpl;       // start: anchorage 12's exterior
extern const char* interiorIpl;    // start: anchorage 12's interior

// Callers pass 1..36; any other index reads anchorage 12's row, never past the table.
const Anchorage& AnchorageRow(int32_t index);
void ApplyAnchorage(int32_t index);            // outside 1..36: nothing changes
void ResetAnchorage();                         // the state to its start values, at each start of the script
Vector3 AnchoragePosition(int32_t index);      // (X, Y, 5.42) of the row; changes nothing
