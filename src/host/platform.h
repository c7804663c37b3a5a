// The operating-system calls the script makes besides the save-file writer:
// the millisecond tick count, the asynchronous key state, and the look-up of
// a function the host may or may not export (the game's version). Win32 in
// the Windows build (declared here as kernel32 and user32 export them, so the
// game code never pulls in windows.h); the simulated game's clock and keyboard
// in the native one.
#pragma once

#include <cstdint>

#ifdef _WIN32
extern "C" __declspec(dllimport) unsigned long long __stdcall GetTickCount64(void);
extern "C" __declspec(dllimport) short __stdcall GetAsyncKeyState(int virtualKey);
// Typed loosely (a module and a function are addresses alike on x64), so no
// TU here includes windows.h beside these.
extern "C" __declspec(dllimport) void* __stdcall GetModuleHandleA(const char* moduleName);
extern "C" __declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* exportName);
#else
uint64_t GetTickCount64();
int16_t GetAsyncKeyState(int virtualKey);
void* GetModuleHandleA(const char* moduleName);
void* GetProcAddress(void* module, const char* exportName);
#endif
