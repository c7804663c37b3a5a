// Text as an editor saves it in its Unicode encodings ("Unicode", "Unicode big
// endian", "UTF-8 with BOM"), byte-order mark first, for the files tests write.
#pragma once

#include <string>

inline void AppendUnit(std::string& out, char16_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

inline std::string Utf16Le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) AppendUnit(bytes, unit, false);
    return bytes;
}

inline std::string Utf16Be(const std::u16string& text) {
    std::string bytes = "\xFE\xFF";
    for (char16_t unit : text) AppendUnit(bytes, unit, true);
    return bytes;
}

// A surrogate pair becomes one four-byte sequence; an unpaired surrogate its
// three-byte form, which is not UTF-8 and reads as broken text.
inline std::string Utf8WithBom(const std::u16string& text) {
    std::string bytes = "\xEF\xBB\xBF";
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (cp < 0x80) {
            bytes += static_cast<char>(cp);
        } else if (cp < 0x800) {
            bytes += static_cast<char>(0xC0 | cp >> 6);
            bytes += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            bytes += static_cast<char>(0xE0 | cp >> 12);
            bytes += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | cp >> 18);
            bytes += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return bytes;
}

// 8-bit text as UTF-16, each byte the character of the same number (ISO
// 8859-1, which is Windows-1252 outside 0x80..0x9F).
inline std::u16string Widen(const std::string& latin1) {
    std::u16string units;
    for (char c : latin1) units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return units;
}

struct UnicodeEncoding {
    const char* name;
    std::string (*encode)(const std::u16string&);
};

constexpr UnicodeEncoding kUnicodeEncodings[] = {
    {"UTF-16LE", Utf16Le},
    {"UTF-16BE", Utf16Be},
    {"UTF-8", Utf8WithBom},
};
