// The settings file "Brinecrest/Brinecrest.ini", read once at script start:
// the price setting ([General] pricemult), the percentage of the base prices
// that every price charges, with the one price computation every menu uses;
// and the keys and game controls of the menu buttons and the context key
// ([Keys]).
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/yacht_options.h"
#include "host/keyboard_state.h"

constexpr const char* kSettingsFilePath = "Brinecrest/Brinecrest.ini";

constexpr int32_t kMinPriceMultiplier = 10;

// The largest multiplier for which the dearest yacht's prices still fit in 32 bits,
// so the twelve price fields and their total stay exact.
constexpr int32_t kMaxPriceMultiplier = static_cast<int32_t>(INT32_MAX / (kLargestPricesSum / 100));

extern int32_t priceMultiplier;  // start: 10; after LoadPriceSetting 10..kMaxPriceMultiplier

void LoadPriceSetting();  // pricemult (missing: 0), then raised to 10 / capped

// priceMultiplier x basePrice / 100, truncated toward zero; exact for every
// multiplier LoadPriceSetting allows.
int32_t PriceFor(int32_t basePrice);

// ---- keys ----------------------------------------------------------------------
// Each key is a key name or virtual-key number (data/key_names.h), each
// control a game control number 0..kLastGameControl of group 2; "None" (any
// case) sets no key or no control. A value that is missing, empty or names
// nothing keeps its default, so a file without [Keys] keeps every default.
// Every button keeps a key of its own: a key that a button before it in the
// menu loop's order (select, back, up, down) already has would never act for
// it and is left out. A button left without a key takes its default keys; if
// those are taken too, all four buttons take their defaults. A control taken
// so goes back to its default, or to none if that is taken too. The context
// key cannot be "None": it keeps E.

constexpr const char* kKeysSection = "Keys";
// Read into this many characters: a value that fills them is too long to name
// a key (cut short, it might name another).
constexpr size_t kKeyValueSize = 64;

struct ButtonSettingNames {
    const char* firstKey;
    const char* secondKey;
    const char* control;
};

constexpr ButtonSettingNames kMenuButtonSettingNames[kMenuButtonCount] = {
    {"SelectKey1", "SelectKey2", "SelectControl"},
    {"BackKey1", "BackKey2", "BackControl"},
    {"UpKey1", "UpKey2", "UpControl"},
    {"DownKey1", "DownKey2", "DownControl"},
};
constexpr const char* kContextKeySettingName = "ContextKey";
constexpr const char* kContextControlSettingName = "ContextControl";

// Sets menuButtonBindings, contextKey and contextControl.
void LoadKeySettings();
