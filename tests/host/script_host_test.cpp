// The DLL's entry point and the script fiber, as the host sees them.
#include "host/entry_point.h"
#include "host/game_calls.h"
#include "tests/support/harness.h"

namespace {

using harness::ScriptTest;

class EntryPointTest : public ScriptTest {};

TEST_F(EntryPointTest, AttachRegistersScriptThenKeyboardAndDetachUnregistersBoth) {
    int module = 0;
    EXPECT_EQ(DllMain(&module, kProcessAttach, nullptr), 1);
    EXPECT_EQ(sim::HostEvents(), (std::vector<std::string>{"scriptRegister", "keyboardHandlerRegister"}));
    EXPECT_EQ(sim::RegisteredModule(), &module);
    EXPECT_EQ(DllMain(&module, kProcessDetach, nullptr), 1);
    EXPECT_EQ(sim::HostEvents(), (std::vector<std::string>{"scriptRegister", "keyboardHandlerRegister",
                                                            "scriptUnregister", "keyboardHandlerUnregister"}));
    EXPECT_FALSE(sim::ScriptRegistered());
    EXPECT_FALSE(sim::KeyboardHandlerRegistered());
}

TEST_F(EntryPointTest, ThreadReasonsDoNothing) {
    int module = 0;
    EXPECT_EQ(DllMain(&module, kThreadAttach, nullptr), 1);
    EXPECT_EQ(DllMain(&module, kThreadDetach, nullptr), 1);
    EXPECT_TRUE(sim::HostEvents().empty());
}

TEST_F(EntryPointTest, TheScriptYieldsExactlyOneFramePerWait) {
    LoadScript();
    EXPECT_FALSE(sim::ScriptRunning()) << "the host starts the script on a later frame";
    RunFrames(1);
    EXPECT_TRUE(sim::ScriptRunning());
    EXPECT_EQ(sim::ScriptWaitCount(), 1);
    RunFrames(9);
    EXPECT_EQ(sim::ScriptWaitCount(), 10);
    UnloadScript();
    EXPECT_FALSE(sim::ScriptRunning());
    RunFrames(3);
    EXPECT_EQ(sim::ScriptWaitCount(), 10) << "an unloaded script is not resumed";
}

}  // namespace

namespace {

class ScriptFiberTest : public harness::ScriptTest {};

TEST_F(ScriptFiberTest, AFadeOutTakesEightHundredMillisecondsOfGameTime) {
    uint64_t started = 0;
    ASSERT_TRUE(RunOnScript([&] {
        started = sim::ClockMs();
        DoScreenFadeOut(800);
        while (!IsScreenFadedOut()) scriptWait(0);
    }));
    EXPECT_GE(sim::ClockMs() - started, 800u);
    EXPECT_LT(sim::ClockMs() - started, 800u + 2 * sim::kDefaultFrameMs);
    EXPECT_TRUE(sim::ScreenFadedOut());
}

}  // namespace
