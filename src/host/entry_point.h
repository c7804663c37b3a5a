// The DLL's entry point: attach registers the script and the keyboard
// callback with the host, detach unregisters them. In the native build the
// test harness calls it as the game's loader would.
#pragma once

#include <cstdint>

constexpr uint32_t kProcessDetach = 0;
constexpr uint32_t kProcessAttach = 1;
constexpr uint32_t kThreadAttach = 2;
constexpr uint32_t kThreadDetach = 3;

// The function the host runs on the script fiber; never returns.
void ScriptEntry();

#ifndef _WIN32
int DllMain(void* module, uint32_t reason, void* reserved);
#endif
