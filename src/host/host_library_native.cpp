// Native build: the simulated game links in the host functions themselves,
// all but the wait under the names declared in host_library.h; the wait is
// the sim's HostScriptWait, so the script counts its frames here as the
// Windows build does.
#include "host/host_library.h"

#include "host/flight_recorder.h"

void HostScriptWait(uint32_t milliseconds);

bool BindHostLibrary() { return true; }

void scriptWait(uint32_t milliseconds) {
    ++scriptFrame;
    HostScriptWait(milliseconds);
}
