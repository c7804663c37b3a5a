// Plays the real Brinecrest.asi under the stand-in host, as the game does:
// the loader maps the DLL (attach), the host runs the script frame by frame,
// and the DLL is unloaded (detach). Prints one line per failed check and a
// closing "N passed, M failed" line.
#include <windows.h>

#include <cstdio>
#include <string>

#include "sim/sim.h"

namespace {

int passed = 0;
int failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: brinecrest_runner PATH_TO_Brinecrest.asi\n");
        return 2;
    }
    sim::Reset();
    HMODULE asi = LoadLibraryA(argv[1]);
    Check(asi != nullptr, "LoadLibrary loads the .asi");
    if (asi == nullptr) {
        std::printf("%d passed, %d failed\n", passed, failed);
        return 1;
    }
    Check(sim::HostEvents().size() == 2 && sim::HostEvents()[0] == "scriptRegister" &&
              sim::HostEvents()[1] == "keyboardHandlerRegister",
          "attach registers the script, then the keyboard callback");
    Check(sim::RegisteredModule() == asi, "the script registers with its own module handle");

    sim::RunFrames(30);
    Check(sim::ScriptRunning(), "the script runs on its fiber");
    Check(sim::ScriptWaitCount() == 30, "one scriptWait per frame (" + std::to_string(sim::ScriptWaitCount()) + ")");
    Check(!sim::Log().All().empty() && sim::Log().All().front().role == "LoadOnlineMaps",
          "the first game call is LoadOnlineMaps");

    FreeLibrary(asi);
    Check(sim::HostEvents().size() == 4 && sim::HostEvents()[2] == "scriptUnregister" &&
              sim::HostEvents()[3] == "keyboardHandlerUnregister",
          "detach unregisters the script, then the keyboard callback");
    for (const std::string& error : sim::Errors()) Check(false, "the game saw: " + error);

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
