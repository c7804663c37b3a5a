// The game controls a keyboard key also presses. In the game a key is not
// only a key: E is also the context action, the pickup and the horn, Enter
// is also the phone's and the menus' accept, Space is also the jump... A
// script that answers a key, or a control that keys press, claims all of
// these (host/keyboard_state.h); this table says which they are.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMostControlsOfAKey = 7;

struct KeyControlsRow {
    uint32_t key;                           // Win32 virtual-key code
    int32_t controls[kMostControlsOfAKey];  // game controls; 0 ends a shorter row
};

// The game's default keyboard binds, from its public control list
// (docs.fivem.net/docs/game-references/controls, "Default QWERTY"). The game
// presses some only in a vehicle or only on foot; each row lists them all,
// since a claim of one the game does not press there costs nothing. A key
// no row names presses no control of its own (the list binds nothing to
// the number keypad's 0 and 2). No row lists control 0 (V, the camera), so a
// 0 ends a shorter row.
// Messages report either Alt key as Alt; the list binds Left Alt.
constexpr KeyControlsRow kKeyControlRows[] = {
    {0x01, {18, 24, 69, 92, 142, 176, 257}},  // left mouse button
    {0x08, {177, 194, 202}},                  // Backspace
    {0x0D, {18, 176, 191, 201, 215}},         // Enter
    {0x12, {19}},                             // Alt
    {0xA4, {19}},                             // Left Alt
    {0x20, {18, 22, 55, 76, 102, 143}},       // Space
    {0x25, {174, 189}},                       // Left arrow
    {0x26, {27, 172, 188}},                   // Up arrow
    {0x27, {175, 190}},                       // Right arrow
    {0x28, {173, 187}},                       // Down arrow
    {0x45, {38, 46, 51, 54, 86, 206}},        // E
    {0x46, {23, 75}},                         // F
    {0x47, {47, 58, 113, 183}},               // G
    {0x48, {74, 101, 104}},                   // H
    {0x52, {45, 80, 140, 263}},               // R
    {0x64, {108, 124}},                       // numeric keypad 4
    {0x65, {110, 112, 126, 128}},             // numeric keypad 5
    {0x66, {109, 125}},                       // numeric keypad 6
    {0x68, {111, 127}},                       // numeric keypad 8
};

// The row of `key`, or null when the key presses no control of its own.
const KeyControlsRow* ControlsOfKey(uint32_t key);
// The row presses `control`.
bool KeyPressesControl(const KeyControlsRow& row, int32_t control);
