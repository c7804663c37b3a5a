// Every text the player can read reaches the screen whole. The game keeps
// 99 bytes of a text component and one component under "STRING"; the sim
// fails a test at any text the game would cut. Here: how a text is split, the
// sim's rule itself, and a walk over every text the product shows - the
// table of fixed texts through the path of its kind, the prompts with the
// longest key and control names, every menu's rows and the longest cost line.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/key_names.h"
#include "data/player_texts.h"
#include "host/game_calls.h"
#include "host/game_text.h"
#include "host/keyboard_state.h"
#include "menu/help_text.h"
#include "menu/menu_loop.h"
#include "menu/option_menus.h"
#include "ownership/management_menu.h"
#include "ownership/yacht_blip.h"
#include "purchase/flag_and_name.h"
#include "purchase/location_menu.h"
#include "purchase/purchase_menu.h"
#include "sim/blips.h"
#include "sim/sim.h"
#include "tests/menu/menu_fixture.h"
#include "world/notification.h"

namespace {

using namespace menu_test;

// The components of the last text command opened under `begin`, and its label.
struct Passed {
    std::string label;
    std::vector<std::string> components;
};
Passed LastPassed(const std::string& begin) {
    Passed passed;
    const std::vector<sim::Call>& calls = sim::Log().All();
    size_t open = calls.size();
    for (size_t i = calls.size(); i-- > 0;)
        if (calls[i].role == begin) {
            open = i;
            break;
        }
    if (open == calls.size()) return passed;
    passed.label = calls[open].args[0].text;
    for (size_t i = open + 1; i < calls.size() && calls[i].role == "AddTextComponentString"; ++i)
        passed.components.push_back(calls[i].args[0].text);
    return passed;
}

std::string Repeat(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class PlayerTextsTest : public MenuTest {
protected:
    // Shows the text as a help text on the script; what the player read.
    std::string ShowAsHelp(const std::string& text) {
        RunOnScript([text] {
            BeginText(BeginHelpText, text.c_str());
            EndHelpText(0, false, true, -1);
        });
        const auto& help = sim::LastFrame().helpTexts;
        return help.empty() ? std::string() : help.back();
    }
    // Each component at most 99 bytes and never starting inside a UTF-8 sequence.
    static void ExpectSoundComponents(const Passed& passed, const std::string& what) {
        for (const std::string& c : passed.components) {
            EXPECT_LE(c.size(), kTextComponentBytes) << what;
            ASSERT_FALSE(c.empty()) << what;
            EXPECT_NE(static_cast<unsigned char>(c[0]) & 0xC0, 0x80) << what << ": a component opens inside a sequence";
        }
    }
};

// ---- how a text is passed --------------------------------------------------------------------

TEST_F(PlayerTextsTest, ATextOfOneComponentGoesAsAlwaysAndALongerOneAsSeveralCutBetweenWords) {
    const std::string word9 = "abcdefgh ";  // nine bytes, a blank last
    const std::string euro = "\xE2\x82\xAC";  // three bytes of UTF-8
    struct Case {
        const char* what;
        std::string text;
        const char* label;
        std::vector<size_t> lengths;  // of the components, in order
    };
    const Case cases[] = {
        {"an empty text", "", "STRING", {0}},
        {"99 bytes", std::string(99, 'x'), "STRING", {99}},
        {"100 bytes of words", Repeat(word9, 11) + "x", "CELL_EMAIL_BCON", {99, 1}},
        {"a blank at byte 100 is too late", std::string(99, 'x') + " y", "CELL_EMAIL_BCON", {99, 2}},
        {"a blank early on", "a " + std::string(120, 'x'), "CELL_EMAIL_BCON", {2, 99, 21}},
        // 33 sequences of three bytes are 99 bytes; a fourth byte earlier
        // makes the 33rd straddle byte 99, so it moves whole to the next component.
        {"a word of multibyte sequences", "x" + Repeat(euro, 40), "CELL_EMAIL_BCON", {97, 24}},
        {"ten full components", std::string(990, 'x'), "CELL_EMAIL_BCON", std::vector<size_t>(10, 99)},
    };
    for (const Case& c : cases) {
        const std::string shown = ShowAsHelp(c.text);
        const Passed passed = LastPassed("BeginHelpText");
        EXPECT_EQ(shown, c.text) << c.what;
        EXPECT_EQ(passed.label, c.label) << c.what;
        std::vector<size_t> lengths;
        for (const std::string& piece : passed.components) lengths.push_back(piece.size());
        EXPECT_EQ(lengths, c.lengths) << c.what;
        if (c.lengths.size() > 1) ExpectSoundComponents(passed, c.what);
        EXPECT_EQ(TextComponentCount(c.text.c_str()), static_cast<int>(c.lengths.size())) << c.what;
    }
}

TEST_F(PlayerTextsTest, BytesThatAreNotUtf8AreStillPassedWholeInComponentsOfAtMost99) {
    const std::string stray(150, '\x80');  // continuation bytes with no lead: the keyboard may give anything
    EXPECT_EQ(ShowAsHelp(stray), stray);
    for (const std::string& piece : LastPassed("BeginHelpText").components) EXPECT_LE(piece.size(), 99u);
}

// ---- the sim cuts nothing silently -------------------------------------------------------------

TEST_F(PlayerTextsTest, TheGameWouldCutTheseTextsSoTheSimFailsNamingThem) {
    const std::string long100(100, 'L');
    struct Case {
        const char* what;
        void (*begin)(const char*);
        const char* label;
        std::vector<std::string> components;
        const char* named;  // the error names this text
    };
    const Case cases[] = {
        {"100 bytes in a display text", BeginDisplayText, "STRING", {long100}, "LLLL"},
        {"100 bytes in a line count", BeginLineCount, "STRING", {long100}, "LLLL"},
        {"100 bytes in a feed post", BeginFeedPost, "CELL_EMAIL_BCON", {"a", long100}, "LLLL"},
        {"100 bytes in a blip name", BeginBlipName, "STRING", {long100}, "LLLL"},
        {"a second component under STRING", BeginHelpText, "STRING", {"first", "second"}, "second"},
        {"an eleventh under CELL_EMAIL_BCON", BeginHelpText, "CELL_EMAIL_BCON",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "eleventh"}, "eleventh"},
        {"a label the sim does not know", BeginHelpText, "THREESTRINGS", {"x"}, "THREESTRINGS"},
    };
    for (const Case& c : cases) {
        sim::ClearErrors();
        RunOnScript([&c] {
            const Blip blip = AddBlipForCoord(0.0f, 0.0f, 0.0f);
            c.begin(c.label);
            for (const std::string& piece : c.components) AddTextComponentString(piece.c_str());
            if (c.begin == BeginDisplayText) EndDisplayText(0.1f, 0.1f);
            if (c.begin == BeginLineCount) EndLineCount(0.1f, 0.1f);
            if (c.begin == BeginFeedPost) EndFeedPostTicker(false, false);
            if (c.begin == BeginBlipName) EndBlipName(blip);
            if (c.begin == BeginHelpText) EndHelpText(0, false, true, -1);
            Blip removed = blip;
            RemoveBlip(&removed);
        });
        ASSERT_EQ(sim::Errors().size(), 1u) << c.what;
        EXPECT_NE(sim::Errors()[0].find(c.named), std::string::npos) << c.what << ": " << sim::Errors()[0];
    }
    sim::ClearErrors();
    RunOnScript([] { AddTextComponentString("loose"); });
    ASSERT_EQ(sim::Errors().size(), 1u) << "a component with no command open";
    sim::ClearErrors();
}

// ---- every text the product shows ----------------------------------------------------------------

// The longest name a player can read for any key, and for any game control.
uint32_t KeyWithTheLongestName() {
    uint32_t longest = 1;
    size_t length = 0;
    for (uint32_t key = 1; key <= 254; ++key) {
        char name[64];
        KeyDisplayName(key, name, sizeof name);
        if (std::strlen(name) > length) {
            length = std::strlen(name);
            longest = key;
        }
    }
    return longest;
}
int32_t ControlWithTheLongestName() {
    int32_t longest = kNoControl;
    size_t length = 0;
    for (int32_t control = 0; control < 400; ++control) {
        const char* name = ControlInputName(control);
        if (name != nullptr && std::strlen(name) > length) {
            length = std::strlen(name);
            longest = control;
        }
    }
    return longest;
}

TEST_F(PlayerTextsTest, EveryFixedTextReachesThePlayerWholeThroughItsOwnPath) {
    size_t longNotifications = 0;
    for (const PlayerText& t : kPlayerTexts) {
        const std::string text = t.text;
        switch (t.kind) {
            case PlayerTextKind::Notification:
                RunOnScript([&t] { PostNotification(t.text, kYachtNotBuiltSubject); });
                ASSERT_FALSE(sim::FeedPosts().empty()) << t.name;
                EXPECT_EQ(sim::FeedPosts().back().body, text) << t.name;
                if (text.size() > kTextComponentBytes) ++longNotifications;
                break;
            case PlayerTextKind::Subject:
                EXPECT_EQ(text.rfind("~y~", 0), 0u) << t.name;
                RunOnScript([&t] { PostNotification(kYachtSoldText, t.text); });
                ASSERT_FALSE(sim::FeedPosts().empty()) << t.name;
                EXPECT_EQ(sim::FeedPosts().back().subject, text) << t.name;
                break;
            case PlayerTextKind::Prompt:
                EXPECT_NE(text.find("~INPUT_CONTEXT~  "), std::string::npos) << t.name;
                RunOnScript([&t] { ShowContextPrompt(t.text); });
                ASSERT_EQ(sim::LastFrame().helpTexts.size(), 1u) << t.name;
                EXPECT_EQ(sim::LastFrame().helpTexts[0], text) << t.name;
                break;
            case PlayerTextKind::BlipName: {
                Blip blip = 0;
                RunOnScript([&t, &blip] { blip = AddNamedBlip(1.0f, 2.0f, 3.0f, 1, true, t.text); });
                const sim::BlipInfo* made = sim::FindBlip(blip);
                ASSERT_NE(made, nullptr) << t.name;
                EXPECT_EQ(made->name, text) << t.name;
                RunOnScript([&blip] { RemoveBlip(&blip); });
                break;
            }
        }
        ASSERT_TRUE(sim::Errors().empty()) << t.name << ": " << sim::Errors()[0];
    }
    // The long ones go as several components: the split is what carries them.
    EXPECT_GE(longNotifications, 4u);
}

TEST_F(PlayerTextsTest, EveryPromptWithTheLongestKeyAndControlNamesReadsWhole) {
    const uint32_t key = KeyWithTheLongestName();
    const int32_t control = ControlWithTheLongestName();
    ASSERT_NE(control, kNoControl);
    char keyName[64];
    KeyDisplayName(key, keyName, sizeof keyName);
    contextKey = key;
    contextControl = control;
    for (const PlayerText& t : kPlayerTexts) {
        if (t.kind != PlayerTextKind::Prompt) continue;
        const std::string text = t.text;
        const size_t symbol = text.find("~INPUT_CONTEXT~  ");
        const std::string expected = text.substr(0, symbol) + keyName + " or ~" + ControlInputName(control) + "~  " +
                                     text.substr(symbol + std::strlen("~INPUT_CONTEXT~  "));
        RunOnScript([&t] { ShowContextPrompt(t.text); });
        ASSERT_EQ(sim::LastFrame().helpTexts.size(), 1u) << t.name;
        EXPECT_EQ(sim::LastFrame().helpTexts[0], expected) << t.name;
    }
}

TEST_F(PlayerTextsTest, EveryMenuShowsItsTitleAndEveryRowWholeAndTheLongestCostLine) {
    struct Menu {
        const char* title;
        void (*open)();
        size_t lines;  // title, rows and any cost line
    };
    const Menu menus[] = {
        {"BRINECREST", PurchaseMenu, 1 + 17 + 1},     {"Choose model", ModelMenu, 1 + 4 + 1},
        {"Choose fittings", FittingsMenu, 1 + 3 + 1}, {"Choose lighting", LightingMenu, 1 + 9 + 1},
        {"Choose color", ColorMenu, 1 + 17 + 1},      {"Choose Chopper 1", Chopper1Menu, 1 + 11 + 1},
        {"Choose Chopper 2", Chopper2Menu, 1 + 11 + 1}, {"Choose Boat 1", Boat1Menu, 1 + 10 + 1},
        {"Choose Boat 2", Boat2Menu, 1 + 10 + 1},     {"Choose Seashark 1", Seashark1Menu, 1 + 3 + 1},
        {"Choose Seashark 2", Seashark2Menu, 1 + 3 + 1}, {"Choose Seashark 3", Seashark3Menu, 1 + 3 + 1},
        {"Choose Seashark 4", Seashark4Menu, 1 + 3 + 1}, {"Choose location", LocationMenu, 1 + 36},
        {"Choose country", CountryMenu, 1 + 46},      {"BRINECREST", ManagementMenu, 1 + 5},
    };
    for (const Menu& m : menus) {
        StartOnScript(m.open);
        RunFrames(3);
        const std::vector<std::string> texts = Texts(sim::LastFrame());
        ASSERT_FALSE(texts.empty()) << m.title;
        EXPECT_EQ(texts[0], m.title);
        EXPECT_EQ(texts.size(), m.lines) << m.title;
        ASSERT_TRUE(sim::Errors().empty()) << m.title << ": " << sim::Errors()[0];
        KeyDown(kBackspace);
        RunUntil([this] { return ScriptFunctionDone(); }, 400, std::string("the menu \"") + m.title + "\" to close");
        KeyUp(kBackspace);
        RunFrames(1);
    }
    // The longest cost line: prices and payment a save file may hold, whose
    // difference clamps to the smallest 32-bit amount.
    yachtRecord.priceModel = INT32_MIN;
    yachtRecord.amountPaid = INT32_MAX;
    StartOnScript(ModelMenu);
    RunFrames(3);
    EXPECT_EQ(Texts(sim::LastFrame()).back(), "COST : -$2 147 483 648");
    KeyDown(kBackspace);
    RunUntil([this] { return ScriptFunctionDone(); }, 400, "the model menu to close");
    KeyUp(kBackspace);
}

}  // namespace
