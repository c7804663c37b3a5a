// The vehicles the yacht can carry, as the helicopter and boat menus offer
// them: one table each, read by the menus (labels, models, base prices) and
// by the save-file load, which keeps only a model these tables hold. A model
// added here must also have a row in the vehicle colour table or keep the
// game's colours (data/vehicle_colours.cpp).
#pragma once

#include <cstdint>

#include "host/game_types.h"

struct VehicleOffer {
    const char* label;
    Hash model;         // 0: "None"
    int32_t basePrice;  // whole hundreds, scaled by the price setting
};

inline constexpr VehicleOffer kHelicopterOffers[] = {
    {"None", 0, 0},
    {"Maverick", 0x9D0450CA, 780000},
    {"Frogger", 0x2C634FBD, 1300000},
    {"Swift", 0xEBC24DF2, 1500000},
    {"Swift Deluxe", 0x4019CB4C, 5150000},
    {"Super Volito", 0x2A54C47D, 2113000},
    {"Super Volito Carbon", 0x9C5E5644, 3330000},
    {"Buzzard", 0x2F03547B, 1750000},
    {"Valkyrie", 0xA09E15FD, 2850000},
    {"Savage", 0xFB133A17, 1950000},
};

inline constexpr VehicleOffer kBoatOffers[] = {
    {"None", 0, 0},
    {"Tropic", 0x56590FE9, 22000},
    {"Suntrap", 0xEF2295C9, 25000},
    {"Dinghy", 0x33B47F96, 125000},
    {"Squalo", 0x17DF5EC2, 200000},
    {"Jetmax", 0x33581161, 300000},
    {"Speeder", 0x1A144F2A, 325000},
    {"Marquis", 0xC1CE1183, 415000},
    {"Toro", 0x362CAC6D, 1750000},
};

// Whether a record's vehicle field holds what its menu can store: a model of
// the table (or 0, none) for the helicopters and boats, 0 or 1 for a jet-ski.
bool IsOfferedHelicopter(int32_t field);
bool IsOfferedBoat(int32_t field);
bool IsJetSkiChoice(int32_t field);
