// Cross-check of the product's INI reader and writer against the Windows
// profile functions themselves (run under Wine or on Windows):
//   (a) files written by WritePrivateProfileStringA read the same through
//       IniGetInt / IniGetString as through GetPrivateProfileIntA / StringA;
//   (b) files written by IniSet / IniSave read back through the profile
//       functions with the values that were set;
//   (c) odd hand-written files read identically by both, as 8-bit text and
//       saved again in each Unicode encoding;
//   (d) saves over Unicode files, leftover temporary files and files past
//       the size bound: Windows reads what we wrote, nothing is lost;
//   (e) the settings file's [Keys] section, the shipped file and hand-edited
//       ones, read value by value and all at once as the settings read it;
//   (f) pricemult with a comment or other text after its number, read as
//       GetPrivateProfileIntA reads it (the number it starts with).
// Prints one line per failure and ends with "N passed, M failed"; the exit
// code is non-zero when anything failed.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "../persistence/unicode_text.h"
#include "persistence/ini_file.h"
#include "persistence/settings.h"

namespace {

int passed = 0;
int failed = 0;
std::string folder;  // absolute, ends with a backslash
std::vector<std::string> created;  // removed at the end, deepest first

void Expect(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAIL %s\n", what.c_str());
    }
}

std::string PathOf(const char* name) {
    created.push_back(folder + name);
    return created.back();
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Expect(false, "cannot write " + path);
        return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The profile functions cache files; this drops the cache so the next read
// sees what is on disk now.
void FlushProfileCache(const std::string& path) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

IniDocument Load(const std::string& path) {
    IniDocument doc;
    IniLoad(path.c_str(), doc);
    return doc;
}

std::string Show(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        char hex[8];
        if (c < 0x20 || c >= 0x7f || c == '\\') {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::string Where(const std::string& what, const char* section, const char* key) {
    return what + " [" + Show(section) + "] " + Show(key);
}

// Our read and the profile functions' read of one key must agree.
void CompareInt(const std::string& what, const std::string& path, const IniDocument& doc,
                const char* section, const char* key, int32_t defaultValue) {
    const int32_t ours = IniGetInt(doc, section, key, defaultValue);
    const int32_t theirs = static_cast<int32_t>(
        GetPrivateProfileIntA(section, key, defaultValue, path.c_str()));
    Expect(ours == theirs, Where(what, section, key) + " int: ours " + std::to_string(ours) +
                               ", GetPrivateProfileIntA " + std::to_string(theirs));
}

void CompareString(const std::string& what, const std::string& path, const IniDocument& doc,
                   const char* section, const char* key, const char* defaultValue,
                   DWORD size = 255) {
    std::string ours(size, '#');
    std::string theirs(size, '#');
    IniGetString(doc, section, key, defaultValue, &ours[0], size);
    GetPrivateProfileStringA(section, key, defaultValue, &theirs[0], size, path.c_str());
    ours.resize(std::strlen(ours.c_str()));
    theirs.resize(std::strlen(theirs.c_str()));
    Expect(ours == theirs, Where(what, section, key) + " string(" + std::to_string(size) +
                               "): ours \"" + Show(ours) + "\", GetPrivateProfileStringA \"" +
                               Show(theirs) + "\"");
}

void CompareBoth(const std::string& what, const std::string& path, const IniDocument& doc,
                 const char* section, const char* key) {
    CompareInt(what, path, doc, section, key, -77);
    CompareString(what, path, doc, section, key, "dflt");
}

// ---- (a) written by WritePrivateProfileStringA ------------------------------

void WindowsWritesWeRead() {
    const std::string path = PathOf("windows_written.sav");
    DeleteFileA(path.c_str());
    const char* const entries[][3] = {
        {"misc", "M1", "1"},
        {"misc", "M2", "21440000"},
        {"yachtdata", "YD6", "  Sea Breeze  of  Vespucci"},
        {"yachtdata", "YD7", "36"},
        {"VehicleData", "Vd1", "-1660661558"},
        {"vehicledata", "VD3", "2147483647"},
        {"vehicledata", "vd4", "-2147483648"},
        {"pricedata", "PD1", "0"},
        {"misc", "M1", "0"},  // rewritten in place
    };
    for (const auto& entry : entries) {
        WritePrivateProfileStringA(entry[0], entry[1], entry[2], path.c_str());
    }
    FlushProfileCache(path);
    const IniDocument doc = Load(path);
    const char* const probes[][2] = {
        {"misc", "M1"}, {"MISC", "m2"}, {"yachtdata", "YD6"}, {"YachtData", "yd7"},
        {"vehicledata", "VD1"}, {"vehicledata", "VD3"}, {"VEHICLEDATA", "VD4"},
        {"pricedata", "PD1"}, {"pricedata", "PD2"}, {"nosuch", "M1"},
    };
    for (const auto& probe : probes) CompareBoth("windows-written", path, doc, probe[0], probe[1]);
    CompareString("windows-written", path, doc, "yachtdata", "YD6", "", 8);
    Expect(IniGetInt(doc, "vehicledata", "VD1", 0) == static_cast<int32_t>(0x9D0450CAu),
           "windows-written: VD1 is not 0x9D0450CA");
}

// ---- (b) written by IniSet / IniSave -----------------------------------------

void WeWriteWindowsReads() {
    const std::string path = PathOf("Brinecrest\\Brinecrest.sav");  // folder does not exist yet
    const std::string original =
        "; kept comment\r\n[misc]\r\n  M1 = 5  \r\n; inner comment\r\nM2=3\r\n\r\n"
        "[Foreign]\r\nx = y\r\n";
    IniDocument doc;
    IniParse(original.data(), original.size(), doc);
    IniSet(doc, "misc", "M1", "1");
    IniSet(doc, "misc", "M2", "-1660661558");
    IniSet(doc, "misc", "M3", "7");
    IniSet(doc, "yachtdata", "YD6", "Wave  Dancer");
    IniSet(doc, "yachtdata", "YD7", "12");
    Expect(IniSave(doc, path.c_str()), "IniSave failed for " + path);
    FlushProfileCache(path);

    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"misc", "M1", "1"},          {"misc", "M2", "-1660661558"}, {"misc", "M3", "7"},
        {"yachtdata", "YD6", "Wave  Dancer"}, {"yachtdata", "YD7", "12"}, {"foreign", "x", "y"},
    };
    for (const auto& e : expected) {
        char text[255] = {};
        GetPrivateProfileStringA(e.section, e.key, "<missing>", text, sizeof text, path.c_str());
        Expect(std::strcmp(text, e.value) == 0,
               Where("our-written", e.section, e.key) + ": GetPrivateProfileStringA \"" +
                   Show(text) + "\", set \"" + e.value + "\"");
    }
    Expect(static_cast<int32_t>(GetPrivateProfileIntA("misc", "M2", 0, path.c_str())) ==
               static_cast<int32_t>(0x9D0450CAu),
           "our-written: GetPrivateProfileIntA misc M2 is not 0x9D0450CA");

    const IniDocument reread = Load(path);
    for (const auto& e : expected) CompareBoth("our-written", path, reread, e.section, e.key);
    Expect(GetFileAttributesA(PathOf("Brinecrest\\Brinecrest.sav.tmp").c_str()) ==
               INVALID_FILE_ATTRIBUTES,
           "our-written: temporary file left behind");

    // A second save replaces the file that now exists.
    IniDocument again = reread;
    IniSet(again, "misc", "M1", "0");
    Expect(IniSave(again, path.c_str()), "second IniSave failed");
    FlushProfileCache(path);
    Expect(GetPrivateProfileIntA("misc", "M1", 9, path.c_str()) == 0,
           "our-written: second save not seen by GetPrivateProfileIntA");
}

// ---- (c) odd files -----------------------------------------------------------

struct OddFile {
    const char* what;
    std::string bytes;
};

// Writes the file and compares every probe; gives the file's path.
std::string CompareOddFile(const std::string& what, const char* name, const std::string& bytes) {
    const char* const keys[] = {"M1", "M2", "M3", "M4", "M5", "M6", "M7",
                                "M8", "M9", "M10", "M11", "M12", "M13"};
    const std::string path = PathOf(name);
    WriteRaw(path, bytes);
    FlushProfileCache(path);
    const IniDocument doc = Load(path);
    for (const char* key : keys) CompareBoth(what, path, doc, "misc", key);
    CompareBoth(what, path, doc, "a]b", "M3");
    CompareBoth(what, path, doc, "", "M1");
    for (DWORD size : {1u, 2u, 3u, 254u, 255u}) {
        CompareString(what, path, doc, "misc", "M1", "dflt", size);
        CompareString(what, path, doc, "misc", "M2", "dflt", size);
        CompareString(what, path, doc, "misc", "M6", "dflt", size);
    }
    CompareString(what, path, doc, "misc", "none", "dflt   ", 255);
    return path;
}

void OddFilesReadAlike() {
    static const char kNulBytes[] = "[misc]\nM1=1\0junk\nM2\0x=2\n\0[a]b]\nM3=3\n";
    const OddFile files[] = {
        {"blanks", "  [ misc ]  \r\n\t M1 \t=\t 5 \t\r\n   M2=   a  b   \r\n"},
        {"duplicates", "[misc]\nM1=1\nm1=2\n[MISC]\nM1=3\nM2=4\n"},
        {"quotes", "[misc]\nM1=\"7\"\nM2='ab'\nM3=\"ab'\nM4=\"\nM5=''\nM6=\" spaced \"\n"},
        {"numbers",
         "[misc]\nM1=0x1F\nM2=0X1F\nM3=-0x10\nM4=12abc\nM5=+-7\nM6=0o17\nM7=0b101\n"
         "M8=4294967297\nM9=-2147483649\nM10=0000000000000000000000000000012\nM11=0x\n"
         "M12=  +42\nM13=1e5\n"},
        {"empty values", "[misc]\nM1=\nM2\nM3 =  \n=5\n"},
        {"line breaks", "[misc]\rM1=1\r\rM2=2\n\r\nM3=3"},
        {"comments", "[misc]\n;M1=9\n ; M2=9\nM1=1\n# M3=3\n"},
        {"headers", "[misc] trailing\nM1=1\n[misc\nM2=2\n[a]b]\nM3=3\n"},
        {"byte-order mark", "\xEF\xBB\xBF[misc]\r\nM1=1\r\n"},
        {"nul bytes", std::string(kNulBytes, sizeof kNulBytes - 1)},
        {"before any section", "M1=4\n[misc]\nM2=5\n"},
        {"control characters", "[misc]\nM1=\x01" "5\nM2=5\x01\n\x1aM3=3\x1a\n"},
        {"high bytes", "[misc]\nM1=\xa0" "5\nM2=caf\xe9\n"},
        {"long value", "[misc]\nM1=" + std::string(300, 'v') + "\nM2=\"" + std::string(253, 'q') +
                           "\"\n"},
    };
    int index = 0;
    for (const OddFile& file : files) {
        CompareOddFile(file.what, ("odd" + std::to_string(index++) + ".ini").c_str(), file.bytes);
        for (const UnicodeEncoding& encoding : kUnicodeEncodings) {
            CompareOddFile(file.what + std::string(" in ") + encoding.name,
                           ("odd" + std::to_string(index++) + ".ini").c_str(),
                           encoding.encode(Widen(file.bytes)));
        }
    }
}

void UnicodeFilesReadAlike() {
    const std::u16string characters =
        u"[misc]\r\nM1=caf\u00e9 \u00ff\u00a0\r\nM2=\u20ac\u0160\u0178\u2122\r\nM3=\u0081\u009d\r\n"
        u"M4=\u0080\u009f\u4e2d\r\nM5=\U0001F600x\r\nM6=\"\U0001F600\"\r\nM7=\xD800" u"a\xDC00\r\n"
        u"M8=\u00b2\u0660\r\nM9=\"\u00e9\"\r\n[Caf\u00e9]\r\nM1=7\r\n";
    int index = 0;
    for (const UnicodeEncoding& encoding : kUnicodeEncodings) {
        const std::string what = std::string("characters in ") + encoding.name;
        const std::string path =
            CompareOddFile(what, ("unicode" + std::to_string(index++) + ".ini").c_str(),
                           encoding.encode(characters));
        const IniDocument doc = Load(path);
        for (const char* section : {"Caf\xe9", "CAF\xe9", "caf\xc9"}) {
            CompareBoth(what, path, doc, section, "M1");
        }
    }
    const std::string broken =
        "\xEF\xBB\xBF[misc]\nM1=a\xe9z\nM2=a\xe2\x82z\nM3=a\xed\xa0\x80z\nM4=a\xc0\xafz\n"
        "M5=a\xe0\x90\x80z\nM6=a\xf4\x90\x80\x80z\nM7=a\xf4\x8f\xbf\xbfz\nM8=a\x80\x80z\n"
        "M9=a\xf0\x88\x80\x80z\nM10=a\xf5z\nM11=a\xef\xbf\xbfz\nM13=a\xe0\x80\x80z\nM12=a\xf0\x9f";
    CompareOddFile("broken UTF-8", "unicode-broken.ini", broken);
}

// ---- (d) saves over Unicode, leftover and oversized files ---------------------

bool FileStartsWith(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string head(bytes.size(), '\0');
    const size_t got = std::fread(&head[0], 1, head.size(), file);
    std::fclose(file);
    return got == bytes.size() && head == bytes;
}

std::string ReadRaw(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

void ExpectWindowsReads(const std::string& what, const std::string& path, const char* section,
                        const char* key, const char* value) {
    char text[255] = {};
    GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, path.c_str());
    Expect(std::strcmp(text, value) == 0, Where(what, section, key) +
                                              ": GetPrivateProfileStringA \"" + Show(text) +
                                              "\", set \"" + Show(value) + "\"");
}

// As SaveYachtRecord does it: load, set keys old and new, save over the file.
void SavesOverUnicodeFilesStayReadable() {
    const std::u16string original =
        u"; \u4e2d\u6587\r\n[misc]\r\nM1=0\r\n\r\n[mine]\r\nnote=\U0001F6A2 \u00e9\r\n"
        u"[yachtdata]\r\nYD6=Old\r\n";
    int index = 0;
    for (const UnicodeEncoding& encoding : kUnicodeEncodings) {
        const std::string what = std::string("our save over ") + encoding.name;
        const std::string path = PathOf(("saved" + std::to_string(index++) + ".sav").c_str());
        const std::string bom = encoding.encode(u"");
        WriteRaw(path, encoding.encode(original));
        IniDocument doc = Load(path);
        IniSet(doc, "misc", "M1", "1");
        IniSet(doc, "misc", "M2", "-1660661558");
        IniSet(doc, "yachtdata", "YD6", "Caf\xe9 \x80 Wave");
        IniSet(doc, "pricedata", "PD1", "6000000");
        Expect(IniSave(doc, path.c_str()), what + ": IniSave failed");
        FlushProfileCache(path);
        Expect(FileStartsWith(path, bom), what + ": the byte-order mark is gone");
        ExpectWindowsReads(what, path, "misc", "M1", "1");
        ExpectWindowsReads(what, path, "misc", "M2", "-1660661558");
        ExpectWindowsReads(what, path, "yachtdata", "YD6", "Caf\xe9 \x80 Wave");
        ExpectWindowsReads(what, path, "pricedata", "PD1", "6000000");
        ExpectWindowsReads(what, path, "mine", "note", "?? \xe9");
        const IniDocument reread = Load(path);
        for (const char* key : {"M1", "M2"}) CompareBoth(what, path, reread, "misc", key);
        CompareBoth(what, path, reread, "mine", "note");
        CompareBoth(what, path, reread, "yachtdata", "YD6");

        // And Windows writing into what we saved keeps it readable to us.
        WritePrivateProfileStringA("misc", "M3", "\xe9t\xe9", path.c_str());
        FlushProfileCache(path);
        Expect(FileStartsWith(path, bom), what + ": Windows dropped the byte-order mark");
        const IniDocument again = Load(path);
        for (const char* key : {"M1", "M2", "M3"}) CompareBoth(what, path, again, "misc", key);
        CompareBoth(what, path, again, "mine", "note");
        CompareBoth(what, path, again, "yachtdata", "YD6");
    }
}

// A save interrupted before its rename leaves "<file>.tmp"; Windows will not
// delete or overwrite it while it is read-only.
void LeftoverTemporaryFilesNeverBlock() {
    const std::string path = PathOf("leftover.sav");
    const std::string temporary = PathOf("leftover.sav.tmp");
    WriteRaw(path, "[misc]\r\nM1=0\r\n");
    WriteRaw(temporary, "[misc]\r\nM1=half a sa");
    SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    IniDocument doc = Load(path);
    IniSet(doc, "misc", "M1", "1");
    Expect(IniSave(doc, path.c_str()), "leftover: IniSave failed over a read-only temporary file");
    FlushProfileCache(path);
    Expect(GetPrivateProfileIntA("misc", "M1", 9, path.c_str()) == 1,
           "leftover: GetPrivateProfileIntA does not see the save");
    Expect(GetFileAttributesA(temporary.c_str()) == INVALID_FILE_ATTRIBUTES,
           "leftover: temporary file left behind");
}

void OversizedFilesKeepABackup() {
    const std::string path = PathOf("big.sav");
    const std::string backup = PathOf("big.sav.bak");
    const std::string big = "[misc]\r\nM1=1\r\n" + std::string(kIniMaxFileSize, '\n') + "[tail]\r\nx=1\r\n";
    WriteRaw(path, big);
    IniDocument doc = Load(path);
    Expect(doc.truncated, "oversized: the document is not marked truncated");
    IniSet(doc, "misc", "M2", "2");
    Expect(IniSave(doc, path.c_str()), "oversized: IniSave failed");
    FlushProfileCache(path);
    Expect(GetPrivateProfileIntA("misc", "M1", 9, path.c_str()) == 1 &&
               GetPrivateProfileIntA("misc", "M2", 9, path.c_str()) == 2,
           "oversized: GetPrivateProfileIntA does not read the trimmed save");
    Expect(ReadRaw(backup) == big, "oversized: the backup is not the old file");
}

// ---- (e) the [Keys] section -------------------------------------------------

// Every name the key settings read, at the size they read it with.
void CompareKeysSection(const std::string& what, const std::string& path) {
    FlushProfileCache(path);
    const IniDocument doc = Load(path);
    std::vector<const char*> names = {kContextKeySettingName, kContextControlSettingName};
    for (const ButtonSettingNames& button : kMenuButtonSettingNames) {
        names.insert(names.end(), {button.firstKey, button.secondKey, button.control});
    }
    for (const char* name : names) CompareString(what, path, doc, kKeysSection, name, "", kKeyValueSize);

    // All at once, with pricemult, as the settings are read at start-up.
    std::vector<std::vector<char>> texts(names.size() + 1, std::vector<char>(kKeyValueSize, '#'));
    std::vector<IniRead> reads;
    int32_t pricemult = 0;
    reads.push_back({"General", "pricemult", &pricemult, 0, nullptr, 0, nullptr});
    for (size_t i = 0; i < names.size(); ++i)
        reads.push_back({kKeysSection, names[i], nullptr, 0, texts[i].data(), kKeyValueSize, ""});
    IniReadAll(doc, reads.data(), reads.size());
    Expect(pricemult == static_cast<int32_t>(GetPrivateProfileIntA("General", "pricemult", 0, path.c_str())),
           what + ": pricemult read at once differs from GetPrivateProfileIntA");
    for (size_t i = 0; i < names.size(); ++i) {
        std::string theirs(kKeyValueSize, '#');
        GetPrivateProfileStringA(kKeysSection, names[i], "", &theirs[0], kKeyValueSize, path.c_str());
        Expect(std::strcmp(texts[i].data(), theirs.c_str()) == 0,
               Where(what, kKeysSection, names[i]) + " read at once: ours \"" + Show(texts[i].data()) +
                   "\", GetPrivateProfileStringA \"" + Show(theirs.c_str()) + "\"");
    }
}

void KeysSectionReadsAlike() {
    // The shipped file, from the source tree (under Wine its Unix path is a
    // path on the drive the program runs from).
    const std::string source = __FILE__;
    const size_t tests = source.rfind("/tests/wine/");
    const std::string shipped =
        ReadRaw(tests == std::string::npos ? "" : source.substr(0, tests) + "/dist/Brinecrest/Brinecrest.ini");
    Expect(shipped.find("[Keys]") != std::string::npos, "keys: the shipped settings file was not found");

    const std::string longValue = std::string(kKeyValueSize - 2, '0') + "71";
    const OddFile files[] = {
        {"keys: shipped", shipped},
        {"keys: moved",
         "[General]\r\npricemult=100\r\n[Keys]\r\nSelectKey1=G\r\nSelectKey2=F5\r\nSelectControl=201\r\n"
         "BackKey1=0x2E\r\nBackKey2=q\r\nBackControl=None\r\nUpKey1=PageUp\r\nUpKey2=87\r\n"
         "DownKey1=pagedown\r\nDownControl=0xAD\r\nContextKey=E\r\nContextControl=51\r\n"},
        {"keys: as hand-edited",
         "  [ keys ]  \n\tselectkey1 = \"G\" \nSELECTKEY2='F5'\nSelectControl=\"201\nBackKey1\nBackKey2=\n"
         ";UpKey1=W\n UpKey2 = Page Up \nDownKey1=G ; my key\nDownKey2=" + longValue + "\n"
         "DownControl=" + longValue.substr(1) + "\n[Keys]\nContextKey=F\n[keys]\nContextControl=51\n"},
        {"keys: duplicate names", "[Keys]\nSelectKey1=G\nselectkey1=H\n[KEYS]\nBackKey1=Q\nContextKey=\x01\n"},
        {"keys: comments and the readme's names",
         "[General]\r\npricemult = 150 ; a bit dear\r\n[Keys]\r\nSelectKey1 = Num 5 ; the numpad\r\n"
         "UpKey2=Up arrow;\r\nBackControl = 45 ; B\r\n; ContextKey=G\r\nContextKey = \"G ; quoted\"\r\n"},
    };
    int index = 0;
    for (const OddFile& file : files) {
        std::string path = PathOf(("keys" + std::to_string(index++) + ".ini").c_str());
        WriteRaw(path, file.bytes);
        CompareKeysSection(file.what, path);
        for (const UnicodeEncoding& encoding : kUnicodeEncodings) {
            path = PathOf(("keys" + std::to_string(index++) + ".ini").c_str());
            WriteRaw(path, encoding.encode(Widen(file.bytes)));
            CompareKeysSection(file.what + std::string(" in ") + encoding.name, path);
        }
    }
}

// ---- (f) pricemult as GetPrivateProfileIntA reads it ---------------------------

void PricemultReadsAsWindowsReadsIt() {
    const struct {
        const char* value;
        int32_t number;  // what GetPrivateProfileIntA gives, default 0
    } values[] = {
        {"100 ; full price", 100}, {"  100  ;  full price  ", 100}, {"150%", 150}, {"5 ; cheap", 5},
        {"0x20;hex", 32},         {"; 200", 0},                    {"lots", 0},   {"", 0},
        {"\"75\" ; quoted", 0},   {"\"75 ; quoted\"", 75},         {"-5 ; less", -5}, {"1 000", 1},
    };
    int index = 0;
    for (const auto& v : values) {
        const std::string path = PathOf(("pricemult" + std::to_string(index++) + ".ini").c_str());
        WriteRaw(path, std::string("[General]\r\npricemult=") + v.value + "\r\n");
        FlushProfileCache(path);
        const IniDocument doc = Load(path);
        const std::string what = std::string("pricemult=") + v.value;
        CompareInt(what, path, doc, "General", "pricemult", 0);
        CompareString(what, path, doc, "General", "pricemult", "", 32);
        const int32_t theirs = static_cast<int32_t>(GetPrivateProfileIntA("General", "pricemult", 0, path.c_str()));
        Expect(theirs == v.number, what + ": GetPrivateProfileIntA gives " + std::to_string(theirs) + ", not " +
                                       std::to_string(v.number));
    }
}

}  // namespace

int main() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder = std::string(temp) + "brinecrest-crosscheck-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);

    WindowsWritesWeRead();
    WeWriteWindowsReads();
    OddFilesReadAlike();
    UnicodeFilesReadAlike();
    SavesOverUnicodeFilesStayReadable();
    LeftoverTemporaryFilesNeverBlock();
    OversizedFilesKeepABackup();
    KeysSectionReadsAlike();
    PricemultReadsAsWindowsReadsIt();

    for (auto it = created.rbegin(); it != created.rend(); ++it) DeleteFileA(it->c_str());
    RemoveDirectoryA((folder + "Brinecrest").c_str());
    RemoveDirectoryA(folder.c_str());

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
