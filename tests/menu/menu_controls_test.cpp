// The menus' controls belong to the menu while it is open: scrolling with
// control 19 opens no character wheel, going back with 45 reloads nothing,
// select's 18 and the phone's 27 do nothing else either, also with the
// controls the settings file moved; a control the menu no longer reads, and
// every control once the menu has closed, is the game's again.
#include <functional>
#include <string>

#include "host/host_library.h"
#include "host/keyboard_state.h"
#include "menu/option_menus.h"
#include "menu/menu_rows.h"
#include "sim/sim.h"
#include "tests/menu/menu_fixture.h"
#include "tests/support/menu_keys.h"

namespace {

using namespace menu_test;

constexpr int kGroup = 2;
constexpr int32_t kChangeCameraRow = 3;  // of the model menu

class MenuControlsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        BuildFreshOrion();
        MakePreviewCameras();
    }
    void OpenModelMenu() {
        modelRow = 0;
        StartOnScript(ModelMenu);
        RunFrames(1);
    }
    bool MenuShowing() const { return !ScriptFunctionDone(); }
    // Holds the control until the menu has done what it was pressed for.
    void Press(int control, const std::function<bool()>& done, const std::string& what) {
        sim::SetControlPressed(kGroup, control, true);
        RunUntil(done, 400, what);
        sim::SetControlPressed(kGroup, control, false);
        RunFrames(1);
    }
    // The same with a key: through its messages, or (a mouse button) its
    // state alone.
    void PressKey(uint32_t key, bool messages, const std::function<bool()>& done, const std::string& what) {
        if (messages) sim::HoldKey(key); else sim::SetAsyncKey(static_cast<int>(key), true);
        RunUntil(done, 400, what);
        if (messages) sim::ReleaseKey(key); else sim::SetAsyncKey(static_cast<int>(key), false);
        RunFrames(1);
    }
};

// Every key that drives a menu also presses controls of the game (Enter is
// also the phone's select, Space also the jump, R also the reload, Left Alt
// the character wheel...): the menu keeps them all to itself, its own keys
// and those that press its pad controls alike.
TEST_F(MenuControlsTest, EveryKeyThatDrivesTheMenuDoesNothingElseInTheGame) {
    using namespace menu_keys;
    const struct {
        const char* name;
        uint32_t key;
        bool messages;
        int32_t toRow;  // the row it scrolls to from row 1, or -1: it selects Change camera
    } keys[] = {
        {"Down arrow", kDownArrow, true, 2}, {"numeric keypad 2", kNumpad2, true, 2},
        {"Up arrow", kUpArrow, true, 0},     {"numeric keypad 8", kNumpad8, true, 0},
        {"Alt (control 19)", 0x12, true, 2}, {"Enter", kEnter, true, -1},
        {"numeric keypad 5", kNumpad5, true, -1}, {"Space (control 18)", 0x20, true, -1},
        {"left mouse button (control 18)", 0x01, false, -1},
    };
    keyboardHandlerRegister(OnKeyboardMessage);  // as the loaded script does
    for (const auto& k : keys) {
        OpenModelMenu();
        Press(19, [] { return modelRow == 1; }, "down to row 1");
        const size_t from = sim::GameActions().size();
        if (k.toRow >= 0) {
            const int32_t to = k.toRow;
            PressKey(k.key, k.messages, [to] { return modelRow == to; }, k.name);
        } else {
            Press(19, [] { return modelRow == kChangeCameraRow; }, "down to Change camera");
            const int32_t cam = sim::RenderingCamera();
            PressKey(k.key, k.messages, [cam] { return sim::RenderingCamera() != cam; }, k.name);
        }
        EXPECT_TRUE(harness::NoGameActionsSince(from)) << k.name;
        Press(45, [this] { return !MenuShowing(); }, "the menu to close");
    }
    const struct {
        const char* name;
        uint32_t key;
    } backs[] = {{"Backspace", kBackspace}, {"numeric keypad 0", kNumpad0}, {"R (control 45)", 0x52}};
    for (const auto& b : backs) {
        OpenModelMenu();
        const size_t from = sim::GameActions().size();
        PressKey(b.key, true, [this] { return !MenuShowing(); }, b.name);
        EXPECT_TRUE(harness::NoGameActionsSince(from)) << b.name;
    }
    keyboardHandlerUnregister(OnKeyboardMessage);
}

TEST_F(MenuControlsTest, ScrollingSelectingAndGoingBackDoNothingElseInTheGame) {
    OpenModelMenu();
    Press(19, [] { return modelRow == 2; }, "down twice");
    Press(27, [] { return modelRow == 1; }, "up once");
    Press(19, [] { return modelRow == kChangeCameraRow; }, "down to Change camera");
    Press(18, [] { return sim::RenderingCamera() != previewCam1; }, "the next camera");
    Press(45, [this] { return !MenuShowing(); }, "the menu to close");
    EXPECT_TRUE(harness::NoGameActionsSince());

    // Closed: the controls are the game's again.
    sim::SetControlPressed(kGroup, 19, true);
    RunFrames(3);
    sim::SetControlPressed(kGroup, 19, false);
    EXPECT_EQ(sim::GameActionsOf(19), 3u) << "the character wheel";
}

TEST_F(MenuControlsTest, MovedControlsAreTheMenusAndTheOldOnesTheGames) {
    WriteFile(kSettingsFilePath, "[Keys]\nDownControl=173\nBackControl=202\n");
    LoadKeySettings();
    OpenModelMenu();
    Press(173, [] { return modelRow == 1; }, "down with the moved control");
    sim::SetControlPressed(kGroup, 19, true);
    RunFrames(20);
    sim::SetControlPressed(kGroup, 19, false);
    EXPECT_EQ(modelRow, 1) << "19 no longer scrolls";
    EXPECT_EQ(sim::GameActionsOf(19), 20u) << "it opens the wheel, as the game has it";
    Press(202, [this] { return !MenuShowing(); }, "the menu to close");
    EXPECT_EQ(sim::GameActionsOf(173) + sim::GameActionsOf(202), 0u);
}

// The select that chose a model is still held through the rebuild's fade
// and waits: the menu has handed the frames to the rebuild, which keeps the
// control claimed until it is let go, so it never does its own job behind
// the black screen; once let go, it is the game's again after the menu.
TEST_F(MenuControlsTest, ASelectHeldThroughTheRebuildItStartedDoesNothingElse) {
    OpenModelMenu();
    Press(19, [] { return modelRow == 1; }, "down to PISCES");
    const size_t fadeIns = sim::Log().CountOf("DoScreenFadeIn");
    sim::SetControlPressed(kGroup, 18, true);
    ASSERT_TRUE(RunUntil([fadeIns] { return sim::Log().CountOf("DoScreenFadeIn") > fadeIns; }, 3000, "the rebuild"));
    RunFrames(10);
    sim::SetControlPressed(kGroup, 18, false);
    RunFrames(1);
    EXPECT_EQ(sim::GameActionsOf(18), 0u);
}

}  // namespace
