// The [Keys] section of "Brinecrest/Brinecrest.ini": the key names and
// numbers a player writes, and what each menu button and the context key end
// up bound to, whatever the file holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/keyboard_state.h"
#include "persistence/ini_file.h"
#include "persistence/settings.h"
#include "temp_folder.h"
#include "unicode_text.h"

namespace {

constexpr uint32_t kNone = 0;
constexpr int32_t kNoCtl = -1;

// The published keys of select, back, up and down, typed here.
const ButtonBinding kPublished[kMenuButtonCount] = {
    {0x65, 0x0D, 18}, {0x60, 0x08, 45}, {0x68, 0x26, 27}, {0x62, 0x28, 19}};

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

bool MenuButtonsAre(const ButtonBinding (&expected)[kMenuButtonCount]) {
    for (int i = 0; i < kMenuButtonCount; ++i)
        if (!Same(menuButtonBindings[i], expected[i])) return false;
    return true;
}

// Anything other than the defaults, so a load that leaves a binding alone shows.
void Scramble() {
    for (ButtonBinding& b : menuButtonBindings) b = {0xEE, 0xEE, 333};
    contextKey = 0xEE;
    contextControl = 333;
}

}  // namespace

class KeySettings : public TempFolderTest {
protected:
    void Load(const std::string& file) {
        WriteFile(kSettingsFilePath, file);
        Scramble();
        LoadKeySettings();
    }
    void ExpectDefaults(const std::string& what) {
        EXPECT_TRUE(MenuButtonsAre(kPublished)) << what << "\n  got " << ShowAll(menuButtonBindings);
        EXPECT_EQ(contextKey, 0x45u) << what;
        EXPECT_EQ(contextControl, 74) << what;
    }
};

TEST_F(KeySettings, StartAsThePublishedKeys) {
    EXPECT_TRUE(MenuButtonsAre(kPublished)) << ShowAll(menuButtonBindings);
    EXPECT_EQ(contextKey, 0x45u);
    EXPECT_EQ(contextControl, 74);
}

// A file without [Keys], or with every value broken, behaves as the defaults.
TEST_F(KeySettings, NoSectionOrBrokenValuesGiveTheDefaults) {
    static const char kNulInValue[] = "[Keys]\nSelectKey1=\0G\nContextKey=\xff\xfe\n";
    Scramble();
    LoadKeySettings();
    ExpectDefaults("no settings file");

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
        ExpectDefaults(testing::PrintToString(file));
    }
}

// Every name the file's comment lists, in any case, and the numbers.
TEST_F(KeySettings, KeyNamesAndNumbers) {
    struct Case {
        const char* value;
        uint32_t key;  // 0x45 (E, the default) where the value names no key
    };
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
    for (const Case& c : cases) {
        Load(std::string("[Keys]\nContextKey=") + c.value + "\n");
        EXPECT_EQ(contextKey, c.key) << "ContextKey=" << c.value;
    }
    // Too long to read whole: cut short to what is read it would be key 7.
    const std::string tooLong = std::string(kKeyValueSize - 2, '0') + "71";
    Load("[Keys]\nContextKey=" + tooLong.substr(2) + "\n");
    EXPECT_EQ(contextKey, 0x47u) << "two characters shorter it does not fill what is read";
    for (const std::string& value : {tooLong, tooLong.substr(1)}) {
        Load("[Keys]\nContextKey=" + value + "\n");
        EXPECT_EQ(contextKey, 0x45u) << value;
    }
}

TEST_F(KeySettings, ControlNumbers) {
    struct Case {
        const char* value;
        int32_t control;  // 74 (the default) where the value names no control
    };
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
// key of its own gets its defaults back.
TEST_F(KeySettings, EveryMenuButtonKeepsAKeyOfItsOwn) {
    struct Case {
        const char* what;
        const char* keys;  // the [Keys] lines
        ButtonBinding expected[kMenuButtonCount];
    };
    const Case cases[] = {
        {"all moved",
         "SelectKey1=G\nSelectKey2=F5\nSelectControl=201\nBackKey1=0x2E\nBackKey2=q\nBackControl=202\n"
         "UpKey1=PageUp\nUpKey2=87\nUpControl=172\nDownKey1=PageDown\nDownKey2=S\nDownControl=173\n",
         {{0x47, 0x74, 201}, {0x2E, 0x51, 202}, {0x21, 0x57, 172}, {0x22, 0x53, 173}}},
        {"select and back swapped",
         "SelectKey1=NumPad0\nSelectKey2=Backspace\nSelectControl=45\nBackKey1=NumPad5\nBackKey2=Enter\n"
         "BackControl=18\n",
         {{0x60, 0x08, 45}, {0x65, 0x0D, 18}, kPublished[2], kPublished[3]}},
        {"one key for select and back: back keeps its other key",
         "SelectKey1=G\nBackKey1=G\n",
         {{0x47, 0x0D, 18}, {kNone, 0x08, 45}, kPublished[2], kPublished[3]}},
        {"both of back's keys are select's: back gets its defaults",
         "SelectKey1=G\nSelectKey2=H\nBackKey1=g\nBackKey2=0x48\n",
         {{0x47, 0x48, 18}, kPublished[1], kPublished[2], kPublished[3]}},
        {"select took back's default keys too: all defaults",
         "SelectKey1=NumPad0\nSelectKey2=Backspace\n",
         {kPublished[0], kPublished[1], kPublished[2], kPublished[3]}},
        {"down's keys under up: all defaults",
         "UpKey1=NumPad2\nUpKey2=Down\n",
         {kPublished[0], kPublished[1], kPublished[2], kPublished[3]}},
        {"a default key moved to a later button stays with the earlier one",
         "DownKey1=Enter\n",
         {kPublished[0], kPublished[1], kPublished[2], {kNone, 0x28, 19}}},
        {"a later button may take a key an earlier one gave up",
         "SelectKey2=None\nDownKey1=Enter\n",
         {{0x65, kNone, 18}, kPublished[1], kPublished[2], {0x0D, 0x28, 19}}},
        {"both keys None: the defaults",
         "UpKey1=None\nUpKey2=none\n",
         {kPublished[0], kPublished[1], kPublished[2], kPublished[3]}},
        {"one key None, a key twice",
         "SelectKey1=None\nUpKey1=W\nUpKey2=w\n",
         {{kNone, 0x0D, 18}, kPublished[1], {0x57, kNone, 27}, kPublished[3]}},
        {"controls: none, taken, taken with the default taken, out of range",
         "SelectControl=None\nBackControl=19\nUpControl=19\nDownControl=400\n",
         {{0x65, 0x0D, kNoCtl}, {0x60, 0x08, 19}, {0x68, 0x26, 27}, {0x62, 0x28, kNoCtl}}},
        {"a control taken whose default is free",
         "SelectControl=45\nBackControl=45\n",
         {{0x65, 0x0D, 45}, {0x60, 0x08, kNoCtl}, kPublished[2], kPublished[3]}},
    };
    for (const Case& c : cases) {
        Load(std::string("[Keys]\n") + c.keys);
        EXPECT_TRUE(MenuButtonsAre(c.expected))
            << c.what << "\n  expected " << ShowAll(c.expected) << "\n  got      " << ShowAll(menuButtonBindings);
    }
}

// Files saved again by Notepad in its Unicode encodings, in odd layouts the
// profile functions read.
TEST_F(KeySettings, ReadAsTheProfileFunctionsReadThem) {
    const std::u16string text = u"; keys\r\n[keys]\r\n  selectkey1 = G \r\nContextKey=\"F\"\r\n[Keys]\r\nBackKey1=H\r\n";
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
    const std::string thisFile = __FILE__;
    const size_t tests = thisFile.rfind("/tests/persistence/");
    if (tests == std::string::npos) GTEST_SKIP() << "source tree not known";
    const std::string shipped = ReadFile(thisFile.substr(0, tests) + "/dist/Brinecrest/Brinecrest.ini");
    ASSERT_FALSE(shipped.empty());

    IniDocument doc;
    IniParse(shipped.data(), shipped.size(), doc);
    std::string names[2 + 3 * kMenuButtonCount] = {kContextKeySettingName, kContextControlSettingName};
    for (int i = 0; i < kMenuButtonCount; ++i) {
        names[2 + 3 * i] = kMenuButtonSettingNames[i].firstKey;
        names[3 + 3 * i] = kMenuButtonSettingNames[i].secondKey;
        names[4 + 3 * i] = kMenuButtonSettingNames[i].control;
    }
    for (const std::string& name : names) {
        char value[kKeyValueSize];
        IniGetString(doc, kKeysSection, name.c_str(), "", value, sizeof value);
        EXPECT_STRNE(value, "") << name << " is not in the shipped file";
    }

    Load(shipped);
    ExpectDefaults("the shipped file");
}
