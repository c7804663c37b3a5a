// Native build: the host library's functions and the two platform calls,
// with the signatures the script declares, answered by the simulated game.
// Each call out of the script's own code stops its clock, each return starts
// it again, so benchmarks read the script's share without the sim's.
#include <chrono>
#include <cstdint>
#include <cstring>

#include <strings.h>

#include "sim/fiber.h"
#include "sim/host_internal.h"
#include "sim/sim.h"

namespace {

uint64_t ownNanoseconds = 0;
bool inOwnCode = false;
std::chrono::steady_clock::time_point ownSince;

int64_t NanosecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - since).count();
}

// An interval of the script's own time holds about one reading of the clock
// (the end of the one that started it, the start of the one that ends it):
// that much is the measurement's, not the script's.
int64_t ClockReadingNanoseconds() {
    constexpr int kReadings = 10000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kReadings; ++i) (void)std::chrono::steady_clock::now();
    return NanosecondsSince(start) / kReadings;
}

void LeaveScript() {
    static const int64_t clockReading = ClockReadingNanoseconds();
    if (inOwnCode) {
        const int64_t own = NanosecondsSince(ownSince) - clockReading;
        if (own > 0) ownNanoseconds += static_cast<uint64_t>(own);
    }
    inOwnCode = false;
}

// Only the script's fiber has code of its own; tests call some of these too.
void EnterScript() {
    if (!sim::fiber::OnScriptFiber()) return;
    inOwnCode = true;
    ownSince = std::chrono::steady_clock::now();
}

}  // namespace

uint64_t sim::ScriptOwnNanoseconds() { return ownNanoseconds; }
bool sim::ScriptOwnCodeRunning() { return inOwnCode; }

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
// The arguments are pushed between these two: the clock stays stopped.
void nativeInit(uint64_t hash) {
    LeaveScript();
    sim::host::NativeInit(hash);
}
void nativePush64(uint64_t value) { sim::host::NativePush64(value); }
uint64_t* nativeCall() {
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
