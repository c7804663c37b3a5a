// Reading and writing the Windows private-profile (INI) text format: the save
// file and the settings file. A document holds a file's text as one string,
// so writing a key changes that key's line and nothing else; reads follow the
// rules of GetPrivateProfileIntA / GetPrivateProfileStringA, so files written
// by the Windows profile functions (or edited by hand) read as they do there.
// The same code runs in the Windows and the Linux build; only IniSave touches
// the operating system.
//
// Encodings, told apart by the file's first bytes as the profile functions do:
//   - EF BB BF: UTF-8; FF FE: UTF-16 little-endian ("Unicode" in Notepad);
//     FE FF: UTF-16 big-endian; anything else: 8-bit text in the ANSI code
//     page, taken to be Windows-1252 (that of Windows in Western Europe and
//     the Americas) whatever the machine's, so any byte comes back as written;
//   - reads give 8-bit text as the "A" functions do: a character of
//     Windows-1252 becomes its byte, any other becomes '?' (a character
//     beyond U+FFFF two, one per UTF-16 unit). Windows puts a look-alike in
//     place of some of those (U+0100 as 'A'); we do not, as no name or number
//     the game writes holds one. Broken UTF-8 reads as Windows decodes it,
//     each bad sequence one '?';
//   - names asked for and values written are Windows-1252 text and are
//     converted for a Unicode file; a save keeps the file's encoding and
//     byte-order mark, as WritePrivateProfileStringA does, and everything the
//     file held that was not written stays byte for byte (a last odd byte of
//     a UTF-16 file, half a character, is dropped).
//
// Size: a file of up to kIniMaxFileSize bytes is read whole; of a longer one
// only so much is read that memory and time stay bounded whatever lies on
// disk: up to the last line break (a line cut in two would read a wrong
// value) within its first kIniMaxFileSize - kIniSaveRoom bytes. The rest
// reads as absent. A save over such a file first copies the whole old file
// to "<path>.bak", then writes what was read with the keys set; the room
// left keeps that within kIniMaxFileSize, so the saved file, keys added at
// its end included, reads whole again and the backup stays as it was.
//
// Reading rules, as the Windows profile functions apply them:
//   - lines end at CR, LF or CRLF; a last line without a line break counts;
//   - blanks (TAB, LF, VT, FF, CR, ^Z, space) around names and values are
//     ignored; section and key names compare without regard to ASCII case;
//   - "[name]" starts a section (the name ends at the last ']' on the line);
//     only the first section of a name is searched, and in it the first key;
//   - a name or a value ends at a NUL character; lines starting with ';'
//     never match a key name, so they act as comments;
//   - a value wrapped in matching single or double quotes loses them;
//   - a key without '=' reads as missing; an empty value reads as empty
//     text, and IniGetInt then gives its default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// 2 MiB: a save file holds under a kilobyte, so only a damaged file comes near.
constexpr size_t kIniMaxFileSize = 2u << 20;
// What a save may add to the part read of a longer file (the yacht record's
// 29 keys and 4 sections take about a kilobyte).
constexpr size_t kIniSaveRoom = 64u << 10;

enum class IniEncoding : uint8_t { kAnsi, kUtf8, kUtf16Le, kUtf16Be };

struct IniDocument {
    // The file's text without its byte-order mark: the bytes themselves for an
    // ANSI or UTF-8 file; for UTF-16 each unit in its UTF-8 form (surrogates,
    // paired or not, in their three-byte form, so they are written back as read).
    std::string text;
    IniEncoding encoding = IniEncoding::kAnsi;  // a new file is ANSI
    bool truncated = false;  // the file was longer than kIniMaxFileSize; text is its first part
};

// Replaces the document with the given file bytes. Any bytes are accepted.
void IniParse(const char* bytes, size_t size, IniDocument& doc);

// Reads a file (at most kIniMaxFileSize + 1 bytes of it) into the document. A
// missing or unreadable file gives an empty document and false.
bool IniLoad(const char* path, IniDocument& doc);

// GetPrivateProfileIntA: the value read as a signed decimal (or "0x" hex, "0o"
// octal, "0b" binary) number, wrapping modulo 2^32, stopping at the first
// character that is not a digit; only its first 29 characters count. A
// missing key or an empty value gives defaultValue.
int32_t IniGetInt(const IniDocument& doc, const char* section, const char* key,
                  int32_t defaultValue);

// How IniGetInt takes a value's text: all of it is the number (blanks and
// control characters before it, a sign, a base prefix, digits), the number
// it starts with and the rest ignored ("100 ; full price", "150%"), or no
// digit at all (0).
enum class IniNumberForm { kWhole, kLeading, kNoDigit };
// IniGetInt's reading of a text; form, when set, tells how it was taken.
int32_t IniParseInt(const char* text, IniNumberForm* form);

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

// ---- many keys in one pass -------------------------------------------------
// What the calls above give key by key, from one pass over the text: the yacht
// record reads and writes its 29 keys at once and the settings their 16, as
// searching the document from its top for each key costs a pass per key. The
// calls above are these with one read or write, so both follow one set of
// rules.

// One key of IniReadAll: IniGetInt's answer goes to *number when number is
// set, else IniGetString's to text (textSize characters, defaultText).
struct IniRead {
    const char* section;
    const char* key;
    int32_t* number;
    int32_t defaultNumber;
    char* text;
    size_t textSize;
    const char* defaultText;
};

// Each read gives exactly what its IniGetInt or IniGetString call gives.
void IniReadAll(const IniDocument& doc, const IniRead* reads, size_t count);

struct IniWrite {
    const char* section;
    const char* key;
    const char* value;
};

// Leaves the document exactly as IniSet called for each write in order
// would, for writes whose section and key pairs all differ (without regard
// to ASCII case and surrounding blanks).
void IniWriteAll(IniDocument& doc, const IniWrite* writes, size_t count);

// Whether a text written as a value would read back changed: one that starts
// or ends with a blank (reads drop them) or is wrapped in a matching pair of
// quotes (reads drop those). Wrapped in double quotes it reads back as it is.
bool IniNeedsQuotes(const char* value);

// The document's file bytes: its byte-order mark and text in its encoding.
std::string IniSerialize(const IniDocument& doc);

// Writes the document to path atomically: the temporary file "<path>.tmp" is
// written, flushed to disk and renamed over the target, so the file holds
// either its old or its new bytes. A temporary file left by an interrupted
// save, read-only or not, is removed first. A truncated document first has
// the old file copied to "<path>.bak". Creates missing parent folders. On
// failure the target keeps what it held and false comes back.
bool IniSave(const IniDocument& doc, const char* path);
