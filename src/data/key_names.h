// The names a player gives keyboard keys in the settings file, and the
// Win32 virtual-key code each stands for; also the plain numbers the same
// file takes for keys and game controls.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kNoKey = 0;  // not a virtual-key code: no key

// The key a value names, or kNoKey. Accepted, without regard to case: a name
// of the table ("NumPad5", "Enter", "PageUp", "F12"...), with blanks inside
// or not ("Num 5", "Page Up", "Up arrow"), a single letter or digit for that
// key of the main keyboard, or a virtual-key number in decimal ("69") or hex
// ("0x45") of 1..254. Mouse buttons and keys that the game's keyboard
// messages never report as held name no key.
uint32_t KeyCodeFromName(const char* text);

// The whole text is a decimal or "0x" hex number no greater than max.
bool ParseSettingNumber(const char* text, uint32_t max, uint32_t* value);

// The name a player reads for a key: the table's name ("Enter", "NumPad5",
// "F12"), the letter or digit itself, else "key" and its number. Always
// NUL-terminated within `size`.
void KeyDisplayName(uint32_t key, char* out, size_t size);

// The game's name for a game control, as its help texts write it between
// tildes ("INPUT_VEH_HEADLIGHT" for 74), or null for one this table does not
// name.
const char* ControlInputName(int32_t control);

// ASCII letters compare without regard to case.
bool SameName(const char* a, const char* b);
