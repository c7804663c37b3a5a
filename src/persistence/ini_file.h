// Reading and writing the Windows private-profile (INI) text format: the save
// file and the settings file. A document holds a file's bytes line by line, so
// writing a key changes that key's line and nothing else; reads follow the
// rules of GetPrivateProfileIntA / GetPrivateProfileStringA, so files written
// by the Windows profile functions (or edited by hand) read as they do there.
// The same code runs in the Windows and the Linux build; only the atomic file
// replacement in IniSave touches the operating system.
//
// Reading rules, as the Windows profile functions apply them:
//   - lines end at CR, LF or CRLF; a last line without a line break counts;
//     a UTF-8 byte-order mark at the start of the file is skipped;
//   - blanks (TAB, LF, VT, FF, CR, ^Z, space) around names and values are
//     ignored; section and key names compare without regard to ASCII case;
//   - "[name]" starts a section (the name ends at the last ']' on the line);
//     only the first section of a name is searched, and in it the first key;
//   - a name or a value ends at a NUL byte; lines starting with ';' never
//     match a key name, so they act as comments;
//   - a value wrapped in matching single or double quotes loses them;
//   - a key without '=' reads as missing; an empty value reads as empty
//     text, and IniGetInt then gives its default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct IniDocument {
    // The file's bytes, one entry per line, each with its own line break (a
    // last line may have none). Concatenated, they are the file.
    std::vector<std::string> lines;
};

// Replaces the document with the given bytes. Any bytes are accepted.
void IniParse(const char* bytes, size_t size, IniDocument& doc);

// Reads a whole file into the document. A missing or unreadable file gives an
// empty document and false.
bool IniLoad(const char* path, IniDocument& doc);

// GetPrivateProfileIntA: the value read as a signed decimal (or "0x" hex, "0o"
// octal, "0b" binary) number, wrapping modulo 2^32, stopping at the first
// character that is not a digit; only its first 29 characters count. A
// missing key or an empty value gives defaultValue.
int32_t IniGetInt(const IniDocument& doc, const char* section, const char* key,
                  int32_t defaultValue);

// GetPrivateProfileStringA: the value, or defaultValue (its trailing spaces
// dropped) when the key is missing, truncated to outSize - 1 characters and
// always terminated. Nothing is written when outSize is 0.
void IniGetString(const IniDocument& doc, const char* section, const char* key,
                  const char* defaultValue, char* out, size_t outSize);

// WritePrivateProfileStringA on the document: replaces the value of the first
// matching key in place (keeping the rest of its line), or adds "key=value"
// after the last key of the section, or adds the section with the key at the
// end of the document. Leading blanks of value are dropped and a line break
// ends it. The section name must not be empty; names must not hold line
// breaks or start with '[' or ';'.
void IniSet(IniDocument& doc, const char* section, const char* key, const char* value);

// The document's bytes.
std::string IniSerialize(const IniDocument& doc);

// Writes the document to path atomically: a temporary file beside it is
// written, flushed to disk and renamed over the target, so the file holds
// either its old or its new bytes. Creates missing parent folders. On
// failure the target keeps what it held and false comes back.
bool IniSave(const IniDocument& doc, const char* path);
