// The one lookup of keys in the INI text, and the reads and writes made from
// it (IniReadAll, IniWriteAll): the yacht record's 29 keys at once, the
// settings in one pass, and the single-key calls of ini_file as one read or
// write each, so every caller follows the same rules. Owns no state.
//
// Contents:
//   finding keys - one walk over the lines for every key sought
//   values       - a value found as the profile functions give it back
//   reads        - IniReadAll
//   writes       - IniWriteAll, IniNeedsQuotes
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "persistence/ini_encoding.h"
#include "persistence/ini_file.h"
#include "persistence/ini_lines.h"

using namespace ini_encoding;
using namespace ini_lines;

namespace {

// ============================================================================
// finding keys
// ============================================================================

// What the lookup tells about a key in a section.
struct KeyLine {
    bool found = false;
    LineParts line;             // the key's line, when found
    bool hasLastEntry = false;  // the section's last line that is an entry and
    LineParts lastEntry;        // not a comment (where a missing key goes)
};

// One key sought in a pass over the text.
struct KeySearch {
    std::string section;  // wanted names, as WantedName gives them
    std::string key;
    size_t leader = 0;  // the first search of the same section name, which follows the section for all
    enum { kBefore, kInside, kPast } where = kBefore;  // against the first section of its name
    bool sectionFound = false;
    LineParts header;  // when sectionFound and the section is named
    KeyLine found;     // hasLastEntry and lastEntry whether or not the key was found
};

// The profile functions' lookup for every search at once. Only the first
// section of a name is ever searched (later sections of the same name are
// invisible to them), the empty name being the lines before any header; in
// it the first entry of the key's name counts, and lines starting with ';'
// are entries like any other, which never match a key asked for but are
// passed over as the place for a missing key. A header ends the section the
// searches are inside and opens the first section of its name for the
// searches that had not met one yet. Each header is compared with each
// section name once, each entry with the keys of its section only.
void SearchAll(const IniDocument& doc, std::vector<KeySearch>& searches) {
    std::vector<size_t> inside;  // the searches in the current section
    inside.reserve(searches.size());
    for (size_t i = 0; i < searches.size(); ++i) {
        KeySearch& s = searches[i];
        s.leader = i;
        for (size_t j = 0; j < i && s.leader == i; ++j) {
            const KeySearch& other = searches[j];
            if (other.leader == j && NamesEqual(other.section.data(), other.section.size(), s.section)) s.leader = j;
        }
        s.sectionFound = s.section.empty();
        s.where = s.sectionFound ? KeySearch::kInside : KeySearch::kBefore;
        if (s.sectionFound) inside.push_back(i);
    }
    size_t at = 0;
    LineParts line;
    while (NextLine(doc.text, &at, &line)) {
        const char* name = doc.text.data() + line.nameBegin;
        const size_t nameSize = TextLength(name, line.nameEnd - line.nameBegin);
        if (line.kind == LineKind::kSection) {
            for (size_t i : inside) searches[i].where = KeySearch::kPast;
            inside.clear();
            for (size_t i = 0; i < searches.size(); ++i) {
                KeySearch& s = searches[i];
                if (s.leader != i || s.where != KeySearch::kBefore || !NamesEqual(name, nameSize, s.section)) continue;
                s.sectionFound = true;
                s.header = line;
                for (size_t m = i; m < searches.size(); ++m) {
                    if (searches[m].leader != i) continue;
                    searches[m].where = KeySearch::kInside;
                    inside.push_back(m);
                }
            }
            continue;
        }
        const bool comment = doc.text[line.nameBegin] == ';';
        for (size_t i : inside) {
            KeySearch& s = searches[i];
            if (!s.found.found && NamesEqual(name, nameSize, s.key)) {
                s.found.found = true;
                s.found.line = line;
            }
            if (s.leader == i && !comment) {
                s.found.hasLastEntry = true;
                s.found.lastEntry = line;
            }
        }
    }
    for (KeySearch& s : searches) {
        const KeySearch& leader = searches[s.leader];
        s.sectionFound = leader.sectionFound;
        s.header = leader.header;
        s.found.hasLastEntry = leader.found.hasLastEntry;
        s.found.lastEntry = leader.found.lastEntry;
    }
}

// ============================================================================
// values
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

}  // namespace

// The profile functions' number reading: leading control characters and
// blanks skipped, one optional sign, an optional lower-case base prefix, then
// digits until the first that does not belong. Accumulated unsigned, so an
// overlong number wraps modulo 2^32 as it does there.
int32_t IniParseInt(const char* text, IniNumberForm* form) {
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
    const char* digits = p;
    for (; *p != '\0'; ++p) {
        const uint32_t digit = DigitValue(*p);
        if (digit >= base) break;
        total = total * base + digit;
    }
    if (form) {
        *form = p == digits ? IniNumberForm::kNoDigit
                : *p == '\0' ? IniNumberForm::kWhole
                              : IniNumberForm::kLeading;
    }
    if (negative) total = 0u - total;
    return static_cast<int32_t>(total);
}

namespace {

// GetPrivateProfileIntA reads the value through a 30-character buffer.
constexpr size_t kIntReadBuffer = 30;

// GetPrivateProfileStringA once its value is found at (begin, size), or not.
void GiveString(const IniDocument& doc, bool found, size_t begin, size_t size, const char* defaultValue,
                char* out, size_t outSize) {
    if (!out || outSize == 0) return;
    if (found) {
        if (doc.encoding == IniEncoding::kAnsi) {
            CopyEntry(doc.text.data() + begin, size, out, outSize);
        } else {
            const std::string ansi = ToAnsi(doc, begin, begin + size);
            CopyEntry(ansi.data(), ansi.size(), out, outSize);
        }
        return;
    }
    // The default loses its trailing spaces, though never its first character.
    const char* text = defaultValue ? defaultValue : "";
    size = std::strlen(text);
    while (size > 1 && text[size - 1] == ' ') --size;
    CopyEntry(text, size, out, outSize);
}

int32_t GiveInt(const IniDocument& doc, bool found, size_t begin, size_t size, int32_t defaultValue) {
    char text[kIntReadBuffer];
    GiveString(doc, found, begin, size, "", text, sizeof text);
    if (text[0] == '\0') return defaultValue;
    return IniParseInt(text, nullptr);
}

}  // namespace


// ============================================================================
// reads
// ============================================================================

void IniReadAll(const IniDocument& doc, const IniRead* reads, size_t count) {
    std::vector<KeySearch> searches(count);
    for (size_t i = 0; i < count; ++i) {
        searches[i].section = WantedName(doc, reads[i].section);
        searches[i].key = WantedName(doc, reads[i].key);
    }
    SearchAll(doc, searches);
    for (size_t i = 0; i < count; ++i) {
        const KeyLine& k = searches[i].found;
        const bool found = searches[i].sectionFound && k.found && k.line.hasValue;
        const size_t begin = found ? k.line.valueBegin : 0;
        const size_t size = found ? TextLength(doc.text.data() + begin, k.line.valueEnd - begin) : 0;
        const IniRead& r = reads[i];
        if (r.number) {
            *r.number = GiveInt(doc, found, begin, size, r.defaultNumber);
        } else {
            GiveString(doc, found, begin, size, r.defaultText, r.text, r.textSize);
        }
    }
}

// ============================================================================
// writes
// ============================================================================

namespace {

// The line break new lines get: the text's first one, CRLF for a new file.
std::string DocumentLineBreak(const IniDocument& doc) {
    const size_t at = doc.text.find_first_of("\r\n");
    if (at == std::string::npos) return "\r\n";
    if (doc.text[at] == '\n') return "\n";
    return doc.text.compare(at, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

// A value as WritePrivateProfileStringA writes it: leading blanks never
// survive a read, a line break would end the line; in the document's form.
std::string NewValue(const IniDocument& doc, const char* value) {
    const char* v = value ? value : "";
    while (IsBlank(*v)) ++v;
    size_t valueSize = 0;
    while (v[valueSize] != '\0' && !IsLineBreak(v[valueSize])) ++valueSize;
    return ToDocumentText(doc, v, valueSize);
}

// A change of IniWriteAll to the old text: [at, end) becomes text. Changes
// inside a line go before lines added after it at the same place.
struct TextEdit {
    size_t at;
    size_t end;
    bool addsLine;
    size_t order;  // the write's place in the list
    std::string text;
};

bool EditComesFirst(const TextEdit& a, const TextEdit& b) {
    if (a.at != b.at) return a.at < b.at;
    if (a.addsLine != b.addsLine) return !a.addsLine;
    return a.order < b.order;
}

}  // namespace

// The changes WritePrivateProfileStringA makes for each write, found in one
// pass and made in a second: a key found has its value replaced in place
// (the rest of its line kept) or, without '=', is given one; a key missing
// goes after the last key of its section, so comments and blank lines that
// lead into the next section stay with it; a section missing is added at the
// end with its keys. The changes do not disturb one another: a value changed in
// place or given to a key without '=' changes no line's kind or name, the
// line break of the document stays its first one, and the keys a section
// lacks go after its last key in the order written, ahead of every section
// added at the end.
void IniWriteAll(IniDocument& doc, const IniWrite* writes, size_t count) {
    std::vector<KeySearch> searches(count);
    for (size_t i = 0; i < count; ++i) {
        searches[i].section = WantedName(doc, writes[i].section);
        searches[i].key = WantedName(doc, writes[i].key);
    }
    SearchAll(doc, searches);
    const std::string br = DocumentLineBreak(doc);

    std::vector<TextEdit> edits;
    std::vector<size_t> newSections;  // writes whose section is added at the end
    for (size_t i = 0; i < count; ++i) {
        const KeySearch& s = searches[i];
        if (s.section.empty()) continue;  // IniSet writes nothing there
        const std::string newValue = NewValue(doc, writes[i].value);
        if (!s.sectionFound) {
            newSections.push_back(i);
        } else if (s.found.found && s.found.line.hasValue) {
            edits.push_back({s.found.line.valueBegin, s.found.line.valueEnd, false, i, newValue});
        } else if (s.found.found) {
            edits.push_back({s.found.line.nameEnd, s.found.line.nameEnd, false, i, "=" + newValue});
        } else {
            const LineParts& after = s.found.hasLastEntry ? s.found.lastEntry : s.header;
            edits.push_back({after.next, after.next, true, i, s.key + "=" + newValue + br});
        }
    }
    std::stable_sort(edits.begin(), edits.end(), EditComesFirst);

    std::string text;
    text.reserve(doc.text.size() + count * 16);
    size_t copied = 0;
    for (const TextEdit& edit : edits) {
        text.append(doc.text, copied, edit.at - copied);
        // A line added after the last line, which had no line break, gives it one.
        if (edit.addsLine && edit.at == doc.text.size() && !text.empty() && !IsLineBreak(text.back()))
            text += br;
        text += edit.text;
        copied = edit.end;
    }
    text.append(doc.text, copied, std::string::npos);

    // A section added for one write takes the later writes of its name.
    for (size_t n = 0; n < newSections.size(); ++n) {
        const KeySearch& first = searches[newSections[n]];
        bool added = false;
        for (size_t m = 0; m < n && !added; ++m)
            added = NamesEqual(first.section.data(), first.section.size(), searches[newSections[m]].section);
        if (added) continue;
        if (!text.empty() && !IsLineBreak(text.back())) text += br;
        text += "[" + first.section + "]" + br;
        for (size_t m = n; m < newSections.size(); ++m) {
            const KeySearch& s = searches[newSections[m]];
            if (NamesEqual(s.section.data(), s.section.size(), first.section))
                text += s.key + "=" + NewValue(doc, writes[newSections[m]].value) + br;
        }
    }
    doc.text = std::move(text);
}

bool IniNeedsQuotes(const char* value) {
    const size_t size = std::strlen(value);
    if (size == 0) return false;
    const bool quoted = size >= 2 && (value[0] == '\'' || value[0] == '"') && value[size - 1] == value[0];
    return IsBlank(value[0]) || IsBlank(value[size - 1]) || quoted;
}
