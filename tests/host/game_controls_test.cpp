// Controls as the game treats them and the prompts that listen to one: a held
// control does its own job in every frame no script disabled it; a prompt
// takes its context control for the frames it shows; the prompt names the
// key and control that work once the settings have moved them.
#include <set>
#include <string>
#include <vector>

#include "data/key_controls.h"
#include "host/game_calls.h"
#include "host/host_library.h"
#include "host/keyboard_state.h"
#include "menu/help_text.h"
#include "ownership/buy_prompt.h"
#include "ownership/yacht_blip.h"
#include "persistence/settings.h"
#include "sim/screen.h"
#include "tests/support/harness.h"

namespace {

constexpr int kGroup = 2;

class GameControlsTest : public harness::ScriptTest {
protected:
    void TearDown() override {
        sim::SetControlPressed(kGroup, 19, false);
        harness::ScriptTest::TearDown();
    }
};

TEST_F(GameControlsTest, AHeldControlDoesItsJobInEveryFrameThatDidNotDisableIt) {
    sim::SetControlPressed(kGroup, 19, true);
    sim::RunFrames(2);
    ASSERT_EQ(sim::GameActionsOf(19), 2u) << "the character wheel, with no script at all";
    EXPECT_EQ(sim::GameActions().back().name, "character wheel");

    struct Reads {
        bool enabled, disabled;
    };
    std::vector<Reads> reads;
    const auto read = [&reads] {
        reads.push_back({IsControlPressed(kGroup, 19), IsDisabledControlPressed(kGroup, 19)});
    };
    RunOnScript([&read] {
        read();                                    // not yet disabled
        DisableControlAction(kGroup, 19, true);
        read();                                    // disabled: for the rest of this frame
        DisableControlAction(kGroup, 45, true);    // another control's disable changes nothing here
        scriptWait(0);
        read();                                    // the next frame: enabled again
    });
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_TRUE(reads[0].enabled);
    EXPECT_TRUE(reads[0].disabled) << "a disabled read answers whether or not a disable is in force";
    EXPECT_FALSE(reads[1].enabled);
    EXPECT_TRUE(reads[1].disabled);
    EXPECT_TRUE(reads[2].enabled);
    // The frame that disabled it did no job; the one after did.
    const std::vector<sim::GameAction>& actions = sim::GameActions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions.back().frame, sim::FrameNumber() - 1);

    sim::SetControlPressed(kGroup, 19, false);
    sim::RunFrames(3);
    EXPECT_EQ(sim::GameActions().size(), 3u) << "released: nothing more";
    EXPECT_EQ(sim::GameActionName(500), "control 500") << "every control has a job";
}

// A held key presses the controls the game binds to it, through the key's
// messages or its state alone, and each does its job: the sim and the
// product's table of them agree row by row, and a key of no row presses
// nothing.
TEST_F(GameControlsTest, AHeldKeyPressesEveryControlTheGameBindsToIt) {
    const auto jobsWhileHeld = [](uint32_t key, bool throughMessages) {
        const size_t from = sim::GameActions().size();
        if (throughMessages) sim::HoldKey(key); else sim::SetAsyncKey(static_cast<int>(key), true);
        sim::RunFrames(1);
        if (throughMessages) sim::ReleaseKey(key); else sim::SetAsyncKey(static_cast<int>(key), false);
        std::set<int> controls;
        for (size_t i = from; i < sim::GameActions().size(); ++i) controls.insert(sim::GameActions()[i].control);
        return controls;
    };
    for (const KeyControlsRow& row : kKeyControlRows) {
        std::set<int> expected;
        for (int32_t c : row.controls)
            if (c != 0) expected.insert(c);
        EXPECT_EQ(jobsWhileHeld(row.key, false), expected) << "key " << row.key;
        EXPECT_EQ(jobsWhileHeld(row.key, true), expected) << "key " << row.key << " through its messages";
    }
    // What the prompts and menus rely on, from the control list itself.
    const struct {
        uint32_t key;
        std::set<int> among;
    } facts[] = {
        {0x45, {51, 38, 86}}, {0x0D, {18, 176, 201}}, {0x08, {177, 202}}, {0x26, {27, 172}},
        {0xA4, {19}},         {0x52, {45}},           {0x20, {18, 22}},   {0x01, {18, 24}},
        {0x48, {74}},         {0x46, {75}},
    };
    for (const auto& fact : facts) {
        const std::set<int> pressed = jobsWhileHeld(fact.key, false);
        for (int c : fact.among) EXPECT_EQ(pressed.count(c), 1u) << "key " << fact.key << ", control " << c;
    }
    EXPECT_TRUE(jobsWhileHeld(0x60, true).empty()) << "numeric keypad 0 is bound to nothing";

    // A key's control reads as held, disabled or not, as the pad's would.
    sim::HoldKey(0x0D);
    bool read = false;
    RunOnScript([&read] {
        DisableControlAction(kGroup, 18, true);
        read = IsDisabledControlPressed(kGroup, 18) && !IsControlPressed(kGroup, 18);
    });
    sim::ReleaseKey(0x0D);
    EXPECT_TRUE(read) << "Enter holds control 18";
}

// A set of bindings claims its own controls first, then what its keys press,
// then what the keys pressing its control press, each once and in that
// order; the list is kept between frames, so a set changed in between (a
// settings load) must claim what its new keys press, and a set claimed again
// after many others the same as the first time.
TEST_F(GameControlsTest, ABindingSetClaimsWhatItsKeysPressAlsoAfterItChanges) {
    const auto claimedBy = [this](ButtonBinding binding) {
        const size_t from = sim::Log().Size();
        RunOnScript([binding] { ClaimBindings(&binding, 1); });
        std::vector<int> controls;
        const auto& calls = sim::Log().All();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].role == "DisableControlAction") controls.push_back(calls[i].args[1].Int());
        return controls;
    };
    const std::vector<int> eAnd74 = {74, 38, 46, 51, 54, 86, 206, 101, 104};  // E's row, then H's (H presses 74)
    const struct {
        ButtonBinding binding;
        std::vector<int> claims;
    } cases[] = {
        {{0x45, kNoKey, 74}, eAnd74},
        {{0x48, kNoKey, 74}, {74, 101, 104}},                  // the key moved: E's controls are free again
        {{0x45, kNoKey, 74}, eAnd74},                          // and back
        {{kNoKey, kNoKey, 19}, {19}},                          // Alt's own: both Alt keys press only 19
        {{kNoKey, kNoKey, 27}, {27, 172, 188}},                // the Up arrow presses 27
        {{kNoKey, kNoKey, 45}, {45, 80, 140, 263}},            // R presses 45
        {{0x60, 0x0D, kNoControl}, {18, 176, 191, 201, 215}},  // keypad 0 presses nothing
        {{0x45, kNoKey, 74}, eAnd74},                          // after more sets than are kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(claimedBy(c.binding), c.claims) << "key " << c.binding.firstKey << ", control " << c.binding.control;
        EXPECT_EQ(claimedBy(c.binding), c.claims) << "again, key " << c.binding.firstKey;
    }
}

// The shop's prompt takes the context control for the frames it shows: a
// press there opens the shop and turns on no headlights, also while it is
// held on into the visit's fade; away from it the control is the game's.
TEST_F(GameControlsTest, ThePromptTakesItsControlOnlyWhileItShows) {
    sim::SetPlayerPosition(sim::Vec3{shopPoint.x + 10.0f, shopPoint.y, shopPoint.z});
    LoadScript();
    sim::RunFrames(2);
    sim::SetControlPressed(kGroup, 74, true);
    sim::RunFrames(2);
    sim::SetControlPressed(kGroup, 74, false);
    EXPECT_EQ(sim::GameActionsOf(74), 2u) << "no prompt shows: headlights";
    EXPECT_FALSE(interactionBusy);

    sim::SetPlayerPosition(sim::Vec3{shopPoint.x + 0.5f, shopPoint.y, shopPoint.z});
    sim::RunFrames(3);
    ASSERT_EQ(sim::LastFrame().helpTexts.size(), 1u);
    // Held on into the visit's fade, which keeps it claimed until let go.
    sim::SetControlPressed(kGroup, 74, true);
    sim::RunFrames(30);
    sim::SetControlPressed(kGroup, 74, false);
    EXPECT_TRUE(interactionBusy) << "the press opened the shop";
    EXPECT_EQ(sim::GameActionsOf(74), 2u) << "and did nothing else";
}

// The prompt names what works: the game's context symbol with the default
// key and control, else the chosen key and the chosen control's own symbol.
TEST_F(GameControlsTest, ThePromptNamesTheKeyAndControlThatWork) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"", "Press ~INPUT_CONTEXT~  to enter"},
        {"ContextKey=e\nContextControl=74\n", "Press ~INPUT_CONTEXT~  to enter"},
        {"ContextKey=G\n", "Press G or ~INPUT_VEH_HEADLIGHT~  to enter"},
        {"ContextKey=G\nContextControl=None\n", "Press G to enter"},
        {"ContextControl=None\n", "Press E to enter"},
        {"ContextControl=51\n", "Press E or ~INPUT_CONTEXT~  to enter"},
        {"ContextControl=0\n", "Press E or ~INPUT_NEXT_CAMERA~  to enter"},
        {"ContextControl=86\n", "Press E or ~INPUT_VEH_HORN~  to enter"},
        {"ContextKey=numpad5\nContextControl=87\n", "Press NumPad5 to enter"},
        {"ContextKey=Return\nContextControl=None\n", "Press Enter to enter"},
        {"ContextKey=f12\nContextControl=None\n", "Press F12 to enter"},
        {"ContextKey=0xBA\nContextControl=None\n", "Press key 186 to enter"},
        {"ContextKey=7\nContextControl=None\n", "Press 7 to enter"},
    };
    for (const auto& c : cases) {
        WriteFile(kSettingsFilePath, std::string("[Keys]\n") + c.keys);
        StartOnScript([] {
            LoadKeySettings();
            ShowContextPrompt("Press ~INPUT_CONTEXT~  to enter");
        });
        sim::RunFrames(1);
        EXPECT_EQ(sim::LastFrame().helpTexts, std::vector<std::string>{c.shown}) << c.keys;
    }
}

// The shop's own prompt, with the key moved, and the moved key opens it.
TEST_F(GameControlsTest, TheShopPromptNamesAMovedKey) {
    WriteFile(kSettingsFilePath, "[Keys]\nContextKey=G\nContextControl=None\n");
    sim::SetPlayerPosition(sim::Vec3{shopPoint.x + 0.5f, shopPoint.y, shopPoint.z});
    LoadScript();
    sim::RunFrames(3);
    EXPECT_EQ(sim::LastFrame().helpTexts, std::vector<std::string>{"Press G to buy a Brinecrest"});
    sim::SetAsyncKey('G', true);
    sim::RunFrames(1);
    sim::SetAsyncKey('G', false);
    EXPECT_TRUE(interactionBusy);
    EXPECT_TRUE(harness::NoGameActionsSince()) << "G is also the grenade and the detonator";
}

}  // namespace
