#include "host/game_version.h"

#include "host/platform.h"

namespace {

constexpr const char* kHostModule = "ScriptHookV.dll";
// `eGameVersion getGameVersion()` as Visual Studio decorates it: __cdecl
// (YA), returning the enum eGameVersion by value (?AW4eGameVersion@@), no
// arguments (XZ). The enum is int-sized, so the answer comes back in eax.
constexpr const char* kGameVersionExport = "?getGameVersion@@YA?AW4eGameVersion@@XZ";
using GameVersionFunction = int (*)();

}  // namespace

int32_t HostGameVersion() {
    void* host = GetModuleHandleA(kHostModule);
    if (host == nullptr) return kGameVersionUnknown;
    void* found = GetProcAddress(host, kGameVersionExport);
    if (found == nullptr) return kGameVersionUnknown;
    const int version = reinterpret_cast<GameVersionFunction>(found)();
    return version < 0 ? kGameVersionUnknown : version;
}
