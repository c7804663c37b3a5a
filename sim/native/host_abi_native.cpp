// Native build: the host library's functions and the two platform calls,
// with the signatures the script declares, answered by the simulated game.
// Each call out of the script's own code and each return into it is told to
// the boundary hook, so a benchmark counts the script's own work apart from
// the sim's.
#include <cstdint>
#include <cstring>

#include <strings.h>

#include "sim/fiber.h"
#include "sim/host_internal.h"
#include "sim/sim.h"

namespace {

bool inOwnCode = false;
sim::ScriptBoundaryHook boundaryHook = nullptr;

void LeaveScript() {
    if (inOwnCode && boundaryHook != nullptr) boundaryHook(false);
    inOwnCode = false;
}

// Only the script's fiber has code of its own; tests call some of these too.
void EnterScript() {
    if (!sim::fiber::OnScriptFiber()) return;
    inOwnCode = true;
    if (boundaryHook != nullptr) boundaryHook(true);
}

}  // namespace

bool sim::ScriptOwnCodeRunning() { return inOwnCode; }
void sim::SetScriptBoundaryHook(ScriptBoundaryHook hook) { boundaryHook = hook; }

using SimKeyboardHandler = void (*)(uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t);

void scriptRegister(void* module, void (*entry)()) { sim::host::ScriptRegister(module, entry); }
void scriptUnregister(void* module) { sim::host::ScriptUnregister(module); }
void keyboardHandlerRegister(SimKeyboardHandler handler) { sim::host::KeyboardHandlerRegister(handler); }
void keyboardHandlerUnregister(SimKeyboardHandler handler) { sim::host::KeyboardHandlerUnregister(handler); }
// The product's scriptWait counts its frames, then calls this.
void HostScriptWait(uint32_t milliseconds) {
    LeaveScript();
    sim::host::ScriptWait(milliseconds);
    EnterScript();
}
// Each push is a call into the host too: the script's code between them (the
// next argument made ready) is its own.
void nativeInit(uint64_t hash) {
    LeaveScript();
    sim::host::NativeInit(hash);
    EnterScript();
}
void nativePush64(uint64_t value) {
    LeaveScript();
    sim::host::NativePush64(value);
    EnterScript();
}
uint64_t* nativeCall() {
    LeaveScript();
    uint64_t* result = sim::host::NativeCall();
    EnterScript();
    return result;
}

uint64_t GetTickCount64() {
    LeaveScript();
    const uint64_t ticks = sim::host::TickCount();
    EnterScript();
    return ticks;
}
int16_t GetAsyncKeyState(int virtualKey) {
    LeaveScript();
    const bool down = sim::host::AsyncKeyState(virtualKey);
    EnterScript();
    return down ? static_cast<int16_t>(0x8000u) : static_cast<int16_t>(0);
}

// The script looks the host's getGameVersion up at run time, as it must on
// Windows: GetModuleHandleA knows only the host's module (names compare
// without regard to case there), and GetProcAddress only the exact
// decorated name, so a misspelt one is not found.
namespace {
char hostModule;
constexpr const char* kGameVersionExport = "?getGameVersion@@YA?AW4eGameVersion@@XZ";
int GameVersionExport() { return sim::host::GameVersion(); }
}  // namespace

void* GetModuleHandleA(const char* moduleName) {
    return moduleName != nullptr && strcasecmp(moduleName, "ScriptHookV.dll") == 0 ? &hostModule : nullptr;
}

void* GetProcAddress(void* module, const char* exportName) {
    if (module != &hostModule) {
        sim::ReportError("GetProcAddress on a module that GetModuleHandleA did not give");
        return nullptr;
    }
    if (std::strcmp(exportName, kGameVersionExport) != 0 || sim::host::GameVersion() == sim::kNoGameVersionExport)
        return nullptr;
    return reinterpret_cast<void*>(&GameVersionExport);
}
