// Windows build: the host functions are looked up in the ScriptHookV.dll of
// the game process by the names it exports (MSVC-decorated, as a plugin built
// with Visual Studio links them). Binding at attach keeps ScriptHookV.dll out
// of the import table, so the DLL loads even where the host is missing.
#include <windows.h>

#include "host/host_library.h"

namespace {

using ScriptRegisterFn = void (*)(HostModule, ScriptEntryFunction);
using ScriptUnregisterFn = void (*)(HostModule);
using KeyboardHandlerFn = void (*)(KeyboardHandler);
using ScriptWaitFn = void (*)(DWORD);
using NativeInitFn = void (*)(uint64_t);
using NativePush64Fn = void (*)(uint64_t);
using NativeCallFn = uint64_t* (*)();

ScriptRegisterFn hostScriptRegister = nullptr;
ScriptUnregisterFn hostScriptUnregister = nullptr;
KeyboardHandlerFn hostKeyboardHandlerRegister = nullptr;
KeyboardHandlerFn hostKeyboardHandlerUnregister = nullptr;
ScriptWaitFn hostScriptWait = nullptr;
NativeInitFn hostNativeInit = nullptr;
NativePush64Fn hostNativePush64 = nullptr;
NativeCallFn hostNativeCall = nullptr;

template <typename T>
bool Bind(HMODULE module, const char* name, T& target) {
    target = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return target != nullptr;
}

}  // namespace

bool BindHostLibrary() {
    HMODULE host = GetModuleHandleA("ScriptHookV.dll");
    if (host == nullptr) return false;
    bool all = true;
    all &= Bind(host, "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z", hostScriptRegister);
    all &= Bind(host, "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z", hostScriptUnregister);
    all &= Bind(host, "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z", hostKeyboardHandlerRegister);
    all &= Bind(host, "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z", hostKeyboardHandlerUnregister);
    all &= Bind(host, "?scriptWait@@YAXK@Z", hostScriptWait);
    all &= Bind(host, "?nativeInit@@YAX_K@Z", hostNativeInit);
    all &= Bind(host, "?nativePush64@@YAX_K@Z", hostNativePush64);
    all &= Bind(host, "?nativeCall@@YAPEA_KXZ", hostNativeCall);
    return all;
}

void scriptRegister(HostModule module, ScriptEntryFunction entry) { hostScriptRegister(module, entry); }
void scriptUnregister(HostModule module) { hostScriptUnregister(module); }
void keyboardHandlerRegister(KeyboardHandler handler) { hostKeyboardHandlerRegister(handler); }
void keyboardHandlerUnregister(KeyboardHandler handler) { hostKeyboardHandlerUnregister(handler); }
void scriptWait(uint32_t milliseconds) { hostScriptWait(milliseconds); }
void nativeInit(uint64_t hash) { hostNativeInit(hash); }
void nativePush64(uint64_t value) { hostNativePush64(value); }
uint64_t* nativeCall() { return hostNativeCall(); }
