// Menu buttons: each comes from two keys or one control, asked in that order
// and only until one answers held. The keys and controls are the player's
// choice (host/keyboard_state.h); a source that is not set is not asked.
#include "menu/menu_input.h"

#include "host/game_calls.h"
#include "host/keyboard_state.h"

namespace {

bool ButtonHeld(const ButtonBinding& button) {
    return ClaimedKeyHeld(button.firstKey) || ClaimedKeyHeld(button.secondKey) ||
           ClaimedControlHeld(button.control);
}

constexpr int32_t kPhoneControl = 27;

}  // namespace

void GetMenuButtons(bool* select, bool* back, bool* up, bool* down) {
    bool* const outs[kMenuButtonCount] = {select, back, up, down};
    for (int i = 0; i < kMenuButtonCount; ++i)
        if (outs[i] != nullptr) *outs[i] = ButtonHeld(menuButtonBindings[i]);
}

void ClaimMenuControls() {
    const ButtonBinding phone{kNoKey, kNoKey, kPhoneControl};
    ButtonBinding claimed[1 + kMenuButtonCount] = {phone};
    for (int i = 0; i < kMenuButtonCount; ++i) claimed[1 + i] = menuButtonBindings[i];
    ClaimBindings(claimed, 1 + kMenuButtonCount);
    // A press that opened the menu may still be held (E at the shop).
    KeepHeldControlsClaimed();
}
