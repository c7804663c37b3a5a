// The yacht part catalogue: which game model goes into each place of the
// built yacht for the record's model, fittings, lighting and country. Every
// lookup reads the current yachtRecord itself; none keeps state. 0 means no
// part.
#pragma once

#include <cstdint>

#include "host/game_types.h"

constexpr int kHullSlotCount = 6;      // the despawn clears all six, whatever the model
constexpr int kFixtureCount = 3;
constexpr int kLightingCount = 8;
constexpr int kCountryCount = 46;
constexpr int32_t kDefaultCountry = 1;  // United States of America

constexpr Hash kHullModel = 0x4FCAD2E0;         // the hull the map section places
constexpr Hash kJacuzziPartModel = 0x98B5E3D4;  // PISCES and AQUARIUS only
constexpr Hash kFixturePartModel = 0x49566DB0;

// Hull part of a slot 0..5 for the current model; slot above 5 or model
// outside 0..2: 0.
Hash HullPartModel(uint32_t slot);
// Hull parts the current model builds (its leading non-zero slots): ORION 2,
// PISCES 3, AQUARIUS 6, any other model 0.
int32_t HullPartCount();
// Offset from the yacht root and heading of fixture 0..2 for the current
// model. Index or model out of range: writes nothing.
void FixturePlacement(int32_t index, float& x, float& y, float& z, float& heading);
// Lighting part for the current lighting (0..7) and model; otherwise 0.
Hash LightingModel();
// Fittings part for the current fittings (0 Chrome, 1 Gold) and model; otherwise 0.
Hash FittingsPartModel();
// Trim parts: chrome for fittings 0, gold for any other value.
Hash TrimPartModel();

// Flag object and flag texture for the current country. A country outside
// 0..45 (only an edited save file holds one) flies the default country's
// flag, so the spawn always has a real model to load.
Hash FlagModel();
const char* FlagTextureName();  // "FLAG_CNTRY_<country>", constant text
// The flag menu's label of row `country`; outside 0..45 the default's label.
const char* CountryLabel(int32_t country);
