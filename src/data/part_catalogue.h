// The yacht part catalogue: which game model goes into each place of the
// built yacht for a model, fittings, lighting and country. Every lookup takes
// what it looks up (the record's fields, as the builder passes them) and
// keeps no state. 0 means no part.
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

// Model: 0 ORION, 1 PISCES, 2 AQUARIUS.
// Hull part of a slot 0..5 for the model; slot above 5 or model outside 0..2: 0.
Hash HullPartModel(int32_t model, uint32_t slot);
// Hull parts the model builds (its leading non-zero slots): ORION 2, PISCES 3,
// AQUARIUS 6, any other model 0.
int32_t HullPartCount(int32_t model);
// Offset from the yacht root and heading of fixture 0..2 for the model. Index
// or model out of range: writes nothing.
void FixturePlacement(int32_t model, int32_t index, float& x, float& y, float& z, float& heading);
// Lighting part for a lighting (0..7) and the model; otherwise 0.
Hash LightingModel(int32_t model, int32_t lighting);
// Fittings part for fittings (0 Chrome, 1 Gold) and the model; otherwise 0.
Hash FittingsPartModel(int32_t model, int32_t fittings);
// Trim parts: chrome for fittings 0, gold for any other value.
Hash TrimPartModel(int32_t fittings);

// Flag object and flag texture for a country. A country outside 0..45 (only
// an edited save file holds one) flies the default country's flag, so the
// spawn always has a real model to load.
Hash FlagModel(int32_t country);
const char* FlagTextureName(int32_t country);  // "FLAG_CNTRY_<country>", constant text
// The flag menu's label of row `country`; outside 0..45 the default's label.
const char* CountryLabel(int32_t country);
