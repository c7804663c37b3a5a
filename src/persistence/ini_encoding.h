// The text encodings of a profile file as the Windows "A" profile functions
// see them: the byte-order marks that tell them apart, Windows-1252 (taken as
// the ANSI code page), UTF-8 as Windows decodes it, and UTF-16 either way
// round. A Unicode document holds its text as UTF-8 (a UTF-16 file's
// surrogates in their three-byte form); reads hand it out one byte per
// UTF-16 unit, as the "A" functions do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/ini_file.h"

namespace ini_encoding {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr size_t kUtf8BomSize = 3;
constexpr char kUtf16LeBom[] = "\xFF\xFE";
constexpr char kUtf16BeBom[] = "\xFE\xFF";
constexpr size_t kUtf16BomSize = 2;

uint32_t AnsiToUnicode(unsigned char c);
// One UTF-16 unit as a Windows-1252 byte, '?' when the code page lacks it.
char UnicodeToAnsi(uint32_t unit);
void AppendUtf8(std::string& out, uint32_t cp);
// The code point at *at, moving *at past it; a broken sequence gives U+FFFD.
uint32_t DecodeUtf8(const std::string& text, size_t* at, bool surrogatesAllowed);
// text[begin, end) of a Unicode document as the "A" functions hand it out.
std::string ToAnsi(const IniDocument& doc, size_t begin, size_t end);
// Windows-1252 text (a name asked for, a value written) in the document's own form.
std::string ToDocumentText(const IniDocument& doc, const char* text, size_t size);
void DecodeUtf16(const char* bytes, size_t size, bool bigEndian, std::string& out);
void EncodeUtf16(const std::string& text, bool bigEndian, std::string& out);

}  // namespace ini_encoding
