// The yacht record: everything remembered about the player's yacht between
// runs of the game, and the two operations that move it to and from the save
// file "Brinecrest/Brinecrest.sav". Menus edit the record in memory only; the
// purchase, the sale and a relocation save it, and reloading it drops any
// change that was not paid for.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "data/anchorages.h"
#include "data/part_catalogue.h"
#include "data/yacht_options.h"

constexpr int kYachtNameCapacity = 255;  // at most 254 characters come back from the file

struct YachtRecord {
    // [misc]
    int32_t owned = 0;        // M1: exactly 1 means owned
    int32_t amountPaid = 0;   // M2: sum of the twelve prices at the last payment
    // [yachtdata]
    int32_t model = 0;        // YD1: 0 ORION, 1 PISCES, 2 AQUARIUS
    int32_t fittings = 0;     // YD2: 0 Chrome, 1 Gold
    int32_t lighting = 3;     // YD3: 0..7
    int32_t color = 0;        // YD4: 0..15
    int32_t country = kDefaultCountry;  // YD5: 0..45
    char yachtName[kYachtNameCapacity] = "Yacht Name";  // YD6
    int32_t anchorage = kDefaultAnchorage;  // YD7: 1..36
    // [vehicledata]: model hashes (0 = none), jet-skis 1 = present
    int32_t chopper1 = 0;     // VD1
    int32_t chopper2 = 0;     // VD2
    int32_t boat1 = 0;        // VD3
    int32_t boat2 = 0;        // VD4
    int32_t seashark1 = 0;    // VD5
    int32_t seashark2 = 0;    // VD6
    int32_t seashark3 = 0;    // VD7
    int32_t seashark4 = 0;    // VD8
    // [pricedata]
    int32_t priceModel = 0;       // PD1
    int32_t priceFittings = 0;    // PD2
    int32_t priceLighting = 0;    // PD3
    int32_t priceColor = 0;       // PD4
    int32_t priceChopper1 = 0;    // PD5
    int32_t priceChopper2 = 0;    // PD6
    int32_t priceBoat1 = 0;       // PD7
    int32_t priceBoat2 = 0;       // PD8
    int32_t priceSeashark1 = 0;   // PD9
    int32_t priceSeashark2 = 0;   // PD10
    int32_t priceSeashark3 = 0;   // PD11
    int32_t priceSeashark4 = 0;   // PD12
};

extern YachtRecord yachtRecord;  // the one record; starts at the load defaults

// The save file's keys in file order. The one text field, the name, has no
// integer field. A value outside lowest..highest is none the script knows
// (a yacht of parts the catalogue does not have, an ownership neither yes nor
// no): the default stands in for it. The anchorage keeps its value, which
// applies nothing, so the yacht stands where the anchorage state has it.
struct SaveKey {
    const char* section;
    const char* key;
    int32_t YachtRecord::*field;  // nullptr: yachtName
    int32_t defaultValue;
    int32_t lowest;
    int32_t highest;
};

inline constexpr int32_t kAnyValue = INT32_MIN;
inline constexpr int32_t kAllValues = INT32_MAX;
// The last row of a menu's table: the highest value a record may hold for it.
template <typename Row, size_t N>
constexpr int32_t LastRowOf(const Row (&)[N]) {
    return static_cast<int32_t>(N) - 1;
}

inline constexpr SaveKey kSaveKeys[] = {
    // section, key, field, default, lowest, highest
    {"misc", "M1", &YachtRecord::owned, 0, 0, 1},
    {"misc", "M2", &YachtRecord::amountPaid, 0, kAnyValue, kAllValues},
    {"yachtdata", "YD1", &YachtRecord::model, 0, 0, LastRowOf(kModelOptions)},
    {"yachtdata", "YD2", &YachtRecord::fittings, 0, 0, LastRowOf(kFittingsOptions)},
    {"yachtdata", "YD3", &YachtRecord::lighting, 3, 0, kLightingCount - 1},
    {"yachtdata", "YD4", &YachtRecord::color, 0, 0, LastRowOf(kColorOptions)},
    {"yachtdata", "YD5", &YachtRecord::country, kDefaultCountry, 0, kCountryCount - 1},
    {"yachtdata", "YD6", nullptr, 0, kAnyValue, kAllValues},
    {"yachtdata", "YD7", &YachtRecord::anchorage, kDefaultAnchorage, 1, kAnchorageCount},
    {"vehicledata", "VD1", &YachtRecord::chopper1, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD2", &YachtRecord::chopper2, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD3", &YachtRecord::boat1, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD4", &YachtRecord::boat2, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD5", &YachtRecord::seashark1, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD6", &YachtRecord::seashark2, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD7", &YachtRecord::seashark3, 0, kAnyValue, kAllValues},
    {"vehicledata", "VD8", &YachtRecord::seashark4, 0, kAnyValue, kAllValues},
    {"pricedata", "PD1", &YachtRecord::priceModel, 0, kAnyValue, kAllValues},
    {"pricedata", "PD2", &YachtRecord::priceFittings, 0, kAnyValue, kAllValues},
    {"pricedata", "PD3", &YachtRecord::priceLighting, 0, kAnyValue, kAllValues},
    {"pricedata", "PD4", &YachtRecord::priceColor, 0, kAnyValue, kAllValues},
    {"pricedata", "PD5", &YachtRecord::priceChopper1, 0, kAnyValue, kAllValues},
    {"pricedata", "PD6", &YachtRecord::priceChopper2, 0, kAnyValue, kAllValues},
    {"pricedata", "PD7", &YachtRecord::priceBoat1, 0, kAnyValue, kAllValues},
    {"pricedata", "PD8", &YachtRecord::priceBoat2, 0, kAnyValue, kAllValues},
    {"pricedata", "PD9", &YachtRecord::priceSeashark1, 0, kAnyValue, kAllValues},
    {"pricedata", "PD10", &YachtRecord::priceSeashark2, 0, kAnyValue, kAllValues},
    {"pricedata", "PD11", &YachtRecord::priceSeashark3, 0, kAnyValue, kAllValues},
    {"pricedata", "PD12", &YachtRecord::priceSeashark4, 0, kAnyValue, kAllValues},
};
inline constexpr size_t kSaveKeyCount = sizeof kSaveKeys / sizeof kSaveKeys[0];
static_assert(kSaveKeyCount == 29, "the record has 29 fields");

// Relative to the game's current directory.
constexpr const char* kSaveFolder = "Brinecrest";
constexpr const char* kSaveFilePath = "Brinecrest/Brinecrest.sav";

// Every field from the file (defaults when missing; a value outside its range,
// and a vehicle its menu cannot store, read as the default), then
// ApplyAnchorage. Writes nothing to the log: a modification reloads the
// record twice.
void LoadYachtRecord();
// The same, at the script's start, with the log told what the file held: not
// found, no record in it, the yacht owned, and each value not taken.
void LoadYachtRecordAtStart();
// All 29 keys, every time. False when the file could not be written (a
// folder the player may not write to): the file then keeps what it held.
bool SaveYachtRecord();
// The record saved as it will stand once the yacht is moored at `anchorage`,
// while the world (and so the record in memory) still has it where it is.
bool SaveYachtRecordAt(int32_t anchorage);
