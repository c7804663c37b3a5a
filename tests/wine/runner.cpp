// Plays the real Brinecrest.asi under the stand-in host, as the game does:
// the loader maps the DLL (attach), the host runs the script frame by frame,
// and the DLL is unloaded (detach). Prints one line per check and a closing
// "N passed, M failed" line.
#include <windows.h>

#include <cstdio>
#include <string>

#include "sim/map.h"
#include "sim/render.h"
#include "sim/sim.h"
#include "sim/water.h"

namespace {

int passed = 0;
int failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
        std::printf("ok: %s\n", what.c_str());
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
    // The game folder the script reads its save from: an owned AQUARIUS at
    // Vespucci Beach 3, the player standing on the shore 300 m away.
    CreateDirectoryA("Brinecrest", nullptr);
    FILE* save = std::fopen("Brinecrest/Brinecrest.sav", "wb");
    if (save != nullptr) {
        std::fputs("[misc]\r\nM1=1\r\nM2=8000000\r\n[yachtdata]\r\nYD1=2\r\nYD6=Wine Dark Sea\r\nYD7=12\r\n"
                   "[vehicledata]\r\nVD1=-1660661558\r\n",
                   save);
        std::fclose(save);
    }
    sim::Reset();
    sim::SetPlayerPosition(sim::Vec3{-1605.07f + 300.0f, -1872.46f, 5.42f});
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

    // The owned yacht streams in around the player and its name boards come up.
    sim::RunUntil([] { return !sim::DrawsLastFrame().empty(); }, 3000);
    Check(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size() == 1, "the hull stands at the anchorage");
    Check(sim::LiveEntities().size() > 50, "the yacht is dressed (" + std::to_string(sim::LiveEntities().size()) + " entities)");
    Check(sim::LiveCalmingQuads().size() == 1, "the water around it is calm");
    Check(sim::DrawsLastFrame().size() == 3, "the three name boards are drawn");
    Check(!sim::MoviesNamed("YACHT_NAME").empty(), "the name movie was requested");

    // Far away everything goes again.
    sim::SetPlayerPosition(sim::Vec3{-1605.07f + 1500.0f, -1872.46f, 5.42f});
    sim::RunFrames(5);
    Check(sim::LiveEntities().empty(), "nothing of the yacht is left far away");
    Check(sim::LiveCalmingQuads().empty(), "the calm water is gone");

    FreeLibrary(asi);
    Check(sim::HostEvents().size() == 4 && sim::HostEvents()[2] == "scriptUnregister" &&
              sim::HostEvents()[3] == "keyboardHandlerUnregister",
          "detach unregisters the script, then the keyboard callback");
    for (const std::string& error : sim::Errors()) Check(false, "the game saw: " + error);

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
