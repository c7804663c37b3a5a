// The game's version as Script Hook V numbers it (its getGameVersion: Legacy
// builds count from 0, the Enhanced edition's from 1000), for the log. Asked
// at run time, not imported, so a host that does not export it still loads
// the DLL.
#pragma once

#include <cstdint>

constexpr int32_t kGameVersionUnknown = -1;
constexpr int32_t kFirstEnhancedGameVersion = 1000;

// kGameVersionUnknown when the host is not loaded or does not tell.
int32_t HostGameVersion();
