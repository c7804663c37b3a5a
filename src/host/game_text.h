// Texts for the game's text commands (display text, line count, help text,
// feed post, blip name). The game keeps only the first 99 bytes of a text
// component, and the label "STRING" takes one component; a longer text goes
// as several components under "CELL_EMAIL_BCON", which takes ten. Every text
// the player reads is passed through BeginText, so it reaches the screen whole.
#pragma once

#include <cstddef>
#include <cstring>

#include "host/game_calls.h"

constexpr size_t kTextComponentBytes = 99;
constexpr int kTextComponentsMax = 10;  // under "CELL_EMAIL_BCON"

// Opens a text command with `begin` and adds `text` to it. A text that fits
// one component goes as one under "STRING"; a longer one as components of at
// most 99 bytes under "CELL_EMAIL_BCON" (never more than ten). The command's
// end call is the caller's. `length` is the text's strlen, for a caller that
// passes the same text twice (a menu line's text and its line count).
void BeginLongText(void (*begin)(const char* label), const char* text, size_t length);
// Inline, so that the short text every menu line is makes its two calls with
// nothing in between: a menu draws dozens of lines each frame.
inline void BeginText(void (*begin)(const char* label), const char* text, size_t length) {
    if (length > kTextComponentBytes) {
        BeginLongText(begin, text, length);
        return;
    }
    begin("STRING");
    AddTextComponentString(text);
}
inline void BeginText(void (*begin)(const char* label), const char* text) {
    BeginText(begin, text, std::strlen(text));
}

// The bytes of the component that starts `text` (`length` bytes long): all of
// them when they fit one component; else up to and including the last blank
// within 99 bytes, or, where the first 99 bytes hold none, as many whole UTF-8
// sequences as fit. A text of any bytes (a name from the keyboard) is never
// cut inside a sequence, and every component is at least one byte.
size_t TextComponentLength(const char* text, size_t length);
// How many components BeginText would pass `text` as (ten at most are passed).
int TextComponentCount(const char* text);
