// The text encodings of a profile file (ini_encoding.h).
#include "persistence/ini_encoding.h"

namespace ini_encoding {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;  // what a broken UTF-8 sequence decodes to

// Windows-1252 bytes 0x80..0x9F in Unicode. The five bytes the code page
// leaves undefined stand for the control character of the same number, as
// Windows converts them, so every byte survives the trip there and back.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

uint32_t AnsiToUnicode(unsigned char c) {
    return (c >= 0x80 && c < 0xA0) ? kCp1252High[c - 0x80] : c;
}

// One UTF-16 unit as a Windows-1252 byte, '?' when the code page lacks it.
char UnicodeToAnsi(uint32_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100)) return static_cast<char>(unit);
    for (size_t i = 0; i < 32; ++i) {
        if (kCp1252High[i] == unit) return static_cast<char>(0x80 + i);
    }
    return '?';
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point at *at, read as Windows' UTF-8 conversion reads a file: a
// broken sequence is one U+FFFD made of the bytes that still fitted it, so
// what follows is never swallowed; only a sequence cut off by the end of the
// text takes the rest of it. With surrogatesAllowed the three-byte forms of
// U+D800..U+DFFF decode too: that is how a UTF-16 file's surrogates are held.
uint32_t DecodeUtf8(const std::string& text, size_t* at, bool surrogatesAllowed) {
    const unsigned char lead = static_cast<unsigned char>(text[(*at)++]);
    if (lead < 0x80) return lead;
    size_t following = 0;
    uint32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        cp = lead & 0x07u;
    } else {
        return kReplacement;
    }
    if (text.size() - *at < following) {
        *at = text.size();
        return kReplacement;
    }
    // Each step turns away, as soon as it shows, an overlong form, a value
    // past U+10FFFF or a surrogate; the byte that showed it is kept in the
    // sequence except when it lies past U+10FFFF.
    for (size_t left = following; left > 0; --left) {
        const uint32_t bits = static_cast<unsigned char>(text[*at]) ^ 0x80u;
        if (bits >= 0x40) return kReplacement;
        cp = cp << 6 | bits;
        if (left == 2 && cp >= (0x110000u >> 6)) return kReplacement;
        ++*at;
        if (left == 3 && cp < 0x10) return kReplacement;
        if (left == 2 && cp < 0x20) return kReplacement;
        if (left == 2 && !surrogatesAllowed && cp >= (0xD800u >> 6) && cp <= (0xDFFFu >> 6))
            return kReplacement;
    }
    return cp;
}

// text[begin, end) of a Unicode document as the "A" functions hand it out:
// one byte per UTF-16 unit, so a character past U+FFFF gives two.
std::string ToAnsi(const IniDocument& doc, size_t begin, size_t end) {
    const bool surrogatesAllowed = doc.encoding != IniEncoding::kUtf8;
    std::string out;
    size_t at = begin;
    while (at < end) {
        const uint32_t cp = DecodeUtf8(doc.text, &at, surrogatesAllowed);
        if (cp > 0xFFFF) {
            out += "??";
        } else {
            out += UnicodeToAnsi(cp);
        }
    }
    return out;
}

// Windows-1252 text (a name asked for, a value written) in the document's
// own form.
std::string ToDocumentText(const IniDocument& doc, const char* text, size_t size) {
    if (doc.encoding == IniEncoding::kAnsi) return std::string(text, size);
    std::string out;
    for (size_t i = 0; i < size; ++i) AppendUtf8(out, AnsiToUnicode(static_cast<unsigned char>(text[i])));
    return out;
}

namespace {

uint32_t Utf16Unit(const char* bytes, bool bigEndian) {
    const uint32_t first = static_cast<unsigned char>(bytes[0]);
    const uint32_t second = static_cast<unsigned char>(bytes[1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
}

void AppendUtf16Unit(std::string& out, uint32_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

}  // namespace

// Each unit in its UTF-8 form, a surrogate in its three-byte form: reads
// count UTF-16 units, so nothing gains from joining pairs. An odd last byte
// is half a unit and is dropped.
void DecodeUtf16(const char* bytes, size_t size, bool bigEndian, std::string& out) {
    out.reserve(size + size / 2);
    for (size_t at = 0; at + 1 < size; at += 2) AppendUtf8(out, Utf16Unit(bytes + at, bigEndian));
}

// A character past U+FFFF (which only text put in by hand holds) becomes a pair.
void EncodeUtf16(const std::string& text, bool bigEndian, std::string& out) {
    out.reserve(out.size() + 2 * text.size());
    size_t at = 0;
    while (at < text.size()) {
        const uint32_t cp = DecodeUtf8(text, &at, true);
        if (cp > 0xFFFF) {
            AppendUtf16Unit(out, 0xD800 + ((cp - 0x10000) >> 10), bigEndian);
            AppendUtf16Unit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUtf16Unit(out, cp, bigEndian);
        }
    }
}

}  // namespace ini_encoding
