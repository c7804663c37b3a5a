// The settings file: owns `priceMultiplier`; sets the key bindings that the
// key state holds. Read at script start and never written back.
//
// Index: price setting | keys as written | keys every button can reach
#include "persistence/settings.h"

#include <cstring>

#include "data/key_names.h"
#include "persistence/ini_file.h"

// ---- price setting -------------------------------------------------------------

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

// ---- keys as written -----------------------------------------------------------

namespace {

enum class Written { kNothing, kNone, kValue };  // kNothing: keep the default

struct WrittenValue {
    Written what;
    uint32_t value;
};

// The value's text, or false when it is too long to name anything.
bool ReadKeysValue(const IniDocument& file, const char* name, char (&text)[kKeyValueSize]) {
    IniGetString(file, kKeysSection, name, "", text, sizeof text);
    return std::strlen(text) + 1 < sizeof text;
}

WrittenValue ReadKey(const IniDocument& file, const char* name) {
    char text[kKeyValueSize];
    if (!ReadKeysValue(file, name, text)) return {Written::kNothing, 0};
    if (SameName(text, "None")) return {Written::kNone, 0};
    const uint32_t key = KeyCodeFromName(text);
    return {key == kNoKey ? Written::kNothing : Written::kValue, key};
}

WrittenValue ReadControl(const IniDocument& file, const char* name) {
    char text[kKeyValueSize];
    if (!ReadKeysValue(file, name, text)) return {Written::kNothing, 0};
    if (SameName(text, "None")) return {Written::kNone, 0};
    uint32_t control = 0;
    if (!ParseSettingNumber(text, static_cast<uint32_t>(kLastGameControl), &control)) return {Written::kNothing, 0};
    return {Written::kValue, control};
}

uint32_t KeyOr(const WrittenValue& written, uint32_t defaultKey) {
    if (written.what == Written::kNothing) return defaultKey;
    return written.what == Written::kNone ? kNoKey : written.value;
}

int32_t ControlOr(const WrittenValue& written, int32_t defaultControl) {
    if (written.what == Written::kNothing) return defaultControl;
    return written.what == Written::kNone ? kNoControl : static_cast<int32_t>(written.value);
}

// ---- keys every button can reach ------------------------------------------------

bool KeyTaken(const ButtonBinding* before, int count, uint32_t key) {
    for (int i = 0; i < count; ++i)
        if (key == before[i].firstKey || key == before[i].secondKey) return true;
    return false;
}

bool ControlTaken(const ButtonBinding* before, int count, int32_t control) {
    for (int i = 0; i < count; ++i)
        if (control == before[i].control) return true;
    return false;
}

// Leaves out the keys that a button before it already has (the menu loop
// would act on that one) and a repeated key; true when a key is left.
bool KeepOwnKeys(ButtonBinding& button, const ButtonBinding* before, int count) {
    if (button.firstKey != kNoKey && KeyTaken(before, count, button.firstKey)) button.firstKey = kNoKey;
    if (button.secondKey != kNoKey &&
        (button.secondKey == button.firstKey || KeyTaken(before, count, button.secondKey)))
        button.secondKey = kNoKey;
    return button.firstKey != kNoKey || button.secondKey != kNoKey;
}

// The buttons in priority order, each with a key of its own.
void ReachableButtons(const ButtonBinding (&chosen)[kMenuButtonCount], ButtonBinding (&out)[kMenuButtonCount]) {
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ButtonBinding& defaults = kDefaultMenuButtons[i];
        ButtonBinding button = chosen[i];
        if (!KeepOwnKeys(button, out, i)) {
            button.firstKey = defaults.firstKey;
            button.secondKey = defaults.secondKey;
            if (!KeepOwnKeys(button, out, i)) {
                // Only the player's keys of the buttons before can take the
                // defaults; the defaults together leave no button out.
                for (int j = 0; j < kMenuButtonCount; ++j) out[j] = kDefaultMenuButtons[j];
                return;
            }
        }
        if (button.control != kNoControl && ControlTaken(out, i, button.control))
            button.control = ControlTaken(out, i, defaults.control) ? kNoControl : defaults.control;
        out[i] = button;
    }
}

}  // namespace

void LoadKeySettings() {
    IniDocument file;
    IniLoad(kSettingsFilePath, file);

    ButtonBinding chosen[kMenuButtonCount];
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ButtonSettingNames& names = kMenuButtonSettingNames[i];
        const ButtonBinding& defaults = kDefaultMenuButtons[i];
        chosen[i] = {KeyOr(ReadKey(file, names.firstKey), defaults.firstKey),
                     KeyOr(ReadKey(file, names.secondKey), defaults.secondKey),
                     ControlOr(ReadControl(file, names.control), defaults.control)};
    }
    ReachableButtons(chosen, menuButtonBindings);

    // The prompts have no other key: "None" keeps E.
    const uint32_t key = KeyOr(ReadKey(file, kContextKeySettingName), kDefaultContextKey);
    contextKey = key == kNoKey ? kDefaultContextKey : key;
    contextControl = ControlOr(ReadControl(file, kContextControlSettingName), kDefaultContextControl);
}
