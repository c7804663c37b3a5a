// The four menu buttons (select, back, up, down) read as held states from the
// keyboard and the game's controls, those the settings file chose
// (menuButtonBindings, host/keyboard_state.h). Keeps no state: every menu
// loop polls it, and the loop paces what a held button does.
#pragma once

// Fills each non-null out-parameter; a null one is not read at all (neither
// its keys nor its control are queried).
void GetMenuButtons(bool* select, bool* back, bool* up, bool* down);

// Claims, for the rest of this frame, the phone (its Up arrow is a menu key),
// every control the buttons read and every control their keys press (and
// the keys that press their controls), so that the game does nothing else
// with them while a menu is open; and a press the script answered before
// (the key that opened the menu) stays claimed while it is held. The menu loop calls it at the start of each of
// its frames, before anything in the frame reads a button.
void ClaimMenuControls();
