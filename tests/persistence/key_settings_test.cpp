// The [Keys] section of "Brinecrest/Brinecrest.ini": the key names and
// numbers a player writes, and what each menu button and the context key end
// up bound to, whatever the file holds.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/key_names.h"
#include "host/keyboard_state.h"
#include "persistence/event_log.h"
#include "persistence/ini_file.h"
#include "persistence/settings.h"
#include "temp_folder.h"
#include "unicode_text.h"

namespace {

// Stands for "no key" in a binding's firstKey or secondKey. KeyCodeFromName must not return it for
// a name the player is shown, as the last test checks.
constexpr uint32_t kNone = 0;
// "No control" needs a value outside 0 to 360, because 0 is itself a control a player may choose.
constexpr int32_t kNoCtl = -1;

// The published keys of select, back, up and down, typed here.
const ButtonBinding kPublished[kMenuButtonCount] = {
    {0x65, 0x0D, 18}, {0x60, 0x08, 45}, {0x68, 0x26, 27}, {0x62, 0x28, 19}};

// Prints a binding in the form the tables here are written in, for example {0x65, 0x0D, 18}, so a
// failure message can be held against the expected rows.
std::string Show(const ButtonBinding& b) {
    char text[64];
    std::snprintf(text, sizeof text, "{0x%02X, 0x%02X, %d}", b.firstKey, b.secondKey, b.control);
    return text;
}

std::string ShowAll(const ButtonBinding (&buttons)[kMenuButtonCount]) {
    std::string text;
    for (const ButtonBinding& b : buttons) text += Show(b) + " ";
    return text;
}

bool Same(const ButtonBinding& a, const ButtonBinding& b) {
    return a.firstKey == b.firstKey && a.secondKey == b.secondKey && a.control == b.control;
}

// Compares the global menuButtonBindings with the expected table position by position, so each
// table must list its buttons in the order select, back, up, down.
bool MenuButtonsAre(const ButtonBinding (&expected)[kMenuButtonCount]) {
    for (int i = 0; i < kMenuButtonCount; ++i)
        if (!Same(menuButtonBindings[i], expected[i])) return false;
    return true;
}

// Anything other than the defaults, so a load that leaves a binding alone shows.
void Scramble() {
    // No test expects 0xEE or 333, so a value left over from here cannot pass for a loaded one.
    // LoadKeySettings therefore has to write each field, also when it falls back to a default.
    for (ButtonBinding& b : menuButtonBindings) b = {0xEE, 0xEE, 333};
    contextKey = 0xEE;
    contextControl = 333;
}

}  // namespace

class KeySettings : public TempFolderTest {
protected:
    // Puts one settings file through a whole load. The old log is removed first so that
    // KeysLogLines sees this load's messages and not those of an earlier pass of a loop, and the
    // bindings are scrambled just before LoadKeySettings so that an earlier result cannot satisfy
    // the next check.
    void Load(const std::string& file) {
        WriteFile(kSettingsFilePath, file);
        std::remove(kLogFilePath);
        Scramble();
        LoadKeySettings();
    }
    // What the last Load told the log of the [Keys] section, a line each.
    static std::string KeysLogLines() {
        // Collects the matching log lines in the order they were written. Each piece starts at the
        // marker, which drops whatever stands before it on the line, and ends before "\r\n"; a
        // plain '\n' is put back so the result compares with the tables here. If no "\r\n"
        // follows, the count is larger than what is left and substr takes the rest of the log.
        const std::string log = ReadFile(kLogFilePath);
        std::string lines;
        for (size_t at = log.find("Settings: [Keys] "); at != std::string::npos;
             at = log.find("Settings: [Keys] ", at + 1))
            lines += log.substr(at, log.find("\r\n", at) - at) + "\n";
        return lines;
    }
    // The expectations do not stop the test, so a loop over many files goes on after a failure;
    // `what` is then the one clue to which file gave the wrong binding.
    void ExpectDefaults(const std::string& what) {
        EXPECT_TRUE(MenuButtonsAre(kPublished)) << what << "\n  got " << ShowAll(menuButtonBindings);
        EXPECT_EQ(contextKey, 0x45u) << what;
        EXPECT_EQ(contextControl, 74) << what;
    }
};

// Calls neither Load nor Scramble, so it looks at the values the bindings hold before this test
// has read any settings.
TEST_F(KeySettings, StartAsThePublishedKeys) {
    EXPECT_TRUE(MenuButtonsAre(kPublished)) << ShowAll(menuButtonBindings);
    EXPECT_EQ(contextKey, 0x45u);
    EXPECT_EQ(contextControl, 74);
}

// A file without [Keys], or with every value broken, behaves as the defaults.
TEST_F(KeySettings, NoSectionOrBrokenValuesGiveTheDefaults) {
    // The value holds a NUL byte followed by G. The string built from it below is given its
    // length, sizeof less the closing NUL, because a string made from the bare pointer would end
    // right after "SelectKey1=".
    static const char kNulInValue[] = "[Keys]\nSelectKey1=\0G\nContextKey=\xff\xfe\n";
    // The case of no file at all has to come before the first Load, which writes one. For that
    // reason the scramble and the load are done by hand here.
    Scramble();
    LoadKeySettings();
    ExpectDefaults("no settings file");

    // Several values sit just outside a limit: 255 is one past the highest key code taken, 254,
    // and 361 one past the highest control, 360. ContextKey=None is among the broken values
    // because the context key has no unbound state, while a menu button's key may be None.
    const std::string files[] = {
        "[General]\npricemult=100\n",
        "[Keys]\n",
        "[Other]\nSelectKey1=G\nContextKey=G\n",
        "; [Keys]\n;SelectKey1=G\n",
        "[Keys]\nSelectKey1=\nSelectKey2=  \nSelectControl=\nContextKey=\nContextControl=\n",
        "[Keys]\nSelectKey1=Entr\nSelectKey2=NumPad10\nSelectControl=-1\n"
        "BackKey1=0x00\nBackKey2=255\nBackControl=361\n"
        "UpKey1=0x01\nUpKey2=-38\nUpControl=4294967314\n"
        "DownKey1=F25\nDownKey2=99999999999999999999999\nDownControl=lots\n"
        "ContextKey=None\nContextControl=74.5\n",
        std::string(kNulInValue, sizeof kNulInValue - 1),
    };
    for (const std::string& file : files) {
        Load(file);
        // PrintToString escapes line breaks, NUL and other unprintable bytes, so the failing file
        // can be read in the message.
        ExpectDefaults(testing::PrintToString(file));
    }
}

// Every name the file's comment lists, in any case, and the numbers.
TEST_F(KeySettings, KeyNamesAndNumbers) {
    struct Case {
        const char* value;
        uint32_t key;  // 0x45 (E, the default) where the value names no key
    };
    // Some rows differ by a hair. "3" is the digit key 0x33, but "008" is code 8, Backspace, and
    // "05" is code 5, a mouse button, so the default stays. "71" is 0x47, the G key, and
    // 4294967367 is 2^32 + 71, which would also become G if it wrapped. "44" is 0x2C, Print
    // Screen, and "165" is 0xA5, the right Alt, while 0xA6 just past it is taken. Spaces are let
    // through inside a known name, as in "Page Up", but not between two keys or digits, as in "G
    // H" and "7 1".
    const Case cases[] = {
        {"NumPad0", 0x60},       {"numpad5", 0x65},         {"NUMPAD9", 0x69},        {"NumPadAdd", 0x6B},
        {"NumPadSubtract", 0x6D}, {"NumPadMultiply", 0x6A}, {"NumPadDivide", 0x6F},   {"NumPadDecimal", 0x6E},
        {"NumLock", 0x90},       {"Enter", 0x0D},           {"return", 0x0D},         {"Backspace", 0x08},
        {"Tab", 0x09},           {"Space", 0x20},           {"Escape", 0x1B},         {"esc", 0x1B},
        {"Shift", 0x10},         {"Ctrl", 0x11},            {"Alt", 0x12},            {"CapsLock", 0x14},
        {"Pause", 0x13},         {"ScrollLock", 0x91},      {"Up", 0x26},             {"down", 0x28},
        {"LEFT", 0x25},          {"Right", 0x27},           {"Insert", 0x2D},         {"Delete", 0x2E},
        {"Home", 0x24},          {"End", 0x23},             {"PageUp", 0x21},         {"pagedown", 0x22},
        {"F1", 0x70},            {"f12", 0x7B},             {"F24", 0x87},            {"F", 0x46},
        {"a", 0x41},             {"Z", 0x5A},               {"0", 0x30},              {"9", 0x39},
        // Numbers: a single digit is the digit key, anything longer a code.
        {"71", 0x47},            {"0x47", 0x47},            {"0X6b", 0x6B},           {"008", 0x08},
        {"10", 0x0A},            {"3", 0x33},               {"254", 0xFE},            {"0xFE", 0xFE},
        {"\"G\"", 0x47},         {"'0x47'", 0x47},          {"  G  ", 0x47},
        // No key: the default stays.
        {"", 0x45},              {"None", 0x45},            {"00", 0x45},
        {"0x0", 0x45},           {"255", 0x45},             {"0xFF", 0x45},           {"256", 0x45},
        {"-1", 0x45},            {"-71", 0x45},             {"+71", 0x45},            {"7.1", 0x45},
        {"0x", 0x45},            {"0x4G", 0x45},            {"4294967367", 0x45},     {"F0", 0x45},
        {"F25", 0x45},           {"NumPad", 0x45},          {"NumPad10", 0x45},       {"NumPad-1", 0x45},
        {"Num5", 0x65},          {"Enterx", 0x45},          {"G ; my key", 0x47},     {"Page Up", 0x21},
        {"Num 5", 0x65},         {"num 0", 0x60},           {"Up arrow", 0x26},       {"Num +", 0x6B},
        {"Num Lock", 0x90},      {"Num10", 0x45},           {"Num -1", 0x45},         {"Up arrows", 0x45},
        {";G", 0x45},            {"G;", 0x47},              {"G H", 0x45},            {"7 1", 0x45},
        // Mouse buttons, Print Screen, the left and right Shift, Ctrl and Alt.
        {"0x01", 0x45},          {"0x02", 0x45},            {"0x04", 0x45},           {"05", 0x45},
        {"0x06", 0x45},          {"44", 0x45},              {"0xA0", 0x45},           {"165", 0x45},
        {"0x03", 0x03},          {"0x07", 0x07},            {"0x9F", 0x9F},           {"0xA6", 0xA6},
        // Numbers past 32 bits that would wrap to F1 and NumPad5.
        {"F4294967297", 0x45},   {"NumPad4294967301", 0x45}, {"F01", 0x70},
    };
    // ContextKey is used because the rule against sharing a key between menu buttons does not
    // touch it: NumPad5 and Enter, which select has by default, still come back as written. Each
    // row thus tests the reading of the value alone.
    for (const Case& c : cases) {
        Load(std::string("[Keys]\nContextKey=") + c.value + "\n");
        EXPECT_EQ(contextKey, c.key) << "ContextKey=" << c.value;
    }
    // Too long to read whole: cut short to what is read it would be key 7.
    const std::string tooLong = std::string(kKeyValueSize - 2, '0') + "71";
    // With N for kKeyValueSize, tooLong has N characters and this value N - 2. A buffer of N bytes
    // holds N - 1 characters and the closing NUL, so one place stays free and the value is known
    // to be whole; its leading zeros do not matter and 71 gives G.
    Load("[Keys]\nContextKey=" + tooLong.substr(2) + "\n");
    EXPECT_EQ(contextKey, 0x47u) << "two characters shorter it does not fill what is read";
    // The first value has N characters and loses its last one, which would leave zeros and a 7.
    // The second has N - 1 and fits exactly, but a full buffer looks the same whether or not
    // something was cut, so it is refused as well.
    for (const std::string& value : {tooLong, tooLong.substr(1)}) {
        Load("[Keys]\nContextKey=" + value + "\n");
        EXPECT_EQ(contextKey, 0x45u) << value;
    }
    // A comment may run past what is read: the name before it is whole.
    Load("[Keys]\nContextKey=G ; " + tooLong + "\n");
    EXPECT_EQ(contextKey, 0x47u) << "a long comment";
}

TEST_F(KeySettings, ControlNumbers) {
    struct Case {
        const char* value;
        int32_t control;  // 74 (the default) where the value names no control
    };
    // None clears the control, unlike ContextKey, where it keeps the default. The text "-1" does
    // not do the same, although kNoCtl is -1: it is out of range and gives 74. The number
    // 4294967347 is 2^32 + 51 and must not wrap to 51, and a number with anything but a comment
    // after it, such as "51abc" or "5 1", is refused whole.
    const Case cases[] = {
        {"51", 51},  {"0", 0},     {"360", 360},   {"0x33", 51},   {"None", kNoCtl}, {"NONE", kNoCtl},
        {"", 74},    {"361", 74},  {"-1", 74},     {"-51", 74},    {"4294967347", 74}, {"99999999999999", 74},
        {"51abc", 74}, {"abc", 74}, {"5e1", 74},   {"E", 74},
        {"51 ; mine", 51}, {"None ; for now", kNoCtl}, {"; 51", 74}, {"5 1", 74},
    };
    for (const Case& c : cases) {
        Load(std::string("[Keys]\nContextControl=") + c.value + "\n");
        EXPECT_EQ(contextControl, c.control) << "ContextControl=" << c.value;
    }
}

// Moved keys are taken as written; a key or control that a button before
// it (select, back, up, down) already has is left out, and a button with no
// key of its own gets its defaults back. The log names each one left out.
TEST_F(KeySettings, EveryMenuButtonKeepsAKeyOfItsOwn) {
    struct Case {
        const char* what;
        const char* keys;  // the [Keys] lines
        // What the buttons hold after the load, in the order select, back, up, down. A kPublished
        // entry marks a button that keeps or gets back its defaults.
        ButtonBinding expected[kMenuButtonCount];
        const char* log;  // its [Keys] lines without "Settings: [Keys] ", each ended by '\n'
    };
    // Two rows traced. With SelectKey1=Up and both of up's keys None, up is given back NumPad8 and
    // Up, but select already has Up, so up ends as {0x68, none}. In the controls row back takes
    // 19; up asks for 19 too and falls back to its free default 27; down's 400 is out of range and
    // becomes its default 19, which back has, so down ends with none. The message about 400 comes
    // first in the log, ahead of the clashes. Leaving out a button's own repeated key, as with W
    // and w, is not logged.
    const Case cases[] = {
        {"all moved",
         "SelectKey1=G\nSelectKey2=F5\nSelectControl=201\nBackKey1=0x2E\nBackKey2=q\nBackControl=202\n"
         "UpKey1=PageUp\nUpKey2=87\nUpControl=172\nDownKey1=PageDown\nDownKey2=S\nDownControl=173\n",
         {{0x47, 0x74, 201}, {0x2E, 0x51, 202}, {0x21, 0x57, 172}, {0x22, 0x53, 173}}, ""},
        {"select and back swapped",
         "SelectKey1=NumPad0\nSelectKey2=Backspace\nSelectControl=45\nBackKey1=NumPad5\nBackKey2=Enter\n"
         "BackControl=18\n",
         {{0x60, 0x08, 45}, {0x65, 0x0D, 18}, kPublished[2], kPublished[3]}, ""},
        {"one key for select and back: back keeps its other key",
         "SelectKey1=G\nBackKey1=G\n",
         {{0x47, 0x0D, 18}, {kNone, 0x08, 45}, kPublished[2], kPublished[3]},
         "BackKey1 (G) is left out: select already has that key\n"},
        {"both of back's keys are select's: back gets its defaults",
         "SelectKey1=G\nSelectKey2=H\nBackKey1=g\nBackKey2=0x48\n",
         {{0x47, 0x48, 18}, kPublished[1], kPublished[2], kPublished[3]},
         "BackKey1 (G) is left out: select already has that key\n"
         "BackKey2 (H) is left out: select already has that key\n"
         "back has no key of its own left; it takes its default keys back: NumPad0 and Backspace\n"},
        {"select took back's default keys too: all defaults",
         "SelectKey1=NumPad0\nSelectKey2=Backspace\n",
         {kPublished[0], kPublished[1], kPublished[2], kPublished[3]},
         "BackKey1 (NumPad0) is left out: select already has that key\n"
         "BackKey2 (Backspace) is left out: select already has that key\n"
         "back has no key of its own left and the buttons before it have its default keys: every menu button "
         "takes its default keys and control\n"},
        {"down's keys under up: all defaults",
         "UpKey1=NumPad2\nUpKey2=Down\n",
         {kPublished[0], kPublished[1], kPublished[2], kPublished[3]},
         "DownKey1 (NumPad2) is left out: up already has that key\n"
         "DownKey2 (Down) is left out: up already has that key\n"
         "down has no key of its own left and the buttons before it have its default keys: every menu button "
         "takes its default keys and control\n"},
        {"a default key moved to a later button stays with the earlier one",
         "DownKey1=Enter\n",
         {kPublished[0], kPublished[1], kPublished[2], {kNone, 0x28, 19}},
         "DownKey1 (Enter) is left out: select already has that key\n"},
        {"a later button may take a key an earlier one gave up",
         "SelectKey2=None\nDownKey1=Enter\n",
         {{0x65, kNone, 18}, kPublished[1], kPublished[2], {0x0D, 0x28, 19}}, ""},
        {"both keys None: the defaults",
         "UpKey1=None\nUpKey2=none\n",
         {kPublished[0], kPublished[1], kPublished[2], kPublished[3]},
         "up has no key of its own left; it takes its default keys back: NumPad8 and Up\n"},
        {"a default key taken while the others are given back",
         "SelectKey1=Up\nUpKey1=None\nUpKey2=None\n",
         {{0x26, 0x0D, 18}, kPublished[1], {0x68, kNone, 27}, kPublished[3]},
         "up has no key of its own left; it takes its default keys back: NumPad8\n"},
        {"one key None, a key twice",
         "SelectKey1=None\nUpKey1=W\nUpKey2=w\n",
         {{kNone, 0x0D, 18}, kPublished[1], {0x57, kNone, 27}, kPublished[3]}, ""},
        {"controls: none, taken, taken with the default taken, out of range",
         "SelectControl=None\nBackControl=19\nUpControl=19\nDownControl=400\n",
         {{0x65, 0x0D, kNoCtl}, {0x60, 0x08, 19}, {0x68, 0x26, 27}, {0x62, 0x28, kNoCtl}},
         "DownControl=400 not understood (a game control number or None); the default 19 is used\n"
         "UpControl (19) is left out: back already has that control; up takes its default 27\n"
         "DownControl (19) is left out: back already has that control; down has no control\n"},
        {"a control taken whose default is free",
         "SelectControl=45\nBackControl=45\n",
         {{0x65, 0x0D, 45}, {0x60, 0x08, kNoCtl}, kPublished[2], kPublished[3]},
         "BackControl (45) is left out: select already has that control; back has no control\n"},
    };
    for (const Case& c : cases) {
        Load(std::string("[Keys]\n") + c.keys);
        EXPECT_TRUE(MenuButtonsAre(c.expected))
            << c.what << "\n  expected " << ShowAll(c.expected) << "\n  got      " << ShowAll(menuButtonBindings);
        std::string expectedLog;
        // Puts the shared prefix before each line of the row's log. The loop steps from one '\n'
        // to the next, so a log that is not empty must end in '\n'; without it strchr would return
        // null and the loop would run astray.
        for (const char* line = c.log; *line != '\0'; line = std::strchr(line, '\n') + 1)
            expectedLog += "Settings: [Keys] " + std::string(line, std::strchr(line, '\n') + 1);
        // The whole text is compared, so the order of the messages counts, and an empty log in a
        // row means that the load must say nothing about [Keys].
        EXPECT_EQ(KeysLogLines(), expectedLog) << c.what;
    }
}

// Files saved again by Notepad in its Unicode encodings, in odd layouts the
// profile functions read.
TEST_F(KeySettings, ReadAsTheProfileFunctionsReadThem) {
    // The odd layouts are a section name in lower case, an indented setting with spaces round the
    // '=', a value in quotes and a second [Keys] section. BackKey1=H stands in that second
    // section, so back must still have its default 0x60.
    const std::u16string text = u"; keys\r\n[keys]\r\n  selectkey1 = G \r\nContextKey=\"F\"\r\n[Keys]\r\nBackKey1=H\r\n";
    // The first form narrows each 16-bit unit to one byte, which is right only while the text
    // stays plain ASCII.
    const std::string files[] = {std::string(text.begin(), text.end()), Utf16Le(text), Utf16Be(text),
                                 Utf8WithBom(text)};
    for (const std::string& file : files) {
        Load(file);
        EXPECT_EQ(menuButtonBindings[kSelectButton].firstKey, 0x47u) << testing::PrintToString(file);
        EXPECT_EQ(contextKey, 0x46u) << testing::PrintToString(file);
        EXPECT_EQ(menuButtonBindings[kBackButton].firstKey, 0x60u) << "only the first [Keys] section counts";
    }
}

// The shipped file names every key and control, each at its default.
TEST_F(KeySettings, ShippedFileListsTheDefaults) {
    // The source tree is found from the path the compiler put in __FILE__, by cutting it at the
    // last "/tests/persistence/". Where the path has no such part, for example with other
    // separators, the test is skipped and does not fail.
    const std::string thisFile = __FILE__;
    const size_t tests = thisFile.rfind("/tests/persistence/");
    if (tests == std::string::npos) GTEST_SKIP() << "source tree not known";
    const std::string shipped = ReadFile(thisFile.substr(0, tests) + "/dist/Brinecrest/Brinecrest.ini");
    ASSERT_FALSE(shipped.empty());

    // The file is parsed directly as well as loaded. A load alone could not tell a setting that is
    // missing or commented out from one written at its default, since both give the same binding.
    IniDocument doc;
    IniParse(shipped.data(), shipped.size(), doc);
    // The two context settings take places 0 and 1, and button i takes the three from 2 + 3 * i:
    // select has 2 to 4 and down, with i = 3, has 11 to 13.
    std::string names[2 + 3 * kMenuButtonCount] = {kContextKeySettingName, kContextControlSettingName};
    for (int i = 0; i < kMenuButtonCount; ++i) {
        names[2 + 3 * i] = kMenuButtonSettingNames[i].firstKey;
        names[3 + 3 * i] = kMenuButtonSettingNames[i].secondKey;
        names[4 + 3 * i] = kMenuButtonSettingNames[i].control;
    }
    for (const std::string& name : names) {
        char value[kKeyValueSize];
        // The fallback is the empty string, so a setting that is absent and one with nothing after
        // the '=' both fail the check below.
        IniGetString(doc, kKeysSection, name.c_str(), "", value, sizeof value);
        EXPECT_STRNE(value, "") << name << " is not in the shipped file";
    }

    Load(shipped);
    ExpectDefaults("the shipped file");
}

// ---- the names the player reads ------------------------------------------------
// Every key name the readme and the shipped file show a player is one the
// file takes, and the readme's key table shows the keys that work.

namespace {

// Returns an empty string both when the source tree is not known and when the file cannot be
// opened; the caller has to tell the two apart. Binary mode keeps the bytes as they are, so '\r'
// reaches Lines.
std::string SourceFile(const std::string& path) {
    const std::string thisFile = __FILE__;
    const size_t tests = thisFile.rfind("/tests/persistence/");
    if (tests == std::string::npos) return "";
    std::ifstream in(thisFile.substr(0, tests) + "/" + path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The two ends are trimmed differently: a leading ';' goes because it opens a comment in the
// settings file, and a trailing '.' because it ends a sentence. "; Enter." becomes "Enter".
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r\n;");
    const size_t end = text.find_last_not_of(" \t\r\n.");
    return begin == std::string::npos ? "" : text.substr(begin, end + 1 - begin);
}

// The names of a list as a player reads it: "A, B and C (note)", with
// "X .. Y" for a run of keys (both ends given).
std::vector<std::string> NamesInList(std::string text) {
    // Notes go first, so that a comma inside one does not split the list. The joining words then
    // become commas, and "A .. C, D and E (x, y)" gives A, C, D and E; the keys between A and C
    // are not filled in. Each '(' needs a ')' after it.
    for (size_t open; (open = text.find('(')) != std::string::npos;)
        text.erase(open, text.find(')', open) + 1 - open);
    for (size_t at; (at = text.find(" and ")) != std::string::npos;) text.replace(at, 5, ",");
    for (size_t at; (at = text.find(" .. ")) != std::string::npos;) text.replace(at, 4, ",");
    std::vector<std::string> names;
    size_t begin = 0;
    // The last piece has no comma after it: find gives npos, which serves both as the length that
    // takes the rest of the text and as the end of the loop.
    for (size_t comma = 0; comma != std::string::npos; begin = comma + 1) {
        comma = text.find(',', begin);
        const std::string name = Trimmed(text.substr(begin, comma == std::string::npos ? comma : comma - begin));
        // Empty pieces are dropped, which lets a caller turn line ends and comment marks into
        // commas without adding names.
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    // Cuts the '\r' of a "\r\n" pair. The test end > begin keeps an empty line from looking at the
    // character before its own start, which at the top of the text would be outside it.
    for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin - (end > begin && text[end - 1] == '\r' ? 1 : 0)));
    // What follows the last '\n' is a line too, even if empty, so the result has at least one
    // entry.
    lines.push_back(text.substr(begin));
    return lines;
}

// The text between the first `from` and the next `to` after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    // Gives an empty string if either marker is missing. The checks on the number of names found
    // in the two lists turn a reworded sentence into a failure, where an empty list would
    // otherwise pass unnoticed.
    const size_t begin = text.find(from);
    if (begin == std::string::npos) return "";
    const size_t end = text.find(to, begin + from.size());
    return end == std::string::npos ? "" : text.substr(begin + from.size(), end - begin - from.size());
}

}  // namespace

TEST_F(KeySettings, EveryKeyNameThePlayerReadsIsTaken) {
    const std::string readme = SourceFile("dist/README.txt");
    const std::string shipped = SourceFile("dist/Brinecrest/Brinecrest.ini");
    // Both files empty is taken to mean that the source tree is not known. If just one is empty,
    // the file itself is missing or blank, and the asserts below fail.
    if (readme.empty() && shipped.empty()) GTEST_SKIP() << "source tree not known";
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(shipped.empty());

    // The key table: each row's keyboard keys are its button's keys, named
    // so that the file takes them, and its last column names its settings.
    const std::vector<std::string> lines = Lines(readme);
    size_t header = 0;
    while (header < lines.size() && lines[header].find("In Brinecrest.ini") == std::string::npos) ++header;
    ASSERT_LT(header, lines.size()) << "the readme's key table";
    // The columns are the places where the headings start, and each row is cut at the same places.
    // The readme's table must therefore stay lined up with spaces under its headings.
    const size_t keyboardColumn = lines[header].find("Keyboard");
    const size_t controllerColumn = lines[header].find("Controller");
    const size_t fileColumn = lines[header].find("In Brinecrest.ini");
    // What one row of the table must say. A secondKey of kNone means the row shows a single key,
    // and `seen` catches a button that has no row.
    struct Row {
        const char* button;
        uint32_t firstKey;
        uint32_t secondKey;
        std::string settings;
        bool seen;
    };
    Row rows[kMenuButtonCount + 1];
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ButtonSettingNames& names = kMenuButtonSettingNames[i];
        const std::string key = names.firstKey;
        // The last column writes the two key settings as one: the final digit of the first name is
        // dropped and "1/2" added, so SelectKey1 gives "SelectKey1/2, SelectControl". This needs
        // the first key's setting name to end in a single digit.
        rows[i] = {names.button, kPublished[i].firstKey, kPublished[i].secondKey,
                   key.substr(0, key.size() - 1) + "1/2, " + names.control, false};
    }
    rows[kMenuButtonCount] = {"context", 0x45, kNone,
                              std::string(kContextKeySettingName) + ", " + kContextControlSettingName, false};
    // rfind with position 0 asks whether the line starts with the text, so the table ends at the
    // paragraph that opens with "To move a key".
    for (size_t n = header + 1; n < lines.size() && lines[n].rfind("To move a key", 0) != 0; ++n) {
        const std::string& line = lines[n];
        // Blank lines and lines too short to reach the last column are passed over. A button's row
        // cut short this way is still noticed, because its `seen` stays false.
        if (line.size() <= fileColumn) continue;
        const std::string button = Trimmed(line.substr(0, keyboardColumn));
        Row* row = nullptr;
        for (Row& r : rows)
            if (button == r.button) row = &r;
        ASSERT_NE(row, nullptr) << "a row of the readme's key table for no button: " << line;
        row->seen = true;
        std::string keyboard = line.substr(keyboardColumn, controllerColumn - keyboardColumn);
        for (size_t at; (at = keyboard.find(" or ")) != std::string::npos;) keyboard.replace(at, 4, ",");
        const std::vector<std::string> keys = NamesInList(keyboard);
        // An assert, because keys[0] is read next and must exist.
        ASSERT_EQ(keys.size(), row->secondKey == kNone ? 1u : 2u) << line;
        EXPECT_EQ(KeyCodeFromName(keys[0].c_str()), row->firstKey) << keys[0] << " in: " << line;
        if (keys.size() > 1) {
            EXPECT_EQ(KeyCodeFromName(keys[1].c_str()), row->secondKey) << keys[1] << " in: " << line;
        }
        EXPECT_EQ(Trimmed(line.substr(fileColumn)), row->settings) << line;
    }
    for (const Row& row : rows) EXPECT_TRUE(row.seen) << "no row for " << row.button << " in the readme's key table";

    // Every "Setting=value" the readme shows for [Keys] reads without a word
    // in the log, and so does the shipped file.
    int examples = 0;
    // Finds the examples by their '=': the setting is the run of letters and digits before it, and
    // the value runs to the next space, line end, comma or ')'. The cast to unsigned char is
    // needed because isalnum is undefined for the negative values a plain char may have.
    for (size_t at = readme.find('='); at != std::string::npos; at = readme.find('=', at + 1)) {
        size_t begin = at;
        while (begin > 0 && std::isalnum(static_cast<unsigned char>(readme[begin - 1]))) --begin;
        const size_t end = readme.find_first_of(" \t\r\n,)", at);
        const std::string setting = readme.substr(begin, at - begin);
        // Passes over an '=' with no word right before it, and pricemult, which belongs to the
        // [General] section.
        if (setting.empty() || setting == "pricemult") continue;
        ++examples;
        bool known = setting == kContextKeySettingName || setting == kContextControlSettingName;
        for (const ButtonSettingNames& n : kMenuButtonSettingNames)
            known = known || setting == n.firstKey || setting == n.secondKey || setting == n.control;
        EXPECT_TRUE(known) << "the readme shows a setting the file does not have: " << setting;
        Load("[Keys]\n" + readme.substr(begin, end - begin) + "\n");
        EXPECT_EQ(KeysLogLines(), "") << "the readme's " << readme.substr(begin, end - begin);
        // A value that is read without complaint could still be the default, and an example has to
        // change something. The menu buttons' keys and controls and contextKey count here;
        // contextControl does not.
        EXPECT_FALSE(MenuButtonsAre(kPublished) && contextKey == 0x45u)
            << "the readme's " << readme.substr(begin, end - begin) << " moves no key";
    }
    EXPECT_GT(examples, 0) << "the readme shows how to move a key";
    Load(shipped);
    EXPECT_EQ(KeysLogLines(), "") << "the shipped file";

    // The lists of names: the readme's and the shipped file's comment.
    std::vector<std::string> names = NamesInList(Between(readme, "Keys go by name (", " and more"));
    EXPECT_GT(names.size(), 20u) << "the readme's list of key names";
    std::string comment = Between(shipped, "; Keys, without regard to case:", "or a Windows virtual-key code");
    // The list runs over several comment lines. Turning line ends and ';' into commas keeps the
    // last name of one line apart from the first of the next, so a name must not be broken across
    // two lines.
    for (char& c : comment)
        if (c == '\n' || c == '\r' || c == ';') c = ',';
    const std::vector<std::string> listed = NamesInList(comment);
    EXPECT_GT(listed.size(), 30u) << "the shipped file's list of key names";
    names.insert(names.end(), listed.begin(), listed.end());
    names.push_back(Trimmed(Between(readme, "Num Lock: the numpad keys (", ",")));
    // Checks only that each name stands for some key. Which code a name must give is settled in
    // KeyNamesAndNumbers.
    for (const std::string& name : names) EXPECT_NE(KeyCodeFromName(name.c_str()), kNone) << "\"" << name << "\"";
}
