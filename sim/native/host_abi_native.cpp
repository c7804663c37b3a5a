// Native build: the host library's functions and the two platform calls,
// with the signatures the script declares, answered by the simulated game.
#include <cstdint>

#include "sim/host_internal.h"

using SimKeyboardHandler = void (*)(uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t);

void scriptRegister(void* module, void (*entry)()) { sim::host::ScriptRegister(module, entry); }
void scriptUnregister(void* module) { sim::host::ScriptUnregister(module); }
void keyboardHandlerRegister(SimKeyboardHandler handler) { sim::host::KeyboardHandlerRegister(handler); }
void keyboardHandlerUnregister(SimKeyboardHandler handler) { sim::host::KeyboardHandlerUnregister(handler); }
void scriptWait(uint32_t milliseconds) { sim::host::ScriptWait(milliseconds); }
void nativeInit(uint64_t hash) { sim::host::NativeInit(hash); }
void nativePush64(uint64_t value) { sim::host::NativePush64(value); }
uint64_t* nativeCall() { return sim::host::NativeCall(); }

uint64_t GetTickCount64() { return sim::host::TickCount(); }
int16_t GetAsyncKeyState(int virtualKey) {
    return sim::host::AsyncKeyState(virtualKey) ? static_cast<int16_t>(0x8000u) : static_cast<int16_t>(0);
}
