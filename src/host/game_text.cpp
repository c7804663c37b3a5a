#include "host/game_text.h"

#include <cstring>

#include "host/game_calls.h"

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

size_t TextComponentLength(const char* text, size_t length) {
    if (length <= kTextComponentBytes) return length;
    for (size_t end = kTextComponentBytes; end > 0; --end)
        if (text[end - 1] == ' ') return end;
    // One word longer than a component: cut before the sequence that does not fit.
    for (size_t end = kTextComponentBytes; end > 0; --end)
        if (!IsContinuationByte(text[end])) return end;
    return kTextComponentBytes;  // no sequence starts in the window: not UTF-8, any cut will do
}

int TextComponentCount(const char* text) {
    size_t left = std::strlen(text);
    int count = 0;
    do {
        const size_t piece = TextComponentLength(text, left);
        text += piece;
        left -= piece;
        ++count;
    } while (left > 0);
    return count;
}

// The game copies each component into a buffer of its own (hence its 99
// bytes), so a piece may live on the stack.
void BeginLongText(void (*begin)(const char* label), const char* text, size_t textLength) {
    size_t left = textLength;
    begin("CELL_EMAIL_BCON");
    for (int count = 0; left > 0 && count < kTextComponentsMax; ++count) {
        char piece[kTextComponentBytes + 1];
        const size_t length = TextComponentLength(text, left);
        std::memcpy(piece, text, length);
        piece[length] = '\0';
        AddTextComponentString(piece);
        text += length;
        left -= length;
    }
}
