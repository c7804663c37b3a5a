// SVG output of a captured frame. The game draws script text above script
// rectangles whatever the order of the calls, so the picture lays every
// rectangle first. A wrapped text is cut into lines by the sim's own text
// metrics (sim/screen.h), so the picture wraps where EndLineCount said it
// would; the glyphs are drawn at a readable size of their own, which is
// larger than the line height GetTextScaleHeight reports.
#include "sim/svg.h"

#include <cstdio>
#include <fstream>

namespace sim {

namespace {

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

std::string Colour(const Rgba& c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "fill=\"rgb(%d,%d,%d)\" fill-opacity=\"%.3f\"", c.r, c.g, c.b,
                  static_cast<double>(c.a) / 255.0);
    return buffer;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += ch;
        }
    }
    return out;
}

// Stand-ins for the game's fonts: 0 is a plain sans-serif, 7 a heavy display face.
const char* FontFamily(int32_t font) {
    return font == 7 ? "Impact, 'Arial Black', sans-serif" : "Arial, Helvetica, sans-serif";
}

}  // namespace

std::string FrameSvg(const ScreenFrame& frame, int32_t width, int32_t height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\">\n";
    svg += "<!-- frame " + std::to_string(frame.frame) + " -->\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"rgb(46,92,122)\"/>\n";
    for (const DrawnRect& r : frame.rects)
        svg += "<rect x=\"" + Number(r.Left() * w) + "\" y=\"" + Number(r.Top() * h) + "\" width=\"" +
               Number(r.width * w) + "\" height=\"" + Number(r.height * h) + "\" " + Colour(r.colour) + "/>\n";
    for (const DrawnText& t : frame.texts) {
        // Glyphs about half an em wide, so the letters fill the advance the
        // line count assumes; wrapped lines stand one glyph height apart.
        const float fontSize = 2.0f * TextCharacterWidth(t.style.scale) * w;
        const float lineHeight = fontSize * 1.1f;
        const size_t perLine = static_cast<size_t>(TextCharactersPerLine(t.style.scale, t.x));
        const std::string anchor = t.style.centre ? " text-anchor=\"middle\"" : "";
        const size_t lines = static_cast<size_t>(TextLineCount(t.text, t.style.scale, t.x));
        for (size_t line = 0; line < lines; ++line) {
            const float baseline = t.y * h + lineHeight * static_cast<float>(line) + fontSize * 0.8f;
            const std::string part = line * perLine < t.text.size() ? t.text.substr(line * perLine, perLine) : "";
            svg += "<text x=\"" + Number(t.x * w) + "\" y=\"" + Number(baseline) + "\" font-family=\"" +
                   FontFamily(t.style.font) + "\" font-size=\"" + Number(fontSize) + "\" " + Colour(t.style.colour) +
                   anchor + " xml:space=\"preserve\">" + Escaped(part) + "</text>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}

bool WriteFrameSvg(const ScreenFrame& frame, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << FrameSvg(frame, ScreenWidth(), ScreenHeight());
    return static_cast<bool>(out);
}

bool WriteLastFrameSvg(const std::string& path) { return WriteFrameSvg(LastFrame(), path); }

}  // namespace sim
