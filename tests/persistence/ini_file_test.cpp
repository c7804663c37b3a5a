// The INI reader and writer: reads as the Windows profile functions read,
// writes that keep the rest of the file byte for byte, atomic saves, and
// damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/ini_file.h"
#include "temp_folder.h"

namespace {

IniDocument Parse(const std::string& bytes) {
    IniDocument doc;
    IniParse(bytes.data(), bytes.size(), doc);
    return doc;
}

std::string ReadString(const IniDocument& doc, const char* section, const char* key,
                       size_t size = 256, const char* defaultValue = "<default>") {
    std::vector<char> out(size, '#');
    IniGetString(doc, section, key, defaultValue, out.data(), out.size());
    return out.data();
}

std::string SetAndSerialize(const std::string& bytes, const char* section, const char* key,
                            const char* value) {
    IniDocument doc = Parse(bytes);
    IniSet(doc, section, key, value);
    return IniSerialize(doc);
}

}  // namespace

// ---- reads -----------------------------------------------------------------

struct ReadCase {
    const char* what;
    std::string file;
    const char* key;  // in section "misc"
    const char* expected;
};

TEST(IniRead, FollowsTheProfileFunctionsRules) {
    const ReadCase cases[] = {
        {"CRLF", "[misc]\r\nM1=1\r\nM2=2\r\n", "M2", "2"},
        {"LF, no line break at the end", "[misc]\nM1=1\nM2=2", "M2", "2"},
        {"lone CR", "[misc]\rM1=1\rM2=2", "M2", "2"},
        {"names ignore case", "[MiSc]\nm1=1\n", "M1", "1"},
        {"blanks around names and values", "  [ misc ]  \n   M1   =   a b  c   \n", "M1", "a b  c"},
        {"tabs and ^Z are blanks", "\t[misc]\t\n\tM1\t=\t1\x1a\n", "M1", "1"},
        {"first of duplicate keys", "[misc]\nM1=1\nM1=2\n", "M1", "1"},
        {"only the first section of a name", "[misc]\nM1=1\n[misc]\nM2=2\n", "M2", "<default>"},
        {"comment lines", "[misc]\n;M1=5\n; M1=6\nM1=1\n", "M1", "1"},
        {"only a comment", "[misc]\n;M1=5\n", "M1", "<default>"},
        {"key before any section", "M1=7\n[misc]\n", "M1", "<default>"},
        {"key in another section", "[other]\nM1=1\n[misc]\n", "M1", "<default>"},
        {"missing key", "[misc]\nM2=1\n", "M1", "<default>"},
        {"empty file", "", "M1", "<default>"},
        {"key without '='", "[misc]\nM1\n", "M1", "<default>"},
        {"empty value is a value", "[misc]\nM1=\n", "M1", ""},
        {"double quotes stripped", "[misc]\nM1=\"Sea Breeze\"\n", "M1", "Sea Breeze"},
        {"single quotes stripped", "[misc]\nM1='x'\n", "M1", "x"},
        {"unmatched quotes kept", "[misc]\nM1=\"x'\n", "M1", "\"x'"},
        {"text after ']' ignored", "[misc] ; settings\nM1=1\n", "M1", "1"},
        {"no ']' is no section", "[misc\nM1=1\n", "M1", "<default>"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[misc]\nM1=1\n", "M1", "1"},
        {"NUL ends a value", std::string("[misc]\nM1=1\0junk\n", 17), "M1", "1"},
        {"NUL ends a name", std::string("[misc]\nM1\0junk=5\n", 17), "M1", "5"},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ReadString(Parse(c.file), "misc", c.key), c.expected) << c.what;
    }
}

TEST(IniRead, RequestedNamesAreTrimmed) {
    const IniDocument doc = Parse("[misc]\nM1=1\n");
    EXPECT_EQ(ReadString(doc, " misc ", "\tM1 "), "1");
}

struct IntCase {
    const char* value;
    int32_t expected;
};

TEST(IniRead, IntegersAsTheProfileFunctionsParseThem) {
    const IntCase cases[] = {
        {"-1660661558", static_cast<int32_t>(0x9D0450CAu)},  // a model hash with the top bit set
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"4294967297", 1},           // wraps modulo 2^32
        {"-2147483649", 2147483647},
        {"12abc", 12},               // stops at the first non-digit
        {"abc", 0},
        {"0x1F", 31},
        {"0X1F", 0},                 // prefixes are lower case only
        {"-0x10", -16},
        {"0o17", 15},
        {"0b101", 5},
        {"0x", 0},
        {"+7", 7},
        {"+-7", 0},
        {"\"-3\"", -3},
        {"' 5'", 5},
        {"0000000000000000000000000000012", 0},  // only the first 29 characters count
        {"", 99},                    // empty: the default
        {"''", 99},
    };
    for (const IntCase& c : cases) {
        const IniDocument doc = Parse(std::string("[misc]\nM1=") + c.value + "\n");
        EXPECT_EQ(IniGetInt(doc, "misc", "M1", 99), c.expected) << "M1=" << c.value;
    }
    EXPECT_EQ(IniGetInt(Parse("[misc]\n"), "misc", "M1", -4), -4);
}

TEST(IniRead, StringsTruncateToTheBuffer) {
    const IniDocument doc = Parse("[misc]\nM1=" + std::string(300, 'n') + "\nM2=\"abcdef\"\n");
    EXPECT_EQ(ReadString(doc, "misc", "M1", 255), std::string(254, 'n'));
    EXPECT_EQ(ReadString(doc, "misc", "M1", 1), "");
    // Quotes come off after the cut, as GetPrivateProfileStringA does it: a
    // buffer that just cuts off the closing quote loses one more character.
    EXPECT_EQ(ReadString(doc, "misc", "M2", 5), "abcd");
    EXPECT_EQ(ReadString(doc, "misc", "M2", 7), "abcde");
    EXPECT_EQ(ReadString(doc, "misc", "M2", 8), "abcdef");

    char untouched[1] = {'#'};
    IniGetString(doc, "misc", "M1", "x", untouched, 0);
    EXPECT_EQ(untouched[0], '#');
}

TEST(IniRead, DefaultsLoseTrailingSpacesAndQuotes) {
    const IniDocument doc = Parse("");
    EXPECT_EQ(ReadString(doc, "misc", "M1", 256, "Yacht Name  "), "Yacht Name");
    EXPECT_EQ(ReadString(doc, "misc", "M1", 256, "   "), " ");
    EXPECT_EQ(ReadString(doc, "misc", "M1", 256, "\"q\""), "q");
    EXPECT_EQ(ReadString(doc, "misc", "M1", 4, "abcdef"), "abc");
}

// ---- writes ----------------------------------------------------------------

TEST(IniWrite, ReplacesAValueInPlaceAndKeepsEverythingElse) {
    const std::string before =
        "; written by hand\r\n[misc]\r\n  M1 = 5  \r\nM2=3\r\n\r\n[foreign]\r\nx = y\r\n";
    EXPECT_EQ(SetAndSerialize(before, "misc", "M1", "7"),
              "; written by hand\r\n[misc]\r\n  M1 = 7  \r\nM2=3\r\n\r\n[foreign]\r\nx = y\r\n");
    EXPECT_EQ(SetAndSerialize("[MISC]\nm1=1\n", "misc", "M1", "2"), "[MISC]\nm1=2\n");
    EXPECT_EQ(SetAndSerialize("[misc]\nM1\n", "misc", "M1", "4"), "[misc]\nM1=4\n");
    EXPECT_EQ(SetAndSerialize("[misc]\nM1=1\n[misc]\nM1=1\n", "misc", "M1", "2"),
              "[misc]\nM1=2\n[misc]\nM1=1\n");
}

TEST(IniWrite, AddsAMissingKeyAfterTheLastKeyOfItsSection) {
    EXPECT_EQ(SetAndSerialize("[misc]\nM1=1\n\n; vehicles\n[vehicledata]\nVD1=0\n", "misc", "M2", "2"),
              "[misc]\nM1=1\nM2=2\n\n; vehicles\n[vehicledata]\nVD1=0\n");
    EXPECT_EQ(SetAndSerialize("[misc]\r\n\r\n[b]\r\n", "misc", "M1", "1"),
              "[misc]\r\nM1=1\r\n\r\n[b]\r\n");
    EXPECT_EQ(SetAndSerialize("[misc]", "misc", "M1", "1"), "[misc]\r\nM1=1\r\n");
}

TEST(IniWrite, AddsAMissingSectionAtTheEnd) {
    EXPECT_EQ(SetAndSerialize("[misc]\nM1=1", "pricedata", "PD1", "5"),
              "[misc]\nM1=1\n[pricedata]\nPD1=5\n");
    EXPECT_EQ(SetAndSerialize("", "misc", "M1", "0"), "[misc]\r\nM1=0\r\n");
}

TEST(IniWrite, ValuesAreOneLineWithoutLeadingBlanks) {
    EXPECT_EQ(SetAndSerialize("[misc]\nM1=1\n", "misc", "M1", "  a\r\n[x]"), "[misc]\nM1=a\n");
    EXPECT_EQ(SetAndSerialize("M1=1\n", "", "M1", "2"), "M1=1\n");  // no section name: nothing written
}

// ---- files -----------------------------------------------------------------

using IniFile = TempFolderTest;

TEST_F(IniFile, MissingFileLoadsEmpty) {
    IniDocument doc = Parse("[misc]\nM1=1\n");
    EXPECT_FALSE(IniLoad("Brinecrest/none.ini", doc));
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(IniGetInt(doc, "misc", "M1", 12), 12);
}

TEST_F(IniFile, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
    const IniDocument doc = Parse("[misc]\r\nM1=1\r\n");
    ASSERT_TRUE(IniSave(doc, "Brinecrest/test.ini"));
    EXPECT_EQ(ReadFile("Brinecrest/test.ini"), "[misc]\r\nM1=1\r\n");

    ASSERT_TRUE(IniSave(Parse("[misc]\r\nM1=2\r\n"), "Brinecrest/test.ini"));
    EXPECT_EQ(ReadFile("Brinecrest/test.ini"), "[misc]\r\nM1=2\r\n");
    EXPECT_EQ(FolderEntries("Brinecrest"), "test.ini");

    IniDocument loaded;
    ASSERT_TRUE(IniLoad("Brinecrest/test.ini", loaded));
    EXPECT_EQ(IniGetInt(loaded, "misc", "M1", 0), 2);
}

TEST_F(IniFile, FailedSaveCleansUpAndReportsFalse) {
    std::filesystem::create_directories("Brinecrest/test.ini");  // a folder where the file should go
    EXPECT_FALSE(IniSave(Parse("[misc]\nM1=1\n"), "Brinecrest/test.ini"));
    EXPECT_EQ(FolderEntries("Brinecrest"), "test.ini");
    EXPECT_TRUE(std::filesystem::is_directory("Brinecrest/test.ini"));
}

// ---- damaged input ---------------------------------------------------------

TEST(IniDamaged, AnyBytesParseReadAndRoundTrip) {
    std::string random(65536, '\0');
    uint32_t state = 12345;
    for (char& c : random) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    static const char kBinary[] = "\x7f" "ELF\x02\x01\x01\0\0\0[misc]\0M1=3\r\r\n\xff\xfe";
    const std::vector<std::string> inputs = {
        random,
        std::string(4096, '\0'),
        std::string(1 << 20, 'x'),                                  // one 1 MB line, no break
        "[misc]\nM1=" + std::string(1 << 20, '7'),                  // a 1 MB value
        std::string(200000, '\n'),
        std::string(100000, '[') + std::string(100000, ']'),
        std::string(100000, '='),
        "\xEF\xBB",                                                 // half a byte-order mark
        "\xEF\xBB\xBF",
        std::string(kBinary, sizeof kBinary - 1),
    };
    for (const std::string& input : inputs) {
        IniDocument doc = Parse(input);
        EXPECT_EQ(IniSerialize(doc), input);
        IniGetInt(doc, "misc", "M1", 0);
        char name[255];
        IniGetString(doc, "misc", "M1", "", name, sizeof name);
        IniSet(doc, "misc", "M1", "42");
        EXPECT_EQ(IniGetInt(doc, "misc", "M1", 0), 42) << "input of " << input.size() << " bytes";
    }
}
