// Key names as a player writes them, looked up in a table of rows like the
// keyboard's legends. Anything added to the table must be a key whose
// keyboard messages the game passes on (a key-down message while held).
#include "data/key_names.h"

#include <cstdio>
#include <cstring>

namespace {

struct KeyNameRow {
    const char* name;
    uint32_t code;  // Win32 virtual-key code
};

constexpr KeyNameRow kKeyNames[] = {
    {"Backspace", 0x08}, {"Tab", 0x09},         {"Enter", 0x0D},      {"Return", 0x0D},
    {"Shift", 0x10},     {"Ctrl", 0x11},        {"Alt", 0x12},        {"Pause", 0x13},
    {"CapsLock", 0x14},  {"Escape", 0x1B},      {"Esc", 0x1B},        {"Space", 0x20},
    {"PageUp", 0x21},    {"PageDown", 0x22},    {"End", 0x23},        {"Home", 0x24},
    {"Left", 0x25},      {"Up", 0x26},          {"Right", 0x27},      {"Down", 0x28},
    {"Insert", 0x2D},    {"Delete", 0x2E},
    {"NumPadMultiply", 0x6A}, {"NumPadAdd", 0x6B},     {"NumPadSubtract", 0x6D},
    {"NumPadDecimal", 0x6E},  {"NumPadDivide", 0x6F},
    {"NumLock", 0x90},   {"ScrollLock", 0x91},
    // As the readme and the keys' legends write them ("Up arrow", "Num +").
    {"UpArrow", 0x26},   {"DownArrow", 0x28},   {"LeftArrow", 0x25},  {"RightArrow", 0x27},
    {"Num*", 0x6A},      {"Num+", 0x6B},        {"Num-", 0x6D},       {"Num.", 0x6E},
    {"Num/", 0x6F},
};

// Keys named by a word and a number: NumPad0..NumPad9 (also Num0..Num9, as
// the readme writes them), F1..F24. The first row of a key names it.
struct KeyFamilyRow {
    const char* prefix;
    uint32_t firstNumber;
    uint32_t lastNumber;
    uint32_t firstCode;  // the key of firstNumber; the others follow in order
};

constexpr KeyFamilyRow kKeyFamilies[] = {
    {"NumPad", 0, 9, 0x60},
    {"Num", 0, 9, 0x60},
    {"F", 1, 24, 0x70},
};

// Codes of 1..254 that never come as a held key in the game's keyboard
// messages: the mouse buttons, Print Screen (only its key-up arrives) and
// the left and right Shift, Ctrl and Alt (messages report them as Shift,
// Ctrl and Alt).
constexpr uint32_t kCodesNeverHeld[] = {0x01, 0x02, 0x04, 0x05, 0x06, 0x2C,
                                        0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

constexpr uint32_t kLastKeyCode = 254;

// Controls 0..86 by the names of the game's public control list
// (docs.fivem.net/docs/game-references/controls), in their order: row n is
// control n. Anything added here must keep that order.
constexpr const char* kControlInputNames[] = {
    "INPUT_NEXT_CAMERA", "INPUT_LOOK_LR", "INPUT_LOOK_UD", "INPUT_LOOK_UP_ONLY", "INPUT_LOOK_DOWN_ONLY",
    "INPUT_LOOK_LEFT_ONLY", "INPUT_LOOK_RIGHT_ONLY", "INPUT_CINEMATIC_SLOWMO", "INPUT_SCRIPTED_FLY_UD",
    "INPUT_SCRIPTED_FLY_LR", "INPUT_SCRIPTED_FLY_ZUP", "INPUT_SCRIPTED_FLY_ZDOWN",  // 11
    "INPUT_WEAPON_WHEEL_UD", "INPUT_WEAPON_WHEEL_LR", "INPUT_WEAPON_WHEEL_NEXT", "INPUT_WEAPON_WHEEL_PREV",
    "INPUT_SELECT_NEXT_WEAPON", "INPUT_SELECT_PREV_WEAPON", "INPUT_SKIP_CUTSCENE", "INPUT_CHARACTER_WHEEL",
    "INPUT_MULTIPLAYER_INFO", "INPUT_SPRINT", "INPUT_JUMP", "INPUT_ENTER", "INPUT_ATTACK", "INPUT_AIM",  // 25
    "INPUT_LOOK_BEHIND", "INPUT_PHONE", "INPUT_SPECIAL_ABILITY", "INPUT_SPECIAL_ABILITY_SECONDARY",
    "INPUT_MOVE_LR", "INPUT_MOVE_UD", "INPUT_MOVE_UP_ONLY", "INPUT_MOVE_DOWN_ONLY", "INPUT_MOVE_LEFT_ONLY",
    "INPUT_MOVE_RIGHT_ONLY", "INPUT_DUCK", "INPUT_SELECT_WEAPON", "INPUT_PICKUP", "INPUT_SNIPER_ZOOM",  // 39
    "INPUT_SNIPER_ZOOM_IN_ONLY", "INPUT_SNIPER_ZOOM_OUT_ONLY", "INPUT_SNIPER_ZOOM_IN_SECONDARY",
    "INPUT_SNIPER_ZOOM_OUT_SECONDARY", "INPUT_COVER", "INPUT_RELOAD", "INPUT_TALK", "INPUT_DETONATE",
    "INPUT_HUD_SPECIAL", "INPUT_ARREST", "INPUT_ACCURATE_AIM", "INPUT_CONTEXT", "INPUT_CONTEXT_SECONDARY",  // 52
    "INPUT_WEAPON_SPECIAL", "INPUT_WEAPON_SPECIAL_TWO", "INPUT_DIVE", "INPUT_DROP_WEAPON", "INPUT_DROP_AMMO",
    "INPUT_THROW_GRENADE", "INPUT_VEH_MOVE_LR", "INPUT_VEH_MOVE_UD", "INPUT_VEH_MOVE_UP_ONLY",
    "INPUT_VEH_MOVE_DOWN_ONLY", "INPUT_VEH_MOVE_LEFT_ONLY", "INPUT_VEH_MOVE_RIGHT_ONLY",  // 64
    "INPUT_VEH_SPECIAL", "INPUT_VEH_GUN_LR", "INPUT_VEH_GUN_UD", "INPUT_VEH_AIM", "INPUT_VEH_ATTACK",
    "INPUT_VEH_ATTACK2", "INPUT_VEH_ACCELERATE", "INPUT_VEH_BRAKE", "INPUT_VEH_DUCK", "INPUT_VEH_HEADLIGHT",
    "INPUT_VEH_EXIT", "INPUT_VEH_HANDBRAKE", "INPUT_VEH_HOTWIRE_LEFT", "INPUT_VEH_HOTWIRE_RIGHT",  // 78
    "INPUT_VEH_LOOK_BEHIND", "INPUT_VEH_CIN_CAM", "INPUT_VEH_NEXT_RADIO", "INPUT_VEH_PREV_RADIO",
    "INPUT_VEH_NEXT_RADIO_TRACK", "INPUT_VEH_PREV_RADIO_TRACK", "INPUT_VEH_RADIO_WHEEL", "INPUT_VEH_HORN",  // 86
};
static_assert(sizeof kControlInputNames / sizeof kControlInputNames[0] == 87, "controls 0..86, one row each");

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names are written with blanks inside or not ("Page Up", "Num 5").
const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return text;
}

// The text starts with the name, without regard to case and to blanks in the
// text; gives where the rest starts, or null.
const char* AfterName(const char* text, const char* name) {
    for (; *name != '\0'; ++name) {
        text = SkipBlanks(text);
        if (Lower(*text) != Lower(*name)) return nullptr;
        ++text;
    }
    return SkipBlanks(text);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or two decimal digits, nothing else.
bool ParseSmallDecimal(const char* text, uint32_t* value) {
    const size_t length = std::strlen(text);
    if (length == 0 || length > 2) return false;
    uint32_t number = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!IsDigit(*c)) return false;
        number = number * 10 + static_cast<uint32_t>(*c - '0');
    }
    *value = number;
    return true;
}

uint32_t CodeFromTable(const char* text) {
    for (const KeyNameRow& row : kKeyNames) {
        const char* rest = AfterName(text, row.name);
        if (rest && *rest == '\0') return row.code;
    }
    for (const KeyFamilyRow& family : kKeyFamilies) {
        const char* rest = AfterName(text, family.prefix);
        uint32_t number = 0;
        if (rest && ParseSmallDecimal(rest, &number) && number >= family.firstNumber && number <= family.lastNumber)
            return family.firstCode + (number - family.firstNumber);
    }
    return kNoKey;
}

uint32_t CodeFromLetterOrNumber(const char* text) {
    const char first = text[0];
    if (first != '\0' && text[1] == '\0') {
        // The letter and digit keys' codes are their upper-case characters.
        if (first >= 'a' && first <= 'z') return static_cast<uint32_t>(first - 'a' + 'A');
        if ((first >= 'A' && first <= 'Z') || IsDigit(first)) return static_cast<uint32_t>(first);
    }
    uint32_t code = 0;
    if (!ParseSettingNumber(text, kLastKeyCode, &code) || code == 0) return kNoKey;
    for (uint32_t never : kCodesNeverHeld)
        if (code == never) return kNoKey;
    return code;
}

}  // namespace

bool SameName(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (Lower(*a) != Lower(*b)) return false;
    return *a == *b;
}

bool ParseSettingNumber(const char* text, uint32_t max, uint32_t* value) {
    uint32_t base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
    }
    if (*text == '\0') return false;
    uint32_t number = 0;
    for (; *text != '\0'; ++text) {
        const char c = Lower(*text);
        uint32_t digit = 0;
        if (IsDigit(c)) {
            digit = static_cast<uint32_t>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else {
            return false;
        }
        number = number * base + digit;
        // Stops before the number can wrap, however many digits follow.
        if (number > max) return false;
    }
    *value = number;
    return true;
}

uint32_t KeyCodeFromName(const char* text) {
    const uint32_t named = CodeFromTable(text);
    return named != kNoKey ? named : CodeFromLetterOrNumber(text);
}

void KeyDisplayName(uint32_t key, char* out, size_t size) {
    if (size == 0) return;
    for (const KeyNameRow& row : kKeyNames)
        if (row.code == key) {
            std::snprintf(out, size, "%s", row.name);
            return;
        }
    for (const KeyFamilyRow& family : kKeyFamilies) {
        const uint32_t last = family.firstCode + (family.lastNumber - family.firstNumber);
        if (key >= family.firstCode && key <= last) {
            std::snprintf(out, size, "%s%u", family.prefix, family.firstNumber + (key - family.firstCode));
            return;
        }
    }
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        std::snprintf(out, size, "%c", static_cast<char>(key));
        return;
    }
    std::snprintf(out, size, "key %u", key);
}

const char* ControlInputName(int32_t control) {
    constexpr int32_t count = static_cast<int32_t>(sizeof kControlInputNames / sizeof kControlInputNames[0]);
    return control >= 0 && control < count ? kControlInputNames[control] : nullptr;
}
