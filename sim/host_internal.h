// What the sim's pieces share behind sim.h: the host functions' bodies (the
// native and Windows ABI shims forward to these) and the per-frame and reset
// hooks of the world's domains.
#pragma once

#include <cstdint>

namespace sim {

using KeyboardCallback = void (*)(uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t);

namespace host {
void ScriptRegister(void* module, void (*entry)());
void ScriptUnregister(void* module);
void KeyboardHandlerRegister(KeyboardCallback callback);
void KeyboardHandlerUnregister(KeyboardCallback callback);
void ScriptWait(uint32_t milliseconds);
void NativeInit(uint64_t hash);
void NativePush64(uint64_t value);
uint64_t* NativeCall();
void ResetNatives();
uint64_t TickCount();
bool AsyncKeyState(int virtualKey);  // counts the read
int GameVersion();  // what getGameVersion answers; kNoGameVersionExport: not exported
}  // namespace host

// Every domain model's reset and per-frame advance (sim/domains.cpp).
void ResetDomains();
void ReloadDomains(int loadingScreenFrames);  // what the game's reload empties
void AdvanceDomains();

}  // namespace sim
