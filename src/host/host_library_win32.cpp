// Windows build: the host functions come from ScriptHookV.dll through the
// import table, by the decorated names it exports (as a plugin built with
// Visual Studio links them). The loader therefore maps the host together with
// this DLL, whatever order the plugins load in, and refuses to load the DLL
// where the host is missing instead of letting it sit there doing nothing.
//
// Each label names the thunk of the import library the build makes from
// ScriptHookV.def. x64 has a single calling convention, so these are plain
// functions with no dllimport and no __stdcall.
#include "host/host_library.h"

#include "host/flight_recorder.h"

void HostScriptRegister(HostModule module, ScriptEntryFunction entry)
    __asm__("\"?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z\"");
void HostScriptUnregister(HostModule module) __asm__("\"?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z\"");
void HostKeyboardHandlerRegister(KeyboardHandler handler) __asm__("\"?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z\"");
void HostKeyboardHandlerUnregister(KeyboardHandler handler)
    __asm__("\"?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z\"");
void HostScriptWait(uint32_t milliseconds) __asm__("\"?scriptWait@@YAXK@Z\"");
void HostNativeInit(uint64_t hash) __asm__("\"?nativeInit@@YAX_K@Z\"");
void HostNativePush64(uint64_t value) __asm__("\"?nativePush64@@YAX_K@Z\"");
uint64_t* HostNativeCall() __asm__("\"?nativeCall@@YAPEA_KXZ\"");

// The loader has bound every import before the entry point runs.
bool BindHostLibrary() { return true; }

void scriptRegister(HostModule module, ScriptEntryFunction entry) { HostScriptRegister(module, entry); }
void scriptUnregister(HostModule module) { HostScriptUnregister(module); }
void keyboardHandlerRegister(KeyboardHandler handler) { HostKeyboardHandlerRegister(handler); }
void keyboardHandlerUnregister(KeyboardHandler handler) { HostKeyboardHandlerUnregister(handler); }
void scriptWait(uint32_t milliseconds) {
    ++scriptFrame;
    HostScriptWait(milliseconds);
}
void nativeInit(uint64_t hash) { HostNativeInit(hash); }
void nativePush64(uint64_t value) { HostNativePush64(value); }
uint64_t* nativeCall() { return HostNativeCall(); }
