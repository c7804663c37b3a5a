// The price setting: the percentage of the base prices that every price
// charges, read once at script start from "Brinecrest/Brinecrest.ini"
// ([General] pricemult), and the one price computation every menu uses.
#pragma once

#include <cstdint>

constexpr const char* kSettingsFilePath = "Brinecrest/Brinecrest.ini";

constexpr int32_t kMinPriceMultiplier = 10;

// The sum of the twelve largest base prices a yacht can be bought with: the
// AQUARIUS 8,000,000, Gold fittings 750,000, the dearest lighting 600,000 and
// colour 650,000, two helicopters at 5,150,000, two boats at 1,750,000 and
// four jet-skis at 17,000. Anything that raises a price in the option price
// tables must raise this sum too, or a full purchase can overflow.
constexpr int32_t kLargestPricesSum = 8000000 + 750000 + 600000 + 650000 + 2 * 5150000 +
                                      2 * 1750000 + 4 * 17000;
static_assert(kLargestPricesSum % 100 == 0, "every base price is whole hundreds");

// The largest multiplier for which that sum of prices still fits in 32 bits,
// so the twelve price fields and their total stay exact.
constexpr int32_t kMaxPriceMultiplier = INT32_MAX / (kLargestPricesSum / 100);

extern int32_t priceMultiplier;  // start: 10; after LoadPriceSetting 10..kMaxPriceMultiplier

void LoadPriceSetting();  // pricemult (missing: 0), then raised to 10 / capped

// priceMultiplier x basePrice / 100, truncated toward zero; exact for every
// multiplier LoadPriceSetting allows.
int32_t PriceFor(int32_t basePrice);
