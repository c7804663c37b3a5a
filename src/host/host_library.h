// The host library's eight functions, declared from their signatures. In the
// Windows build they are imported from ScriptHookV.dll through the import
// table; in the native build the simulated game defines them. Nothing but
// src/host uses these directly.
#pragma once

#include <cstdint>

using HostModule = void*;
using ScriptEntryFunction = void (*)();
// key code, repeat count, scan code, extended, with Alt, was down before, is up now
using KeyboardHandler = void (*)(uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t);

void scriptRegister(HostModule module, ScriptEntryFunction entry);
void scriptUnregister(HostModule module);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);
void scriptWait(uint32_t milliseconds);  // counts scriptFrame (flight_recorder.h), then waits
void nativeInit(uint64_t hash);
void nativePush64(uint64_t value);
uint64_t* nativeCall();

// Whether the host functions can be called; the script registers nothing
// otherwise. Both builds have them linked before the entry point runs, so it
// is always true.
bool BindHostLibrary();
