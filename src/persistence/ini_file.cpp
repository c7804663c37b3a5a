// The private-profile (INI) reader and writer. Owns no state: every call works
// on the document it is given. Reads reproduce what the Windows profile
// functions return for the same file (as Wine's kernel32 implements them),
// quirks included, so a save file moves between them unchanged.
//
// Contents:
//   line analysis   - what one line is (blank, section header, entry)
//   lookup          - finding a section and a key
//   reads           - IniGetString, IniGetInt
//   writes          - IniSet
//   files           - IniParse, IniLoad, IniSerialize, IniSave
#include "persistence/ini_file.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <direct.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// ============================================================================
// line analysis
// ============================================================================

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr size_t kUtf8BomSize = 3;

// The profile functions' blank set: TAB..CR, ^Z (DOS end of file) and space.
bool IsBlank(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 0x09 && u <= 0x0d) || u == 0x1a || u == 0x20;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

enum class LineKind { kBlank, kSection, kEntry };

// Byte offsets into the line's string.
struct LineParts {
    LineKind kind = LineKind::kBlank;
    size_t nameBegin = 0;   // section name (inside the brackets) or key name, blanks trimmed
    size_t nameEnd = 0;
    bool hasValue = false;  // an entry with '='
    size_t valueBegin = 0;  // after '=' and the blanks that follow it
    size_t valueEnd = 0;    // end of the line's content, trailing blanks trimmed
    size_t contentEnd = 0;  // where the line break starts
};

LineParts AnalyseLine(const std::string& line, bool firstLine) {
    LineParts parts;
    size_t begin = 0;
    if (firstLine && line.compare(0, kUtf8BomSize, kUtf8Bom) == 0) begin = kUtf8BomSize;
    size_t end = begin;
    while (end < line.size() && !IsLineBreak(line[end])) ++end;
    parts.contentEnd = end;

    while (begin < end && IsBlank(line[begin])) ++begin;
    while (end > begin && IsBlank(line[end - 1])) --end;
    if (begin == end) return parts;

    if (line[begin] == '[') {
        size_t close = end;
        while (close > begin && line[close - 1] != ']') --close;
        if (close > begin) {
            // The name runs to the last ']' on the line; whatever follows is ignored.
            size_t nameBegin = begin + 1;
            size_t nameEnd = close - 1;
            while (nameBegin < nameEnd && IsBlank(line[nameBegin])) ++nameBegin;
            while (nameEnd > nameBegin && IsBlank(line[nameEnd - 1])) --nameEnd;
            parts.kind = LineKind::kSection;
            parts.nameBegin = nameBegin;
            parts.nameEnd = nameEnd;
            return parts;
        }
        // No ']': an ordinary entry whose name starts with '['.
    }

    parts.kind = LineKind::kEntry;
    parts.nameBegin = begin;
    size_t equals = begin;
    while (equals < end && line[equals] != '=') ++equals;
    if (equals == end) {
        parts.nameEnd = end;
        return parts;
    }
    size_t nameEnd = equals;
    while (nameEnd > begin && IsBlank(line[nameEnd - 1])) --nameEnd;
    size_t valueBegin = equals + 1;
    while (valueBegin < end && IsBlank(line[valueBegin])) ++valueBegin;
    parts.nameEnd = nameEnd;
    parts.hasValue = true;
    parts.valueBegin = valueBegin;
    parts.valueEnd = end;
    return parts;
}

// A name or value stored with a NUL byte inside ends there, as the profile
// functions keep them as C strings.
size_t TextLength(const char* text, size_t size) {
    const void* nul = std::memchr(text, '\0', size);
    return nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : size;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamesEqual(const char* a, size_t aSize, const char* b, size_t bSize) {
    if (aSize != bSize) return false;
    for (size_t i = 0; i < aSize; ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// A requested name without its surrounding blanks, as the profile functions
// trim section and key arguments.
struct Name {
    const char* text;
    size_t size;
};

Name TrimmedName(const char* name) {
    if (!name) return {"", 0};
    size_t size = std::strlen(name);
    while (size > 0 && IsBlank(*name)) {
        ++name;
        --size;
    }
    while (size > 0 && IsBlank(name[size - 1])) --size;
    return {name, size};
}

bool LineNameIs(const std::string& line, const LineParts& parts, Name wanted) {
    const char* name = line.data() + parts.nameBegin;
    return NamesEqual(name, TextLength(name, parts.nameEnd - parts.nameBegin), wanted.text,
                      wanted.size);
}

// ============================================================================
// lookup
// ============================================================================

constexpr size_t kNotFound = static_cast<size_t>(-1);

// Lines [first, end) of a section: first is the line after its header (or 0
// for the lines before any header, which form the section with the empty
// name), end the next header or the end of the document.
struct SectionSpan {
    size_t header = kNotFound;  // kNotFound for the unnamed leading section
    size_t first = 0;
    size_t end = 0;
    bool found = false;
};

// Only the first section of a name is ever searched: later sections of the
// same name are invisible to the profile functions.
SectionSpan FindSection(const IniDocument& doc, Name wanted) {
    SectionSpan span;
    const size_t count = doc.lines.size();
    size_t i = 0;
    if (wanted.size == 0) {
        span.found = true;
    } else {
        for (; i < count; ++i) {
            const LineParts parts = AnalyseLine(doc.lines[i], i == 0);
            if (parts.kind == LineKind::kSection && LineNameIs(doc.lines[i], parts, wanted)) break;
        }
        if (i == count) return span;
        span.found = true;
        span.header = i;
        ++i;
    }
    span.first = i;
    while (i < count && AnalyseLine(doc.lines[i], i == 0).kind != LineKind::kSection) ++i;
    span.end = i;
    return span;
}

struct KeyLine {
    size_t index = kNotFound;
    LineParts parts;
};

KeyLine FindKey(const IniDocument& doc, const SectionSpan& section, Name wanted) {
    KeyLine key;
    for (size_t i = section.first; i < section.end; ++i) {
        const LineParts parts = AnalyseLine(doc.lines[i], i == 0);
        if (parts.kind == LineKind::kEntry && LineNameIs(doc.lines[i], parts, wanted)) {
            key.index = i;
            key.parts = parts;
            return key;
        }
    }
    return key;
}

// The value's text, or nullptr when the key is missing or has no '='.
const char* FindValue(const IniDocument& doc, const char* section, const char* key,
                      size_t* size) {
    const SectionSpan span = FindSection(doc, TrimmedName(section));
    if (!span.found) return nullptr;
    const KeyLine line = FindKey(doc, span, TrimmedName(key));
    if (line.index == kNotFound || !line.parts.hasValue) return nullptr;
    const char* value = doc.lines[line.index].data() + line.parts.valueBegin;
    *size = TextLength(value, line.parts.valueEnd - line.parts.valueBegin);
    return value;
}

// ============================================================================
// reads
// ============================================================================

// Copies text into out, dropping a pair of matching quotes around it. The
// closing quote is removed as the last character of what was copied, so when
// exactly the closing quote was cut off by outSize, one more character goes:
// the profile functions behave the same way.
void CopyEntry(const char* text, size_t size, char* out, size_t outSize) {
    bool quoted = false;
    if (size >= 2 && (text[0] == '\'' || text[0] == '"') && text[size - 1] == text[0]) {
        quoted = true;
        ++text;
        --size;
    }
    const size_t copied = size < outSize - 1 ? size : outSize - 1;
    std::memcpy(out, text, copied);
    out[copied] = '\0';
    if (quoted && outSize >= size && copied > 0) out[copied - 1] = '\0';
}

// Digit value of c in bases up to 36, or 36 for anything else.
uint32_t DigitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a' + 10);
    return 36;
}

// The profile functions' number reading: leading control characters and
// blanks skipped, one optional sign, an optional lower-case base prefix, then
// digits until the first that does not belong. Accumulated unsigned, so an
// overlong number wraps modulo 2^32 as it does there.
int32_t ParseProfileInt(const char* text) {
    const char* p = text;
    while (*p != '\0' && static_cast<unsigned char>(*p) <= ' ') ++p;
    bool negative = false;
    if (*p == '+') {
        ++p;
    } else if (*p == '-') {
        negative = true;
        ++p;
    }
    uint32_t base = 10;
    if (p[0] == '0' && p[1] != '\0') {
        if (p[1] == 'b') {
            base = 2;
        } else if (p[1] == 'o') {
            base = 8;
        } else if (p[1] == 'x') {
            base = 16;
        }
        if (base != 10) p += 2;
    }
    uint32_t total = 0;
    for (; *p != '\0'; ++p) {
        const uint32_t digit = DigitValue(*p);
        if (digit >= base) break;
        total = total * base + digit;
    }
    if (negative) total = 0u - total;
    return static_cast<int32_t>(total);
}

// GetPrivateProfileIntA reads the value through a 30-character buffer.
constexpr size_t kIntReadBuffer = 30;

// ============================================================================
// writes
// ============================================================================

// The line break new lines get: the file's first one, CRLF for a new file.
std::string DocumentLineBreak(const IniDocument& doc) {
    for (const std::string& line : doc.lines) {
        const size_t at = line.find_first_of("\r\n");
        if (at != std::string::npos) return line.substr(at);
    }
    return "\r\n";
}

bool HasLineBreak(const std::string& line) { return !line.empty() && IsLineBreak(line.back()); }

// Inserts a line after line index `after`, giving that line a break when it
// was the last line and had none.
void InsertLineAfter(IniDocument& doc, size_t after, std::string text, const std::string& br) {
    if (!HasLineBreak(doc.lines[after])) doc.lines[after] += br;
    doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(after + 1), std::move(text));
}

// ============================================================================
// files
// ============================================================================

// Creates every missing folder on the way to path's file.
void CreateParentFolders(const char* path) {
    const std::string full(path);
    for (size_t at = full.find_first_of("/\\", 1); at != std::string::npos;
         at = full.find_first_of("/\\", at + 1)) {
        const std::string folder = full.substr(0, at);
#ifdef _WIN32
        if (folder.size() == 2 && folder[1] == ':') continue;  // a drive, "C:"
        _mkdir(folder.c_str());
#else
        mkdir(folder.c_str(), 0777);
#endif
    }
}

bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool ReplaceFile(const char* from, const char* to) {
#ifdef _WIN32
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    if (std::rename(from, to) != 0) return false;
    // Make the rename itself durable: sync the folder that holds the entry.
    const char* slash = std::strrchr(to, '/');
    const std::string folder = slash ? std::string(to, static_cast<size_t>(slash - to) + 1) : ".";
    const int fd = open(folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
#endif
}

}  // namespace

void IniGetString(const IniDocument& doc, const char* section, const char* key,
                  const char* defaultValue, char* out, size_t outSize) {
    if (!out || outSize == 0) return;
    size_t size = 0;
    const char* text = FindValue(doc, section, key, &size);
    if (!text) {
        // The default loses its trailing spaces, though never its first character.
        text = defaultValue ? defaultValue : "";
        size = std::strlen(text);
        while (size > 1 && text[size - 1] == ' ') --size;
    }
    CopyEntry(text, size, out, outSize);
}

int32_t IniGetInt(const IniDocument& doc, const char* section, const char* key,
                  int32_t defaultValue) {
    char text[kIntReadBuffer];
    IniGetString(doc, section, key, "", text, sizeof text);
    if (text[0] == '\0') return defaultValue;
    return ParseProfileInt(text);
}

void IniSet(IniDocument& doc, const char* section, const char* key, const char* value) {
    const Name sectionName = TrimmedName(section);
    const Name keyName = TrimmedName(key);
    if (sectionName.size == 0) return;

    // Leading blanks never survive a read; a line break would end the line.
    const char* v = value ? value : "";
    while (IsBlank(*v)) ++v;
    size_t valueSize = 0;
    while (v[valueSize] != '\0' && !IsLineBreak(v[valueSize])) ++valueSize;
    const std::string newValue(v, valueSize);
    const std::string entry = std::string(keyName.text, keyName.size) + "=" + newValue;
    const std::string br = DocumentLineBreak(doc);

    const SectionSpan span = FindSection(doc, sectionName);
    if (!span.found) {
        if (!doc.lines.empty() && !HasLineBreak(doc.lines.back())) doc.lines.back() += br;
        doc.lines.push_back("[" + std::string(sectionName.text, sectionName.size) + "]" + br);
        doc.lines.push_back(entry + br);
        return;
    }

    const KeyLine found = FindKey(doc, span, keyName);
    if (found.index != kNotFound) {
        std::string& line = doc.lines[found.index];
        if (found.parts.hasValue) {
            line.replace(found.parts.valueBegin, found.parts.valueEnd - found.parts.valueBegin,
                         newValue);
        } else {
            line.insert(found.parts.nameEnd, "=" + newValue);
        }
        return;
    }

    // After the section's last key, so comments and blank lines that lead
    // into the next section stay with it.
    size_t after = span.header;
    for (size_t i = span.first; i < span.end; ++i) {
        const LineParts parts = AnalyseLine(doc.lines[i], i == 0);
        if (parts.kind == LineKind::kEntry && doc.lines[i][parts.nameBegin] != ';') after = i;
    }
    InsertLineAfter(doc, after, entry + br, br);
}

void IniParse(const char* bytes, size_t size, IniDocument& doc) {
    doc.lines.clear();
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && !IsLineBreak(bytes[end])) ++end;
        if (end < size) {
            end += (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ? 2 : 1;
        }
        doc.lines.emplace_back(bytes + start, end - start);
        start = end;
    }
}

bool IniLoad(const char* path, IniDocument& doc) {
    doc.lines.clear();
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::string bytes;
    char chunk[16384];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (!ok) return false;
    IniParse(bytes.data(), bytes.size(), doc);
    return true;
}

std::string IniSerialize(const IniDocument& doc) {
    size_t total = 0;
    for (const std::string& line : doc.lines) total += line.size();
    std::string text;
    text.reserve(total);
    for (const std::string& line : doc.lines) text += line;
    return text;
}

bool IniSave(const IniDocument& doc, const char* path) {
    CreateParentFolders(path);
    const std::string temporary = std::string(path) + ".tmp";
    const std::string text = IniSerialize(doc);

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = SyncToDisk(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = ReplaceFile(temporary.c_str(), path);
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
