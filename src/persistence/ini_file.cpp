// The private-profile (INI) text's lines, files and the single-key calls.
// Owns no state: every call works on the document it is given.
//
// Contents:
//   line analysis   - what one line is (section header, entry)
//   one key         - IniGetString, IniGetInt, IniSet: one read or write of
//                     the lookup that reads and writes many keys (ini_many),
//                     so one key and many follow the same rules by construction
//   files           - IniParse, IniLoad, IniSerialize, IniSave
//
// The text encodings are in ini_encoding; replacing the file on disk safely is
// file_replace's job.
#include "persistence/ini_file.h"

#include <cstdio>
#include <cstring>

#include "persistence/file_replace.h"
#include "persistence/ini_encoding.h"
#include "persistence/ini_lines.h"

using namespace ini_encoding;
using namespace ini_lines;

namespace ini_lines {

// ============================================================================
// line analysis
// ============================================================================

// The profile functions' blank set: TAB..CR, ^Z (DOS end of file) and space.
bool IsBlank(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 0x09 && u <= 0x0d) || u == 0x1a || u == 0x20;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// The line whose first character that is not blank is text[begin].
LineParts AnalyseLine(const std::string& text, size_t begin) {
    LineParts parts;
    size_t end = begin;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    parts.contentEnd = end;
    parts.next = end;
    if (end < text.size()) {
        parts.next += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
    }
    while (end > begin && IsBlank(text[end - 1])) --end;

    if (text[begin] == '[') {
        size_t close = end;
        while (close > begin && text[close - 1] != ']') --close;
        if (close > begin) {
            // The name runs to the last ']' on the line; whatever follows is ignored.
            size_t nameBegin = begin + 1;
            size_t nameEnd = close - 1;
            while (nameBegin < nameEnd && IsBlank(text[nameBegin])) ++nameBegin;
            while (nameEnd > nameBegin && IsBlank(text[nameEnd - 1])) --nameEnd;
            parts.kind = LineKind::kSection;
            parts.nameBegin = nameBegin;
            parts.nameEnd = nameEnd;
            return parts;
        }
        // No ']': an ordinary entry whose name starts with '['.
    }

    parts.nameBegin = begin;
    size_t equals = begin;
    while (equals < end && text[equals] != '=') ++equals;
    if (equals == end) {
        parts.nameEnd = end;
        return parts;
    }
    size_t nameEnd = equals;
    while (nameEnd > begin && IsBlank(text[nameEnd - 1])) --nameEnd;
    size_t valueBegin = equals + 1;
    while (valueBegin < end && IsBlank(text[valueBegin])) ++valueBegin;
    parts.nameEnd = nameEnd;
    parts.hasValue = true;
    parts.valueBegin = valueBegin;
    parts.valueEnd = end;
    return parts;
}

// The next line at or after *at that holds more than blanks. Blank lines are
// passed over in one run of blanks, so a file of empty lines costs no more
// than its bytes.
bool NextLine(const std::string& text, size_t* at, LineParts* line) {
    size_t begin = *at;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    if (begin == text.size()) {
        *at = begin;
        return false;
    }
    *line = AnalyseLine(text, begin);
    *at = line->next;
    return true;
}

// A name or value stored with a NUL inside ends there, as the profile
// functions keep them as C strings.
size_t TextLength(const char* text, size_t size) {
    const void* nul = std::memchr(text, '\0', size);
    return nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : size;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamesEqual(const char* a, size_t aSize, const std::string& b) {
    if (aSize != b.size()) return false;
    for (size_t i = 0; i < aSize; ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// A requested name without its surrounding blanks, as the profile functions
// trim section and key arguments, in the document's form.
std::string WantedName(const IniDocument& doc, const char* name) {
    if (!name) return std::string();
    size_t size = std::strlen(name);
    while (size > 0 && IsBlank(*name)) {
        ++name;
        --size;
    }
    while (size > 0 && IsBlank(name[size - 1])) --size;
    return ToDocumentText(doc, name, size);
}

}  // namespace ini_lines

// ============================================================================
// one key
// ============================================================================

void IniGetString(const IniDocument& doc, const char* section, const char* key,
                  const char* defaultValue, char* out, size_t outSize) {
    const IniRead read = {section, key, nullptr, 0, out, outSize, defaultValue};
    IniReadAll(doc, &read, 1);
}

int32_t IniGetInt(const IniDocument& doc, const char* section, const char* key,
                  int32_t defaultValue) {
    int32_t value = defaultValue;
    const IniRead read = {section, key, &value, defaultValue, nullptr, 0, nullptr};
    IniReadAll(doc, &read, 1);
    return value;
}

void IniSet(IniDocument& doc, const char* section, const char* key, const char* value) {
    const IniWrite write = {section, key, value};
    IniWriteAll(doc, &write, 1);
}

// ============================================================================
// files
// ============================================================================

void IniParse(const char* bytes, size_t size, IniDocument& doc) {
    doc.text.clear();
    doc.encoding = IniEncoding::kAnsi;
    doc.truncated = size > kIniMaxFileSize;
    if (doc.truncated) size = kIniMaxFileSize - kIniSaveRoom;

    if (size >= kUtf8BomSize && std::memcmp(bytes, kUtf8Bom, kUtf8BomSize) == 0) {
        doc.encoding = IniEncoding::kUtf8;
        doc.text.assign(bytes + kUtf8BomSize, size - kUtf8BomSize);
    } else if (size >= kUtf16BomSize && std::memcmp(bytes, kUtf16LeBom, kUtf16BomSize) == 0) {
        doc.encoding = IniEncoding::kUtf16Le;
        DecodeUtf16(bytes + kUtf16BomSize, size - kUtf16BomSize, false, doc.text);
    } else if (size >= kUtf16BomSize && std::memcmp(bytes, kUtf16BeBom, kUtf16BomSize) == 0) {
        doc.encoding = IniEncoding::kUtf16Be;
        DecodeUtf16(bytes + kUtf16BomSize, size - kUtf16BomSize, true, doc.text);
    } else {
        doc.text.assign(bytes, size);
    }

    if (doc.truncated) {
        // Whole lines only: a value cut short would read as another value.
        const size_t lastBreak = doc.text.find_last_of("\r\n");
        doc.text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    }
}

bool IniLoad(const char* path, IniDocument& doc) {
    IniParse("", 0, doc);
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    // One byte past the limit tells a file that is longer.
    std::string bytes;
    char chunk[16384];
    while (bytes.size() <= kIniMaxFileSize) {
        const size_t room = kIniMaxFileSize + 1 - bytes.size();
        const size_t got = std::fread(chunk, 1, room < sizeof chunk ? room : sizeof chunk, file);
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (!ok) return false;
    IniParse(bytes.data(), bytes.size(), doc);
    return true;
}

std::string IniSerialize(const IniDocument& doc) {
    switch (doc.encoding) {
        case IniEncoding::kUtf8:
            return kUtf8Bom + doc.text;
        case IniEncoding::kUtf16Le: {
            std::string bytes(kUtf16LeBom, kUtf16BomSize);
            EncodeUtf16(doc.text, false, bytes);
            return bytes;
        }
        case IniEncoding::kUtf16Be: {
            std::string bytes(kUtf16BeBom, kUtf16BomSize);
            EncodeUtf16(doc.text, true, bytes);
            return bytes;
        }
        case IniEncoding::kAnsi:
            break;
    }
    return doc.text;
}

bool IniSave(const IniDocument& doc, const char* path) {
    // What was never read of an oversized file stays beside it.
    return ReplaceFileSafely(path, IniSerialize(doc), doc.truncated);
}
