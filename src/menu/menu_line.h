// Drawing one menu line (a text on a filled 250-pixel panel, in pixels
// converted with the current screen resolution) and the digit grouping of the
// cost line. Keeps no state and allocates nothing: the caller owns every text.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr float kMenuPanelWidth = 250.0f;  // pixels; also the second column's left edge

// Drawn for the current frame only; menus call it again every frame. The text
// must stay valid for the call (the game copies it).
void DrawMenuLine(const char* text, float marginY, float top, float left, float textIndent, bool active, bool title);

// The largest 64-bit value has 20 digits and 6 blanks between their groups.
constexpr size_t kThousandsTextSize = 20 + 6 + 1;

// Decimal digits in groups of three from the right, one blank between groups
// ("0", "7", "1 234", "600 000"); written into text, which is returned.
const char* FormatThousands(uint64_t value, char (&text)[kThousandsTextSize]);
