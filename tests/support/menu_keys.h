// The Win32 virtual-key codes of the menu buttons, as the tests press them.
#pragma once

#include <cstdint>

namespace menu_keys {

constexpr uint32_t kEnter = 0x0D;      // select
constexpr uint32_t kNumpad5 = 0x65;    // select
constexpr uint32_t kBackspace = 0x08;  // back
constexpr uint32_t kNumpad0 = 0x60;    // back
constexpr uint32_t kUpArrow = 0x26;    // up
constexpr uint32_t kNumpad8 = 0x68;    // up
constexpr uint32_t kDownArrow = 0x28;  // down
constexpr uint32_t kNumpad2 = 0x62;    // down

}  // namespace menu_keys
