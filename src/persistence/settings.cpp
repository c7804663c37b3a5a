// The price setting: owns `priceMultiplier`, read from the settings file at
// script start and never written back.
#include "persistence/settings.h"

#include "persistence/ini_file.h"

int32_t priceMultiplier = kMinPriceMultiplier;

void LoadPriceSetting() {
    IniDocument file;
    IniLoad(kSettingsFilePath, file);
    int32_t value = IniGetInt(file, "General", "pricemult", 0);
    if (value < kMinPriceMultiplier) value = kMinPriceMultiplier;
    if (value > kMaxPriceMultiplier) value = kMaxPriceMultiplier;
    priceMultiplier = value;
}

int32_t PriceFor(int32_t basePrice) {
    // In 64 bits the product cannot overflow; within the multiplier's range
    // the quotient fits in 32 bits.
    return static_cast<int32_t>(static_cast<int64_t>(priceMultiplier) * basePrice / 100);
}
