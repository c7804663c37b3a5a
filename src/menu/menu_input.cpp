// Menu buttons: each comes from two keys or one control of group 2, asked in
// that order and only until one answers held.
#include "menu/menu_input.h"

#include <cstdint>

#include "host/game_calls.h"
#include "host/keyboard_state.h"

namespace {

constexpr int32_t kMenuControlGroup = 2;

struct MenuButtonSource {
    uint32_t firstKey;   // Win32 virtual-key code
    uint32_t secondKey;
    int32_t control;     // game control id
};

// In the order the buttons are evaluated: select, back, up, down.
constexpr MenuButtonSource kMenuButtons[] = {
    {0x65, 0x0D, 18},  // select: numeric keypad 5, Enter
    {0x60, 0x08, 45},  // back: numeric keypad 0, Backspace
    {0x68, 0x26, 27},  // up: numeric keypad 8, Up arrow
    {0x62, 0x28, 19},  // down: numeric keypad 2, Down arrow
};

bool ButtonHeld(const MenuButtonSource& button) {
    return IsKeyDown(button.firstKey) || IsKeyDown(button.secondKey) ||
           IsControlPressed(kMenuControlGroup, button.control);
}

}  // namespace

void GetMenuButtons(bool* select, bool* back, bool* up, bool* down) {
    bool* const outs[] = {select, back, up, down};
    for (int i = 0; i < 4; ++i)
        if (outs[i] != nullptr) *outs[i] = ButtonHeld(kMenuButtons[i]);
}
