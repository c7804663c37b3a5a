// The vehicle colour table: for each vehicle model the yacht can carry and
// each yacht colour, the six game colour indices that paint the vehicle to
// match. LookUpVehicleColours owns and writes the outputs below; the vehicle
// spawn reads them right after each lookup.
#pragma once

#include <cstdint>

#include "host/game_types.h"

constexpr int kVehicleColourCount = 6;

extern uint8_t vehicleColoursFound;  // start 0; 1 when the last lookup knew the model
extern int32_t vehicleColour1;       // start 0; with colour 2: body colours
extern int32_t vehicleColour2;       // start 0
extern int32_t vehicleColour3;       // start 0; with colour 4: extra colours
extern int32_t vehicleColour4;       // start 0
extern int32_t vehicleColour5;       // start 0
extern int32_t vehicleColour6;       // start 0

// Reads yachtRecord.color. An unknown model leaves the six colours as they
// were (found 0); a known model with a color outside 0..15 gives six zeros.
void LookUpVehicleColours(Hash model);
