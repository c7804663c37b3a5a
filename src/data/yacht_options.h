// The options a yacht is bought with: for each of the twelve option menus the
// rows it offers (label, the value written into the record, base price), and
// the dearest yacht they add up to. Base prices are whole hundreds, so a
// price scaled by the price setting is exact; the price setting's cap is
// derived from kLargestPricesSum, so a dearer row raises it by itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/vehicle_offers.h"

struct OptionRow {
    const char* label;
    uint32_t value;                   // written into the menu's value field (model hashes for vehicles)
    int32_t basePrice;
    bool dropsSecondChopper = false;  // the ORION has no pad for a second helicopter
};

inline constexpr OptionRow kModelOptions[] = {
    {"ORION", 0, 6000000, true},
    {"PISCES", 1, 7000000},
    {"AQUARIUS", 2, 8000000},
};
// The model a first visit to the shop shows.
inline constexpr const OptionRow& kOrionOption = kModelOptions[0];

inline constexpr OptionRow kFittingsOptions[] = {
    {"Chrome", 0, 0},
    {"Gold", 1, 750000},
};

// The values are not in row order.
inline constexpr OptionRow kLightingOptions[] = {
    {"Presidential Green", 3, 0},  {"Presidential Blue", 1, 315000}, {"Presidential Rose", 2, 330000},
    {"Presidential Gold", 0, 350000}, {"Vivacious Green", 7, 500000}, {"Vivacious Blue", 5, 525000},
    {"Vivacious Rose", 6, 500000},  {"Vivacious Gold", 4, 600000},
};

// The values are not in row order.
inline constexpr OptionRow kColorOptions[] = {
    {"Pacific", 0, 0},          {"Nautical", 2, 135000},  {"Mariner", 10, 170000},   {"Merchant", 14, 195000},
    {"Pristine", 13, 220000},   {"Azure", 1, 300000},     {"Uniform", 6, 315000},    {"Ruby", 11, 340000},
    {"Mediterranean", 8, 365000}, {"Vintage", 12, 425000}, {"Continental", 3, 450000}, {"Battleship", 4, 475000},
    {"Command", 9, 495000},     {"Classico", 7, 620000},  {"Intrepid", 5, 635000},   {"Voyager", 15, 650000},
};

// A jet-ski is present (1) or not (0); it has no model choice.
inline constexpr OptionRow kSeasharkOptions[] = {
    {"None", 0, 0},
    {"Seashark", 1, 17000},
};

// The helicopters and boats are the vehicle offers, which the save-file load
// checks a stored model against.
template <size_t N>
struct OptionRows {
    OptionRow rows[N];
};
template <size_t N>
constexpr OptionRows<N> RowsOf(const VehicleOffer (&offers)[N]) {
    OptionRows<N> rows{};
    for (size_t i = 0; i < N; ++i) rows.rows[i] = OptionRow{offers[i].label, offers[i].model, offers[i].basePrice};
    return rows;
}
inline constexpr OptionRows<sizeof kHelicopterOffers / sizeof kHelicopterOffers[0]> kHelicopterRows =
    RowsOf(kHelicopterOffers);
inline constexpr OptionRows<sizeof kBoatOffers / sizeof kBoatOffers[0]> kBoatRows = RowsOf(kBoatOffers);
inline constexpr const auto& kHelicopterOptions = kHelicopterRows.rows;
inline constexpr const auto& kBoatOptions = kBoatRows.rows;

template <size_t N>
constexpr int64_t LargestBasePrice(const OptionRow (&options)[N]) {
    int64_t largest = 0;
    for (const OptionRow& option : options)
        if (option.basePrice > largest) largest = option.basePrice;
    return largest;
}

// The dearest yacht: the dearest row of each of the twelve menus (two
// helicopters, two boats, four jet-skis).
inline constexpr int64_t kLargestPricesSum =
    LargestBasePrice(kModelOptions) + LargestBasePrice(kFittingsOptions) + LargestBasePrice(kLightingOptions) +
    LargestBasePrice(kColorOptions) + 2 * LargestBasePrice(kHelicopterOptions) + 2 * LargestBasePrice(kBoatOptions) +
    4 * LargestBasePrice(kSeasharkOptions);
static_assert(kLargestPricesSum <= INT32_MAX, "the dearest yacht must fit the record's 32-bit total");

template <size_t N>
constexpr bool WholeHundreds(const OptionRow (&options)[N]) {
    for (const OptionRow& option : options)
        if (option.basePrice % 100 != 0) return false;
    return true;
}
static_assert(WholeHundreds(kModelOptions) && WholeHundreds(kFittingsOptions) && WholeHundreds(kLightingOptions) &&
                  WholeHundreds(kColorOptions) && WholeHundreds(kHelicopterOptions) && WholeHundreds(kBoatOptions) &&
                  WholeHundreds(kSeasharkOptions),
              "the scaled price must divide exactly");
