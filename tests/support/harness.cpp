#include "tests/support/harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/entry_point.h"
#include "host/host_library.h"
#include "world/map_data.h"

namespace harness {

namespace {

int fakeModule;  // its address stands in for the DLL's module handle
bool scriptLoaded = false;

int scriptTestsStarted = 0;

int testScriptModule;
bool testScriptRegistered = false;
std::function<void()> testScriptFunction;
bool testScriptDone = false;

void TestScriptEntry() {
    testScriptFunction();
    testScriptDone = true;
    for (;;) scriptWait(0);
}

}  // namespace

void ScriptTest::SetUp() {
    // The product's script globals live for the process, as they do for one
    // load of the DLL: one script test per process (ctest runs each alone).
    ++scriptTestsStarted;
    ASSERT_EQ(scriptTestsStarted, 1) << "run script tests one per process (ctest does, or use --gtest_filter)";
    sim::Reset();
    char pattern[] = "/tmp/brinecrest-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    folder = made;
    ASSERT_EQ(chdir(folder.c_str()), 0);
}

void ScriptTest::TearDown() {
    UnloadScript();
    if (testScriptRegistered) {
        scriptUnregister(&testScriptModule);
        testScriptRegistered = false;
    }
    for (const std::string& error : sim::Errors()) ADD_FAILURE() << "the game saw: " << error;
    sim::Reset();
    if (!folder.empty()) {
        std::string command = "rm -rf '" + folder + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder;
    }
}

void ScriptTest::LoadScript() {
    EXPECT_EQ(DllMain(&fakeModule, kProcessAttach, nullptr), 1);
    scriptLoaded = true;
}

void ScriptTest::UnloadScript() {
    if (!scriptLoaded) return;
    scriptLoaded = false;
    const std::vector<std::string> before = sim::Errors();
    EXPECT_EQ(DllMain(&fakeModule, kProcessDetach, nullptr), 1);
    for (const std::string& error : sim::Errors()) ADD_FAILURE() << "the game saw: " << error;
    sim::ClearErrors();
}

void ScriptTest::StartOnScript(std::function<void()> function) {
    if (testScriptRegistered) scriptUnregister(&testScriptModule);
    testScriptFunction = std::move(function);
    testScriptDone = false;
    scriptRegister(&testScriptModule, TestScriptEntry);
    testScriptRegistered = true;
}

bool ScriptTest::RunOnScript(std::function<void()> function, int frameLimit) {
    StartOnScript(std::move(function));
    return RunUntil([] { return testScriptDone; }, frameLimit, "the script function to return");
}

bool ScriptTest::ScriptFunctionDone() const { return testScriptDone; }

bool ScriptTest::RunUntil(const std::function<bool()>& condition, int frameLimit, const std::string& what) {
    if (sim::RunUntil(condition, frameLimit)) return true;
    ADD_FAILURE() << "after " << frameLimit << " frames still waiting for " << what << "; the last calls were:\n"
                  << sim::Log().Tail(12);
    return false;
}

void ScriptTest::WriteFile(const std::string& path, const std::string& text) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) mkdir(path.substr(0, slash).c_str(), 0755);
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ScriptTest::ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

bool ScriptTest::FileExists(const std::string& path) const {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

size_t ExpectFadedOutFirst(size_t from) {
    const auto& calls = sim::Log().All();
    if (from >= calls.size() || calls[from].role != "DoScreenFadeOut") {
        ADD_FAILURE() << "the first call is not DoScreenFadeOut";
        return calls.size();
    }
    EXPECT_EQ(calls[from].args[0].Int(), 800);
    size_t i = from + 1;
    // The wait's own clock reads (its bound), its claims of a control still
    // held from the press that started it and each frame's read of the
    // mission flag are all that may come between.
    while (i < calls.size() && (calls[i].role == "IsScreenFadedOut" || calls[i].role == "GetGameTimer" ||
                                calls[i].role == "GetMissionFlag" ||
                                calls[i].role == "DisableControlAction" || calls[i].role == "IsDisabledControlPressed"))
        ++i;
    if (i == calls.size()) {
        ADD_FAILURE() << "nothing followed the fade";
        return i;
    }
    EXPECT_GE(calls[i].frame - calls[from].frame, 800 / static_cast<int>(sim::kDefaultFrameMs))
        << "the first change comes once black: " << calls[i].Describe();
    return i;
}

::testing::AssertionResult NoGameActionsSince(size_t from) {
    const std::vector<sim::GameAction>& actions = sim::GameActions();
    if (actions.size() <= from) return ::testing::AssertionSuccess();
    const sim::GameAction& first = actions[from];
    return ::testing::AssertionFailure() << actions.size() - from << " game actions, the first "
                                         << first.name << " (control " << first.control << ") at frame "
                                         << first.frame;
}

::testing::AssertionResult NoCallNamesSince(int32_t entity, size_t from) {
    const std::vector<sim::Call>& calls = sim::Log().All();
    for (size_t i = from; i < calls.size(); ++i)
        for (const sim::Value& arg : calls[i].args)
            if (arg.kind == 'e' && arg.Int() == entity)
                return ::testing::AssertionFailure() << "#" << entity << " named by " << calls[i].Describe();
    return ::testing::AssertionSuccess();
}

std::string MenuTitle() {
    const auto& texts = sim::LastFrame().texts;
    return texts.empty() ? std::string() : texts.front().text;
}

void WalkPlayerTo(const sim::Vec3& target, float metresPerFrame) {
    for (;;) {
        const sim::Vec3 at = sim::PlayerPosition();
        const float left = sim::Distance(at, target);
        if (left <= metresPerFrame) {
            sim::SetPlayerPosition(target);
            sim::RunFrame();
            return;
        }
        const float t = metresPerFrame / left;
        sim::SetPlayerPosition(sim::Vec3{at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t,
                                         at.z + (target.z - at.z) * t});
        sim::RunFrame();
    }
}

::testing::AssertionResult MissionSeenInTheNextFrame() {
    const size_t from = sim::Log().Size();
    sim::RunFrames(1);
    const auto& calls = sim::Log().All();
    if (sim::Log().IndexOf("GetMissionFlag", from) == calls.size())
        return ::testing::AssertionFailure() << "the frame the mission started in did not read the flag";
    if (calls.back().frame != calls[from].frame) return ::testing::AssertionFailure() << "more than one frame ran";
    if (!missionRunning) return ::testing::AssertionFailure() << "the script holds no mission as running";
    return ::testing::AssertionSuccess();
}

}  // namespace harness
