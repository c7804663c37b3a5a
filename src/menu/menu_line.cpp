// One menu line: the style table, the text and its line count, then the
// rectangle sized from the count. Every call asks the resolution afresh, so a
// change of resolution shows on the next frame.
#include "menu/menu_line.h"

#include <cstring>

#include "host/game_calls.h"
#include "host/game_text.h"

namespace {

struct Rgba {
    int32_t r, g, b, a;
};

struct LineStyle {
    int32_t font;
    float scale;
    Rgba text;
    Rgba rectangle;
};

// normal, highlighted (active), title. The title row replaces the font, the
// scale and the rectangle of the row chosen by active, and keeps its text
// colour: an active title is black on black.
constexpr LineStyle kNormalLine = {0, 0.25f, {255, 255, 255, 255}, {160, 160, 160, 255}};
constexpr LineStyle kActiveLine = {0, 0.25f, {0, 0, 0, 255}, {250, 232, 126, 255}};
constexpr LineStyle kTitleLine = {7, 0.5f, {255, 255, 255, 255}, {0, 0, 0, 255}};

// The rectangle's offset below top; the text's rise against it; the extra
// height of every rectangle (screen fractions).
constexpr float kRectangleDrop = 0.00278f;
constexpr float kTextRise = 0.0025f;
constexpr float kRectangleExtra = 0.005f;

constexpr int32_t kLineHeightFont = 0;  // the height is asked for font 0, also for a title in font 7

LineStyle StyleFor(bool active, bool title) {
    LineStyle style = active ? kActiveLine : kNormalLine;
    if (title) {
        style.font = kTitleLine.font;
        style.scale = kTitleLine.scale;
        style.rectangle = kTitleLine.rectangle;
    }
    return style;
}

// Inlined: it runs twice on every menu line, and out of line its own call and
// register saves cost about as much as its six calls' arguments.
[[gnu::always_inline]] inline void SetTextStyle(const LineStyle& style) {
    SetTextFont(style.font);
    SetTextScale(0.0f, style.scale);
    SetTextColour(style.text.r, style.text.g, style.text.b, style.text.a);
    SetTextCentre(false);
    SetTextDropShadow(0, 0, 0, 0, 0);
    SetTextEdge(0, 0, 0, 0, 0);
}

}  // namespace

void DrawMenuLine(const char* text, float marginY, float top, float left, float textIndent, bool active, bool title) {
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    GetScreenResolution(&screenWidth, &screenHeight);
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);

    const LineStyle style = StyleFor(active, title);
    const float textX = (left + textIndent) / w;
    const float textY = top / h + kRectangleDrop + marginY / h - kTextRise;

    const size_t length = std::strlen(text);
    SetTextStyle(style);
    BeginText(BeginDisplayText, text, length);
    EndDisplayText(textX, textY);

    // The game forgets the style once a text command ends.
    SetTextStyle(style);
    BeginText(BeginLineCount, text, length);
    const int32_t lines = EndLineCount(textX, textY);

    const float lineHeight = GetTextScaleHeight(style.scale, kLineHeightFont);
    const float rectHeight = static_cast<float>(lines) * lineHeight + 2.0f * marginY / h + kRectangleExtra;
    const float rectTop = top / h + kRectangleDrop;
    const float rectLeft = left / w;
    const float rectWidth = kMenuPanelWidth / w;
    DrawRect(rectLeft + rectWidth / 2.0f, rectTop + rectHeight / 2.0f, rectWidth, rectHeight, style.rectangle.r,
             style.rectangle.g, style.rectangle.b, style.rectangle.a);
}

const char* FormatThousands(uint64_t value, char (&text)[kThousandsTextSize]) {
    // Digits least significant first, a blank before every fourth, then reversed.
    char reversed[kThousandsTextSize];
    size_t length = 0;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) reversed[length++] = ' ';
        reversed[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
        ++digits;
    } while (value != 0);
    for (size_t i = 0; i < length; ++i) text[i] = reversed[length - 1 - i];
    text[length] = '\0';
    return text;
}
