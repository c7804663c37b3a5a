// The settings file: owns `priceMultiplier`; sets the key bindings that the
// key state holds. Read at script start, every value in one pass over the
// file, and never written back. The player's log tells whether the file was
// read, the prices it gives, each value not taken as written with what was
// used in its place, and each key or control left out because another button
// has it.
//
// Index: the file in one pass | price setting | keys as written |
//        keys every button can reach | loading
#include "persistence/settings.h"

#include <cstdio>
#include <cstring>

#include "data/key_names.h"
#include "persistence/event_log.h"
#include "persistence/ini_file.h"

int32_t priceMultiplier = kMinPriceMultiplier;

namespace {

// ---- the file in one pass --------------------------------------------------------

constexpr const char* kGeneralSection = "General";
constexpr const char* kPriceSettingName = "pricemult";

// The [Keys] values in this order: each button's first key, second key and
// control, then the context key and control.
constexpr int kKeySettingCount = 3 * kMenuButtonCount + 2;
constexpr int kContextKeySlot = 3 * kMenuButtonCount;
constexpr int kContextControlSlot = kContextKeySlot + 1;

// What the file holds, as the profile functions give it.
struct SettingsValues {
    bool read;                  // the file was there
    int32_t pricemult;          // GetPrivateProfileIntA's answer, 0 when missing
    char pricemultText[32];     // the same value as text, for the log
    char keys[kKeySettingCount][kKeyValueSize];
};

const char* KeySettingName(int slot) {
    if (slot == kContextKeySlot) return kContextKeySettingName;
    if (slot == kContextControlSlot) return kContextControlSettingName;
    const ButtonSettingNames& names = kMenuButtonSettingNames[slot / 3];
    return slot % 3 == 0 ? names.firstKey : slot % 3 == 1 ? names.secondKey : names.control;
}

// Searching the file from its top for each of the 16 values cost most of
// the start-up frame.
void ReadSettingsFile(SettingsValues& values) {
    IniDocument file;
    values.read = IniLoad(kSettingsFilePath, file);
    IniRead reads[2 + kKeySettingCount];
    reads[0] = {kGeneralSection, kPriceSettingName, &values.pricemult, 0, nullptr, 0, nullptr};
    reads[1] = {kGeneralSection, kPriceSettingName, nullptr, 0, values.pricemultText, sizeof values.pricemultText, ""};
    for (int slot = 0; slot < kKeySettingCount; ++slot)
        reads[2 + slot] = {kKeysSection, KeySettingName(slot), nullptr, 0, values.keys[slot], kKeyValueSize, ""};
    IniReadAll(file, reads, 2 + kKeySettingCount);
}

// A text cut short where it was read is shown so.
const char* CutShort(const char* text, size_t readSize) { return std::strlen(text) + 1 < readSize ? "" : "..."; }

// ---- price setting -------------------------------------------------------------

void ApplyPriceSetting(const SettingsValues& values) {
    int32_t value = values.pricemult;
    if (value < kMinPriceMultiplier) value = kMinPriceMultiplier;
    if (value > kMaxPriceMultiplier) value = kMaxPriceMultiplier;
    priceMultiplier = value;

    if (!values.read) {
        LogEvent("Settings: %s not found; every setting at its default, prices at %d%% of the base prices",
                 kSettingsFilePath, value);
        return;
    }
    LogEvent("Settings: %s read; prices at %d%% of the base prices", kSettingsFilePath, value);
    const char* text = values.pricemultText;
    const char* more = CutShort(text, sizeof values.pricemultText);
    if (text[0] == '\0') {
        LogEvent("Settings: [General] %s is missing; prices at %d%%", kPriceSettingName, value);
        return;
    }
    const bool outside = value != values.pricemult;
    char range[40] = "";
    if (outside) std::snprintf(range, sizeof range, ", outside %d..%d", kMinPriceMultiplier, kMaxPriceMultiplier);
    IniNumberForm form = IniNumberForm::kWhole;
    IniParseInt(text, &form);
    switch (form) {
        case IniNumberForm::kWhole:
            if (outside)
                LogEvent("Settings: [General] %s=%s%s is outside %d..%d; prices at %d%%", kPriceSettingName, text, more,
                         kMinPriceMultiplier, kMaxPriceMultiplier, value);
            break;
        case IniNumberForm::kLeading:
            LogEvent("Settings: [General] %s=%s%s is read as %d, the number it starts with (the rest is ignored, as "
                     "Windows reads numbers in INI files)%s; prices at %d%%",
                     kPriceSettingName, text, more, values.pricemult, range, value);
            break;
        case IniNumberForm::kNoDigit:
            LogEvent("Settings: [General] %s=%s%s holds no number and is read as %d, as Windows reads numbers in INI "
                     "files; prices at %d%%",
                     kPriceSettingName, text, more, values.pricemult, value);
            break;
    }
}

// ---- keys as written -----------------------------------------------------------

// kNothing: keep the default; kNotUnderstood: keep it and tell the log.
enum class Written { kNothing, kNotUnderstood, kNone, kValue };

struct WrittenValue {
    Written what;
    uint32_t value;
};

// The value up to a ';' that starts a comment, without the blanks before it;
// false when it fills what was read with no ';', too long to name anything.
bool WithoutComment(const char* written, char (&text)[kKeyValueSize]) {
    const char* comment = std::strchr(written, ';');
    size_t size = comment ? static_cast<size_t>(comment - written) : std::strlen(written);
    while (size > 0 && (written[size - 1] == ' ' || written[size - 1] == '\t')) --size;
    std::memcpy(text, written, size);
    text[size] = '\0';
    return comment || CutShort(written, kKeyValueSize)[0] == '\0';
}

// The default is told as the file would name it: a key by its virtual-key
// number (what the player could write back), a control by its number.
WrittenValue NotUnderstood(const char* name, const char* written, const char* expected, const char* defaultText) {
    LogEvent("Settings: [Keys] %s=%s%s not understood (%s); the default %s is used", name, written,
             CutShort(written, kKeyValueSize), expected, defaultText);
    return {Written::kNotUnderstood, 0};
}

WrittenValue ReadKey(const SettingsValues& values, int slot, uint32_t defaultKey) {
    const char* written = values.keys[slot];
    char text[kKeyValueSize];
    const bool whole = WithoutComment(written, text);
    if (text[0] == '\0') return {Written::kNothing, 0};
    if (whole && SameName(text, "None")) return {Written::kNone, 0};
    const uint32_t key = whole ? KeyCodeFromName(text) : kNoKey;
    if (key == kNoKey) {
        char defaultText[16] = "None";
        if (defaultKey != kNoKey) std::snprintf(defaultText, sizeof defaultText, "0x%02X", defaultKey);
        return NotUnderstood(KeySettingName(slot), written, "a key name or number", defaultText);
    }
    return {Written::kValue, key};
}

WrittenValue ReadControl(const SettingsValues& values, int slot, int32_t defaultControl) {
    const char* written = values.keys[slot];
    char text[kKeyValueSize];
    const bool whole = WithoutComment(written, text);
    if (text[0] == '\0') return {Written::kNothing, 0};
    if (whole && SameName(text, "None")) return {Written::kNone, 0};
    uint32_t control = 0;
    if (!whole || !ParseSettingNumber(text, static_cast<uint32_t>(kLastGameControl), &control)) {
        char defaultText[16] = "None";
        if (defaultControl != kNoControl) std::snprintf(defaultText, sizeof defaultText, "%d", defaultControl);
        return NotUnderstood(KeySettingName(slot), written, "a game control number or None", defaultText);
    }
    return {Written::kValue, control};
}

uint32_t KeyOr(const WrittenValue& written, uint32_t defaultKey) {
    if (written.what == Written::kNothing || written.what == Written::kNotUnderstood) return defaultKey;
    return written.what == Written::kNone ? kNoKey : written.value;
}

int32_t ControlOr(const WrittenValue& written, int32_t defaultControl) {
    if (written.what == Written::kNothing || written.what == Written::kNotUnderstood) return defaultControl;
    return written.what == Written::kNone ? kNoControl : static_cast<int32_t>(written.value);
}

// ---- keys every button can reach ------------------------------------------------

// The first of the buttons before that has the key, or -1.
int KeyHolder(const ButtonBinding* before, int count, uint32_t key) {
    for (int i = 0; i < count; ++i)
        if (key == before[i].firstKey || key == before[i].secondKey) return i;
    return -1;
}

int ControlHolder(const ButtonBinding* before, int count, int32_t control) {
    for (int i = 0; i < count; ++i)
        if (control == before[i].control) return i;
    return -1;
}

// Leaves out a key that a button before it already has; tells the log when asked.
void LeaveOutKeyHeld(uint32_t& key, const char* setting, const ButtonBinding* before, int count, bool tell) {
    if (key == kNoKey) return;
    const int holder = KeyHolder(before, count, key);
    if (holder < 0) return;
    if (tell) {
        char name[24];
        KeyDisplayName(key, name, sizeof name);
        LogEvent("Settings: [Keys] %s (%s) is left out: %s already has that key", setting, name,
                 kMenuButtonSettingNames[holder].button);
    }
    key = kNoKey;
}

// Leaves out the keys that a button before it already has (the menu loop
// would act on that one) and a repeated key; true when a key is left.
bool KeepOwnKeys(ButtonBinding& button, const ButtonSettingNames& names, const ButtonBinding* before, int count,
                 bool tell) {
    LeaveOutKeyHeld(button.firstKey, names.firstKey, before, count, tell);
    LeaveOutKeyHeld(button.secondKey, names.secondKey, before, count, tell);
    if (button.secondKey == button.firstKey) button.secondKey = kNoKey;
    return button.firstKey != kNoKey || button.secondKey != kNoKey;
}

// The buttons in priority order, each with a key of its own.
void ReachableButtons(const ButtonBinding (&chosen)[kMenuButtonCount], ButtonBinding (&out)[kMenuButtonCount]) {
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ButtonBinding& defaults = kDefaultMenuButtons[i];
        const ButtonSettingNames& names = kMenuButtonSettingNames[i];
        ButtonBinding button = chosen[i];
        if (!KeepOwnKeys(button, names, out, i, true)) {
            button.firstKey = defaults.firstKey;
            button.secondKey = defaults.secondKey;
            if (!KeepOwnKeys(button, names, out, i, false)) {
                // Only the player's keys of the buttons before can take the
                // defaults; the defaults together leave no button out.
                LogEvent("Settings: [Keys] %s has no key of its own left and the buttons before it have its "
                         "default keys: every menu button takes its default keys and control",
                         names.button);
                for (int j = 0; j < kMenuButtonCount; ++j) out[j] = kDefaultMenuButtons[j];
                return;
            }
            char first[24] = "";
            char second[24] = "";
            if (button.firstKey != kNoKey) KeyDisplayName(button.firstKey, first, sizeof first);
            if (button.secondKey != kNoKey) KeyDisplayName(button.secondKey, second, sizeof second);
            LogEvent("Settings: [Keys] %s has no key of its own left; it takes its default keys back: %s%s%s",
                     names.button, first, first[0] != '\0' && second[0] != '\0' ? " and " : "", second);
        }
        const int holder = button.control == kNoControl ? -1 : ControlHolder(out, i, button.control);
        if (holder >= 0) {
            const int32_t fallback = ControlHolder(out, i, defaults.control) >= 0 ? kNoControl : defaults.control;
            char instead[48];
            if (fallback == kNoControl) {
                std::snprintf(instead, sizeof instead, "%s has no control", names.button);
            } else {
                std::snprintf(instead, sizeof instead, "%s takes its default %d", names.button, fallback);
            }
            LogEvent("Settings: [Keys] %s (%d) is left out: %s already has that control; %s", names.control,
                     button.control, kMenuButtonSettingNames[holder].button, instead);
            button.control = fallback;
        }
        out[i] = button;
    }
}

void ApplyKeySettings(const SettingsValues& values) {
    ButtonBinding chosen[kMenuButtonCount];
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ButtonBinding& defaults = kDefaultMenuButtons[i];
        chosen[i] = {KeyOr(ReadKey(values, 3 * i, defaults.firstKey), defaults.firstKey),
                     KeyOr(ReadKey(values, 3 * i + 1, defaults.secondKey), defaults.secondKey),
                     ControlOr(ReadControl(values, 3 * i + 2, defaults.control), defaults.control)};
    }
    ReachableButtons(chosen, menuButtonBindings);

    // The prompts have no other key: "None" keeps E.
    const uint32_t key = KeyOr(ReadKey(values, kContextKeySlot, kDefaultContextKey), kDefaultContextKey);
    if (key == kNoKey)
        LogEvent("Settings: [Keys] %s=None: the prompts need a key; the default 0x%02X is used",
                 kContextKeySettingName, kDefaultContextKey);
    contextKey = key == kNoKey ? kDefaultContextKey : key;
    contextControl =
        ControlOr(ReadControl(values, kContextControlSlot, kDefaultContextControl), kDefaultContextControl);
}

}  // namespace

// ---- loading -------------------------------------------------------------------

void LoadSettings() {
    SettingsValues values;
    ReadSettingsFile(values);
    ApplyPriceSetting(values);
    ApplyKeySettings(values);
}

void LoadPriceSetting() {
    SettingsValues values;
    ReadSettingsFile(values);
    ApplyPriceSetting(values);
}

void LoadKeySettings() {
    SettingsValues values;
    ReadSettingsFile(values);
    ApplyKeySettings(values);
}

int32_t PriceFor(int32_t basePrice) {
    // In 64 bits the product cannot overflow; within the multiplier's range
    // the quotient fits in 32 bits.
    return static_cast<int32_t>(static_cast<int64_t>(priceMultiplier) * basePrice / 100);
}
