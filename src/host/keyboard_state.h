// Key state: the host's keyboard callback records, per key code, when the last
// message came and whether it was a key-up; IsKeyDown turns that into a held
// test for the menus. IsContextKeyPressed polls the context control and key
// directly for the prompts. Whatever the script reads, it claims with every
// game control the same press also works (see "controls the script reads").
//
// Also owns the keys and game controls the menu buttons and the context key
// answer to. They start as the defaults below and are set once at start-up
// from the settings file ([Keys]); a file without that section keeps them.
#pragma once

#include <cstdint>

#include "data/key_names.h"

constexpr int kKeySlotCount = 255;  // key codes 0..254; 255 and above are never recorded
constexpr uint64_t kKeyHoldLimitMs = 5000;

// The host's callback; may run on another thread than the script.
void OnKeyboardMessage(uint32_t key, uint16_t repeats, uint8_t scanCode, int32_t isExtended,
                       int32_t isWithAlt, int32_t wasDownBefore, int32_t isUpNow);
bool IsKeyDown(uint32_t key);
// Also claims, for this frame, the context control and key with all they
// press (see below), and keeps a key found held claimed until let go.
bool IsContextKeyPressed();

// ---- the keys the player chose ---------------------------------------------

constexpr int32_t kControlGroup = 2;  // the group every control here is asked in
constexpr int32_t kNoControl = -1;    // no game control: none is asked
constexpr int32_t kLastGameControl = 360;

struct ButtonBinding {
    uint32_t firstKey;   // virtual-key code, or kNoKey
    uint32_t secondKey;  // virtual-key code, or kNoKey; asked after the first
    int32_t control;     // game control of kControlGroup, or kNoControl; asked last
};

// In the order the menu loop gives them priority.
enum MenuButton { kSelectButton, kBackButton, kUpButton, kDownButton, kMenuButtonCount };

constexpr ButtonBinding kDefaultMenuButtons[kMenuButtonCount] = {
    {0x65, 0x0D, 18},  // select: numeric keypad 5, Enter
    {0x60, 0x08, 45},  // back: numeric keypad 0, Backspace
    {0x68, 0x26, 27},  // up: numeric keypad 8, Up arrow
    {0x62, 0x28, 19},  // down: numeric keypad 2, Down arrow
};
constexpr uint32_t kDefaultContextKey = 0x45;  // E
constexpr int32_t kDefaultContextControl = 74;

extern ButtonBinding menuButtonBindings[kMenuButtonCount];  // start: kDefaultMenuButtons
extern uint32_t contextKey;      // start: kDefaultContextKey; always a key
extern int32_t contextControl;   // start: kDefaultContextControl; or kNoControl
// The context key and control are the defaults: the prompts' texts name them
// with the game's own symbol.
bool ContextKeysAreDefault();

// ---- controls the script reads ----------------------------------------------
// The game does a control's own job (the phone, a reload...) whenever it is
// held in a frame in which no script disabled it, read or not. A control the
// script answers is therefore disabled in every frame it is being listened
// to, and read as a disabled control, which answers whether or not a disable
// is in force. kNoControl is neither disabled nor read.
//
// A key is also a set of the game's controls (data/key_controls.h): E is
// also the pickup and the horn, and control 18 is also pressed by Enter,
// Space and the left mouse button, which press others besides. Claiming a
// binding therefore claims its control, every control its keys press, and
// every control pressed by a key that presses its control, each once.
void ClaimBindings(const ButtonBinding* bindings, int count);
// One control alone, with the keys that press it (as above).
void ClaimControl(int32_t control);
bool ClaimedControlHeld(int32_t control);  // held, disabled or not
// The key is held in the key state table (IsKeyDown).
bool ClaimedKeyHeld(uint32_t key);
// A control found held by ClaimedControlHeld, or a key found held by
// ClaimedKeyHeld or IsContextKeyPressed, stays claimed with all it presses
// through the waits for the game that its press starts (a fade, a rebuild,
// a visit's set-up, the main loop's next passes), frame by frame until it is
// let go: the press that opened a fade must not do its own job in the game
// behind it. Each wait calls this once a frame; with nothing held it makes
// no call.
void KeepHeldControlsClaimed();
void ForgetHeldControls();  // at each start of the script
