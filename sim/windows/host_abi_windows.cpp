// Windows build: the host functions under C names, which ScriptHookV.def
// exports under the decorated names a plugin looks for.
#include <cstdint>

#include "sim/host_internal.h"

extern "C" {
void SimScriptRegister(void* module, void (*entry)()) { sim::host::ScriptRegister(module, entry); }
void SimScriptUnregister(void* module) { sim::host::ScriptUnregister(module); }
void SimKeyboardHandlerRegister(sim::KeyboardCallback handler) { sim::host::KeyboardHandlerRegister(handler); }
void SimKeyboardHandlerUnregister(sim::KeyboardCallback handler) { sim::host::KeyboardHandlerUnregister(handler); }
void SimScriptWait(unsigned long milliseconds) { sim::host::ScriptWait(static_cast<uint32_t>(milliseconds)); }
void SimNativeInit(uint64_t hash) { sim::host::NativeInit(hash); }
void SimNativePush64(uint64_t value) { sim::host::NativePush64(value); }
uint64_t* SimNativeCall() { return sim::host::NativeCall(); }
int SimGetGameVersion() { return sim::host::GameVersion(); }
}
