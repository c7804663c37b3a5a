// The settings file "Brinecrest/Brinecrest.ini", read once at script start
// in one pass over the file: the price setting ([General] pricemult), the
// percentage of the base prices that every price charges, with the one price
// computation every menu uses; and the keys and game controls of the menu
// buttons and the context key ([Keys]). Values are read as the game's
// profile functions read them (GetPrivateProfileIntA for pricemult: its
// leading number, whatever follows).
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

extern int32_t priceMultiplier;  // start: 10; after LoadSettings 10..kMaxPriceMultiplier

// Reads the file once and sets priceMultiplier and the key bindings; the log
// tells whether it was read, the prices, and each value not taken as written.
void LoadSettings();
// The same read, setting only priceMultiplier: pricemult (missing: 0), then
// raised to 10 / capped.
void LoadPriceSetting();

// priceMultiplier x basePrice / 100, truncated toward zero; exact for every
// multiplier LoadSettings allows.
int32_t PriceFor(int32_t basePrice);

// ---- keys ----------------------------------------------------------------------
// Each key is a key name or virtual-key number (data/key_names.h), each
// control a game control number 0..kLastGameControl of group 2; "None" (any
// case) sets no key or no control. A ';' in a value starts a comment, as on
// a line of its own. A value that is missing, empty or names nothing keeps
// its default, so a file without [Keys] keeps every default.
// Every button keeps a key of its own: a key that a button before it in the
// menu loop's order (select, back, up, down) already has would never act for
// it and is left out. A button left without a key takes its default keys; if
// those are taken too, all four buttons take their defaults. A control taken
// so goes back to its default, or to none if that is taken too. The log names
// each key and control left out. The context key cannot be "None": it keeps E.

constexpr const char* kKeysSection = "Keys";
// Read into this many characters: a value that fills them without a ';' is
// too long to name a key (cut short, it might name another).
constexpr size_t kKeyValueSize = 64;

struct ButtonSettingNames {
    const char* firstKey;
    const char* secondKey;
    const char* control;
    const char* button;  // as the log names the button
};

constexpr ButtonSettingNames kMenuButtonSettingNames[kMenuButtonCount] = {
    {"SelectKey1", "SelectKey2", "SelectControl", "select"},
    {"BackKey1", "BackKey2", "BackControl", "back"},
    {"UpKey1", "UpKey2", "UpControl", "up"},
    {"DownKey1", "DownKey2", "DownControl", "down"},
};
constexpr const char* kContextKeySettingName = "ContextKey";
constexpr const char* kContextControlSettingName = "ContextControl";

// The same read, setting only menuButtonBindings, contextKey and contextControl.
void LoadKeySettings();
