// The vehicle colour table: for each vehicle model the yacht can carry and
// each yacht colour, the six game colour indices that paint the vehicle to
// match.
#pragma once

#include <cstdint>

#include "host/game_types.h"

constexpr int kVehicleColourCount = 6;

struct VehicleColours {
    int32_t colour[kVehicleColourCount];  // colours 1 .. 6: body 1 and 2, extra 3 and 4, then 5 and 6
};

// The colours of a vehicle model for a yacht colour. An unknown model gives
// false and leaves `colours` as it was; a known model with a color outside
// 0..15 gives six zeros.
bool LookUpVehicleColours(Hash model, int32_t color, VehicleColours& colours);
