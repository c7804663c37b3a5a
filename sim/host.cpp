// The host library as the script sees it: registration, the per-frame
// resumption of the script fiber, the keyboard callback, and the clock.
//
// One frame: the script runs until it calls scriptWait (or, when none is
// registered, not at all), then the world advances one clock step.
#include <cstdio>
#include <cstdlib>

#include "sim/fiber.h"
#include "sim/host_internal.h"
#include "sim/sim.h"

namespace sim {

namespace {

struct HostState {
    void* module = nullptr;
    void (*entry)() = nullptr;
    KeyboardCallback keyboard = nullptr;
    uint64_t clockMs = kClockStartMs;
    uint64_t frameStepMs = kDefaultFrameMs;
    int frame = 0;
    int waits = 0;
    int reloads = 0;
    int gameVersion = kSimGameVersion;
};
HostState hostState;

CallLog callLog;
std::vector<std::string> errors;
std::vector<std::string> hostEvents;
int asyncKeyReads = 0;

}  // namespace

namespace host {

void ScriptRegister(void* module, void (*entry)()) {
    hostEvents.push_back("scriptRegister");
    hostState.module = module;
    hostState.entry = entry;
}

void ScriptUnregister(void* module) {
    hostEvents.push_back("scriptUnregister");
    if (module != hostState.module) ReportError("scriptUnregister with a module that never registered");
    if (fiber::Started() && !fiber::OnScriptFiber()) fiber::Stop();
    hostState.entry = nullptr;
    hostState.module = nullptr;
}

void KeyboardHandlerRegister(KeyboardCallback callback) {
    hostEvents.push_back("keyboardHandlerRegister");
    hostState.keyboard = callback;
}

void KeyboardHandlerUnregister(KeyboardCallback callback) {
    hostEvents.push_back("keyboardHandlerUnregister");
    if (callback != hostState.keyboard) ReportError("keyboardHandlerUnregister with a callback that was never registered");
    hostState.keyboard = nullptr;
}

void ScriptWait(uint32_t milliseconds) {
    if (!fiber::OnScriptFiber()) {
        ReportError("scriptWait called outside the script fiber");
        return;
    }
    if (milliseconds != 0) ReportError("scriptWait(" + std::to_string(milliseconds) + "): the script always waits one frame");
    ++hostState.waits;
    fiber::YieldToGame();
}

uint64_t TickCount() { return hostState.clockMs; }

bool AsyncKeyState(int virtualKey) {
    ++asyncKeyReads;
    return AsyncKeyDown(virtualKey);
}

int GameVersion() { return hostState.gameVersion; }

}  // namespace host

void SetHostGameVersion(int version) { hostState.gameVersion = version; }

void Reset() {
    if (fiber::Started()) fiber::Stop();
    hostState = HostState{};
    callLog.Clear();
    errors.clear();
    hostEvents.clear();
    asyncKeyReads = 0;
    host::ResetNatives();
    world::Reset();
    ResetDomains();
}

// A save loaded: the host drops the script's fiber wherever it waits (it
// never runs again) and starts the registered entry afresh on a new one, in
// the same loaded DLL, so its globals keep their values. Script runtimes built
// on this host read that second start as "the game was reloaded" (Community
// Script Hook V .NET, source/core/Main.cpp, its sGameReloaded flag).
void ReloadGame(const Vec3& playerAt, int loadingScreenFrames) {
    if (fiber::OnScriptFiber()) {
        ReportError("ReloadGame from the script's fiber: the game reloads between frames");
        return;
    }
    if (fiber::Started()) fiber::Stop();
    ++hostState.reloads;
    world::Reload(playerAt);
    ReloadDomains(loadingScreenFrames);
}

int ReloadCount() { return hostState.reloads; }

void RunFrame() {
    if (hostState.entry != nullptr && !fiber::Started()) fiber::Start(hostState.entry);
    if (fiber::Started() && !fiber::Finished()) fiber::Resume();
    world::EndFrameControls(hostState.frame);
    ++hostState.frame;
    hostState.clockMs += hostState.frameStepMs;
    AdvanceDomains();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool RunUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        RunFrame();
    }
    return condition();
}

int FrameNumber() { return hostState.frame; }
uint64_t ClockMs() { return hostState.clockMs; }
void SetFrameStepMs(uint64_t stepMs) { hostState.frameStepMs = stepMs; }
int ScriptWaitCount() { return hostState.waits; }

bool ScriptRegistered() { return hostState.entry != nullptr; }
bool ScriptRunning() { return fiber::Started() && !fiber::Finished(); }
bool KeyboardHandlerRegistered() { return hostState.keyboard != nullptr; }
void* RegisteredModule() { return hostState.module; }

void SendKey(uint32_t key, bool up) {
    if (key < 256) SetAsyncKey(static_cast<int>(key), !up);
    if (hostState.keyboard != nullptr) hostState.keyboard(key, 1, 0, 0, 0, up ? 1 : 0, up ? 1 : 0);
}
void HoldKey(uint32_t key) { SendKey(key, false); }
void ReleaseKey(uint32_t key) { SendKey(key, true); }

void SetAsyncKey(int virtualKey, bool down) {
    if (down)
        world::Get().asyncKeysDown.insert(virtualKey);
    else
        world::Get().asyncKeysDown.erase(virtualKey);
}

void SetControlPressed(int group, int control, bool pressed) {
    if (pressed)
        world::Get().controlsPressed.insert({group, control});
    else
        world::Get().controlsPressed.erase({group, control});
}

const std::vector<std::string>& HostEvents() { return hostEvents; }
int AsyncKeyReads() { return asyncKeyReads; }

const CallLog& Log() { return callLog; }
CallLog& MutableLog() { return callLog; }
const std::vector<std::string>& Errors() { return errors; }
void ClearErrors() { errors.clear(); }

void ReportError(const std::string& message) {
    std::string located = "frame " + std::to_string(hostState.frame) + ": " + message;
    std::fprintf(stderr, "sim error: %s\n", located.c_str());
    errors.push_back(std::move(located));
}

}  // namespace sim
