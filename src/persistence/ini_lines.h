// What a line of the INI text is and how names compare: the pieces that the
// line analysis (ini_file.cpp) gives the one lookup of keys and its reads and
// writes (ini_many.cpp). Internal to persistence; see ini_file.h for the rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/ini_file.h"

namespace ini_lines {

// The profile functions' blank set: TAB..CR, ^Z (DOS end of file) and space.
bool IsBlank(char c);
bool IsLineBreak(char c);

enum class LineKind { kSection, kEntry };

// Offsets into the document's text.
struct LineParts {
    LineKind kind = LineKind::kEntry;
    size_t nameBegin = 0;   // section name (inside the brackets) or key name, blanks trimmed
    size_t nameEnd = 0;
    bool hasValue = false;  // an entry with '='
    size_t valueBegin = 0;  // after '=' and the blanks that follow it
    size_t valueEnd = 0;    // end of the line's content, trailing blanks trimmed
    size_t contentEnd = 0;  // where the line break starts
    size_t next = 0;        // where the next line starts
};

// The next line at or after *at that holds more than blanks; false at the end.
bool NextLine(const std::string& text, size_t* at, LineParts* line);

// The length of a name or value up to a NUL inside it.
size_t TextLength(const char* text, size_t size);
// Without regard to ASCII case.
bool NamesEqual(const char* a, size_t aSize, const std::string& b);
// A requested name without its surrounding blanks, in the document's form.
std::string WantedName(const IniDocument& doc, const char* name);

}  // namespace ini_lines
