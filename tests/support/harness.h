// The test bed: a fresh simulated game per test, the script loaded as the
// game's loader would load the DLL, a fresh working folder for the save and
// settings files, and a closing check that nothing stray happened.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/natives/random.h"
#include "sim/screen.h"
#include "sim/sim.h"

namespace harness {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // DllMain(attach) / DllMain(detach), as the game's loader calls them.
    void LoadScript();
    void UnloadScript();

    // Runs product code on a script fiber of its own (instead of the DLL's
    // ScriptMain), so operations that wait for frames can be tested alone.
    // StartOnScript returns at once; the function starts on the next frame.
    // RunOnScript runs frames until it returns (a failure past the limit).
    void StartOnScript(std::function<void()> function);
    bool RunOnScript(std::function<void()> function, int frameLimit = 20000);
    bool ScriptFunctionDone() const;

    void RunFrames(int count) { sim::RunFrames(count); }
    // Fails the test, printing where the script was, when the limit runs out.
    bool RunUntil(const std::function<bool()>& condition, int frameLimit, const std::string& what);

    // Files relative to the test's own working folder (the game's folder).
    void WriteFile(const std::string& path, const std::string& text);
    std::string ReadFile(const std::string& path) const;
    bool FileExists(const std::string& path) const;

    std::string folder;
};

// Checks that the calls from `from` on open with DoScreenFadeOut(800) and
// then only ask whether the screen is black (and read the game timer that
// bounds the wait) until it is (800 ms of frames);
// returns the index of the first call after that.
size_t ExpectFadedOutFirst(size_t from);

// The game did no job of a held control or key since the index given (of
// sim::GameActions()); else fails, naming the first job and its frame.
::testing::AssertionResult NoGameActionsSince(size_t from = 0);

// No call since the index given (of sim::Log()) names the entity handle:
// one the game may have handed to another script's entity is never ours to
// ask about or touch. Else fails, naming the first such call.
::testing::AssertionResult NoCallNamesSince(int32_t entity, size_t from);

// The title of the menu drawn in the frame that just ended (its first text),
// empty when nothing was drawn.
std::string MenuTitle();

// Runs one frame, in which a mission has just started: the script read the
// mission flag in it and holds the mission as running. Every frame reads the
// flag, whoever waits in it (the main loop, a menu, a wait, the keyboard).
::testing::AssertionResult MissionSeenInTheNextFrame();

// Walks the player in a straight line at the given speed, one step a frame,
// until they reach the point (the script runs every frame meanwhile).
void WalkPlayerTo(const sim::Vec3& target, float metresPerFrame);

}  // namespace harness
