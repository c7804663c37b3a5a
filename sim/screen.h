// The screen domain: what the script shows the player. So far the on-screen
// keyboard; text, rectangles, help text, notifications and cameras join here.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

// ---- on-screen keyboard ----------------------------------------------------------
// DisplayOnscreenKeyboard opens it; UpdateOnscreenKeyboard answers 0 while the
// player types, 1 once confirmed, 2 once cancelled; GetOnscreenKeyboardResult
// gives the text (null after a cancel).
bool KeyboardOpen();
int32_t KeyboardMaxLength();
void TypeOnKeyboard(const std::string& text);  // confirms with this text (cut to the max length)
void CancelKeyboard();

namespace screen {
void Reset();
void Advance();
}  // namespace screen

}  // namespace sim
