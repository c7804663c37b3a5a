// Key state: the host's keyboard callback records, per key code, when the last
// message came and whether it was a key-up; IsKeyDown turns that into a held
// test for the menus. IsContextKeyPressed polls the context control and the E
// key directly for the prompts.
#pragma once

#include <cstdint>

constexpr int kKeySlotCount = 255;  // key codes 0..254; 255 and above are never recorded
constexpr uint64_t kKeyHoldLimitMs = 5000;

// The host's callback; may run on another thread than the script.
void OnKeyboardMessage(uint32_t key, uint16_t repeats, uint8_t scanCode, int32_t isExtended,
                       int32_t isWithAlt, int32_t wasDownBefore, int32_t isUpNow);
bool IsKeyDown(uint32_t key);
bool IsContextKeyPressed();
