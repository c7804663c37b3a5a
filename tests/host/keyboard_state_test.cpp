// Key state as the menus and prompts see it: the host's keyboard messages
// turned into held keys, and the context key polled directly.
#include "host/keyboard_state.h"
#include "tests/support/harness.h"

namespace {

using harness::ScriptTest;

class KeyboardStateTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        LoadScript();  // registers the keyboard callback
    }
    // Whole frames of 100 ms, so the 5000 ms boundary falls on a frame.
    void AdvanceMs(int ms) {
        sim::SetFrameStepMs(100);
        RunFrames(ms / 100);
    }
};

TEST_F(KeyboardStateTest, AKeyCountsAsHeldForUnderFiveSecondsAfterItsDownMessage) {
    sim::HoldKey(0x0D);
    AdvanceMs(100);
    EXPECT_TRUE(IsKeyDown(0x0D));
    AdvanceMs(4800);
    EXPECT_TRUE(IsKeyDown(0x0D)) << "4900 ms after the message";
    AdvanceMs(100);
    EXPECT_FALSE(IsKeyDown(0x0D)) << "5000 ms after its last message the key counts as released";
    sim::HoldKey(0x0D);
    EXPECT_TRUE(IsKeyDown(0x0D)) << "a new down message starts the 5000 ms again";
}

TEST_F(KeyboardStateTest, AnUpMessageReleasesAtOnce) {
    sim::HoldKey(0x26);
    EXPECT_TRUE(IsKeyDown(0x26));
    sim::ReleaseKey(0x26);
    EXPECT_FALSE(IsKeyDown(0x26));
}

// Only the seventh argument says "up": an auto-repeat down message (was down
// before = 1) keeps the key held, and the other arguments are ignored.
TEST_F(KeyboardStateTest, OnlyTheSeventhArgumentReleasesAKey) {
    OnKeyboardMessage(0x62, 1, 0x50, 0, 0, 0, 0);
    OnKeyboardMessage(0x62, 7, 0x50, 1, 1, 1, 0);  // repeat while held
    EXPECT_TRUE(IsKeyDown(0x62));
    OnKeyboardMessage(0x62, 1, 0x50, 0, 0, 0, 1);
    EXPECT_FALSE(IsKeyDown(0x62)) << "up message with was-down-before 0";
    OnKeyboardMessage(0x62, 1, 0x50, 0, 0, 0, -1);
    EXPECT_FALSE(IsKeyDown(0x62)) << "any non-zero seventh argument is an up message";
}

TEST_F(KeyboardStateTest, KeysNeverPressedAndCodesOutsideTheTableAreNotHeld) {
    EXPECT_FALSE(IsKeyDown(0x28));
    sim::HoldKey(255);
    sim::HoldKey(0x100);
    EXPECT_FALSE(IsKeyDown(255));
    EXPECT_FALSE(IsKeyDown(0x100));
    for (uint32_t key = 0; key < 255; ++key) EXPECT_FALSE(IsKeyDown(key)) << key;
}

TEST_F(KeyboardStateTest, TheContextControlWinsOverTheEKeyWithoutReadingIt) {
    sim::SetControlPressed(2, 74, true);
    EXPECT_TRUE(IsContextKeyPressed());
    EXPECT_EQ(sim::AsyncKeyReads(), 0);

    sim::SetControlPressed(2, 74, false);
    EXPECT_FALSE(IsContextKeyPressed());
    sim::SetAsyncKey(0x45, true);
    EXPECT_TRUE(IsContextKeyPressed());
    EXPECT_EQ(sim::AsyncKeyReads(), 2);
}

}  // namespace
