// The menus with the keys and controls of the settings file: a file that
// moves them drives every option list with the new keys and controls and
// not the old ones; a broken file drives them with the defaults; a button
// without a control asks the game for none.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "menu/menu_input.h"
#include "menu/menu_rows.h"
#include "menu/option_menus.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "sim/sim.h"
#include "tests/menu/menu_fixture.h"
#include "world/world_state.h"
#include "world/yacht_spawn.h"

namespace {

using namespace menu_test;

// Where a press comes from: a key (virtual-key code) or a control of group 2.
struct Source {
    bool isControl;
    uint32_t code;
};

struct MovedButton {
    Source sources[3];  // first key, second key, control
};

// What the file below binds, typed as codes.
constexpr MovedButton kMovedSelect = {{{false, 0x47}, {false, 0x74}, {true, 201}}};  // G, F5
constexpr MovedButton kMovedBack = {{{false, 0x2E}, {false, 0x51}, {true, 202}}};    // Delete, Q
constexpr MovedButton kMovedUp = {{{false, 0x21}, {false, 0x57}, {true, 172}}};      // PageUp, W
constexpr MovedButton kMovedDown = {{{false, 0x22}, {false, 0x53}, {true, 173}}};    // PageDown, S
constexpr const char* kMovedKeys =
    "[General]\npricemult=10\n"
    "[Keys]\n"
    "SelectKey1=g\nSelectKey2=F5\nSelectControl=201\n"
    "BackKey1=0x2E\nBackKey2=Q\nBackControl=202\n"
    "UpKey1=PageUp\nUpKey2=87\nUpControl=172\n"
    "DownKey1=pagedown\nDownKey2=s\nDownControl=0xAD\n";

// Every key and control the menus answered before.
const Source kOldSources[] = {
    {false, kNumpad5}, {false, kEnter},     {true, 18}, {false, kNumpad0},  {false, kBackspace}, {true, 45},
    {false, kNumpad8}, {false, kUpArrow},   {true, 27}, {false, kNumpad2},  {false, kDownArrow}, {true, 19},
};

struct OptionMenu {
    const char* name;
    void (*open)();
    int32_t* row;
    int32_t rowCount;  // the options and "Change camera"
};

const OptionMenu kOptionMenus[] = {
    {"Model", ModelMenu, &modelRow, 4},           {"Fittings", FittingsMenu, &fittingsRow, 3},
    {"Lighting", LightingMenu, &lightingRow, 9},  {"Color", ColorMenu, &colorRow, 17},
    {"Chopper1", Chopper1Menu, &chopper1Row, 11}, {"Chopper2", Chopper2Menu, &chopper2Row, 11},
    {"Boat1", Boat1Menu, &boat1Row, 10},          {"Boat2", Boat2Menu, &boat2Row, 10},
    {"Seashark1", Seashark1Menu, &seashark1Row, 3}, {"Seashark2", Seashark2Menu, &seashark2Row, 3},
    {"Seashark3", Seashark3Menu, &seashark3Row, 3}, {"Seashark4", Seashark4Menu, &seashark4Row, 3},
};

class MenuKeysTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        BuildFreshOrion();
    }

    void LoadKeys(const std::string& file) {
        WriteFile(kSettingsFilePath, file);
        LoadKeySettings();
    }

    void Open(const OptionMenu& menu) {
        StartOnScript(menu.open);
        RunFrames(1);
    }
    bool MenuShowing() const { return !ScriptFunctionDone(); }

    static void Hold(const Source& s, bool held) {
        if (s.isControl) {
            sim::SetControlPressed(2, static_cast<int>(s.code), held);
        } else {
            held ? KeyDown(s.code) : KeyUp(s.code);
        }
    }
    // Holds the source until the menu acts on it once, then lets go.
    void Press(const Source& s, const std::function<bool()>& acted, const std::string& what) {
        Hold(s, true);
        RunUntil(acted, 400, what);
        Hold(s, false);
        RunFrames(1);
    }
    void PressUntilRow(const OptionMenu& menu, const Source& s, int32_t row) {
        Press(s, [&menu, row] { return *menu.row == row; },
              std::string(menu.name) + ": the highlight to reach row " + std::to_string(row));
    }
    void PressSelect(const OptionMenu& menu, const Source& s) {
        // Looks only at the calls it has not seen: the log grows by hundreds a frame.
        size_t seen = sim::Log().Size();
        Press(s,
              [&seen] {
                  const auto& calls = sim::Log().All();
                  for (; seen < calls.size(); ++seen)
                      if (calls[seen].role == "DoScreenFadeIn") return true;
                  return false;
              },
              std::string(menu.name) + ": the rebuild of a choice");
    }
    void PressBack(const OptionMenu& menu, const Source& s) {
        Press(s, [this] { return !MenuShowing(); }, std::string(menu.name) + ": the menu to close");
    }

    // Controls asked since the log was at `from`, as their ids.
    static std::vector<int> ControlsAskedSince(size_t from) {
        std::vector<int> ids;
        const auto& calls = sim::Log().All();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].role == "IsDisabledControlPressed") ids.push_back(calls[i].args[1].Int());
        return ids;
    }
};

TEST_F(MenuKeysTest, MovedKeysDriveEveryOptionMenuAndTheOldOnesDoNothing) {
    LoadKeys(kMovedKeys);
    const size_t from = sim::Log().Size();
    int index = 0;
    for (const OptionMenu& menu : kOptionMenus) {
        Open(menu);
        ASSERT_TRUE(MenuShowing()) << menu.name;

        // Every old key and control held past several polls of the buttons:
        // any one still bound would sound, move, choose or close.
        const size_t sounds = sim::Log().CountOf("PlaySoundFrontend");
        for (const Source& old : kOldSources) Hold(old, true);
        RunFrames(30);
        for (const Source& old : kOldSources) Hold(old, false);
        RunFrames(1);
        EXPECT_EQ(sim::Log().CountOf("PlaySoundFrontend"), sounds) << menu.name << ": no button acted";
        EXPECT_TRUE(MenuShowing()) << menu.name;
        EXPECT_EQ(*menu.row, 0) << menu.name;

        // Up and down from each of their three sources, round the ends.
        const int32_t last = menu.rowCount - 1;
        PressUntilRow(menu, kMovedDown.sources[0], 1);
        PressUntilRow(menu, kMovedUp.sources[1], 0);
        PressUntilRow(menu, kMovedUp.sources[2], last);
        PressUntilRow(menu, kMovedDown.sources[2], 0);
        PressUntilRow(menu, kMovedDown.sources[1], 1);
        PressUntilRow(menu, kMovedUp.sources[0], 0);

        // Select and back from a source that changes from menu to menu.
        PressSelect(menu, kMovedSelect.sources[index % 3]);
        EXPECT_TRUE(MenuShowing()) << menu.name << ": select keeps the list open";
        RunFrames(20);
        PressBack(menu, kMovedBack.sources[(index + 1) % 3]);
        EXPECT_FALSE(MenuShowing()) << menu.name;
        ++index;
    }
    for (int id : ControlsAskedSince(from))
        EXPECT_TRUE(id == 201 || id == 202 || id == 172 || id == 173) << "control " << id << " asked";
}

// A file whose every value is broken drives the menus as a missing one does,
// asking the game for the same controls in the same order.
TEST_F(MenuKeysTest, ABrokenFileDrivesTheMenusWithTheDefaults) {
    LoadKeys(
        "[Keys]\nSelectKey1=Entr\nSelectKey2=0x01\nSelectControl=-1\nBackKey1=0x00\nBackKey2=255\n"
        "BackControl=361\nUpKey1=Num8\nUpKey2=\nUpControl=up\nDownKey1=F25\nDownKey2=-40\nDownControl=\n");
    size_t from = sim::Log().Size();
    RunOnScript([] {
        bool select = false, back = false, up = false, down = false;
        GetMenuButtons(&select, &back, &up, &down);
    });
    EXPECT_EQ(ControlsAskedSince(from), (std::vector<int>{18, 45, 27, 19}));

    const OptionMenu& menu = kOptionMenus[0];
    Open(menu);
    PressUntilRow(menu, {false, kNumpad2}, 1);
    PressUntilRow(menu, {false, kDownArrow}, 2);
    PressUntilRow(menu, {true, 27}, 1);
    PressUntilRow(menu, {false, kNumpad8}, 0);
    PressSelect(menu, {false, kEnter});
    RunFrames(20);
    PressBack(menu, {false, kBackspace});
}

TEST_F(MenuKeysTest, AButtonWithoutAControlAsksTheGameForNone) {
    LoadKeys("[Keys]\nSelectControl=None\nBackControl=none\nUpControl=NONE\nDownControl=None\n");
    const OptionMenu& menu = kOptionMenus[1];
    Open(menu);
    const size_t from = sim::Log().Size();
    PressUntilRow(menu, {false, kDownArrow}, 1);
    sim::SetControlPressed(2, 27, true);  // up's old control
    RunFrames(30);
    sim::SetControlPressed(2, 27, false);
    EXPECT_EQ(*menu.row, 1);
    PressBack(menu, {false, kNumpad0});
    EXPECT_EQ(sim::Log().CountOf("IsControlPressed"), 0u);
    EXPECT_TRUE(ControlsAskedSince(from).empty());
    // None disables no control of its own: only the phone, whose Up arrow
    // the menus use, and what the buttons' keys press in the game (Enter
    // presses 18), never back's and down's old controls, which none of
    // their keys press.
    for (const sim::Call* call : sim::Log().CallsTo("DisableControlAction")) {
        EXPECT_NE(call->args[1].Int(), 45) << "frame " << call->frame;
        EXPECT_NE(call->args[1].Int(), 19) << "frame " << call->frame;
    }
}

}  // namespace
