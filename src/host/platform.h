// The two operating-system calls the script makes besides the save-file
// writer: the millisecond tick count and the asynchronous key state. Win32 in
// the Windows build (declared here as kernel32 and user32 export them, so the
// game code never pulls in windows.h); the simulated game's clock and keyboard
// in the native one.
#pragma once

#include <cstdint>

#ifdef _WIN32
extern "C" __declspec(dllimport) unsigned long long __stdcall GetTickCount64(void);
extern "C" __declspec(dllimport) short __stdcall GetAsyncKeyState(int virtualKey);
#else
uint64_t GetTickCount64();
int16_t GetAsyncKeyState(int virtualKey);
#endif
