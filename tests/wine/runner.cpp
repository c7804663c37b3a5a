// Plays the real Brinecrest.asi under the stand-in host, as the game does:
// the loader maps the DLL (attach), the host runs the script frame by frame,
// and the DLL is unloaded (detach). Prints one line per check and a closing
// "N passed, M failed" line.
//
// The runner loads nothing but the .asi: the stand-in ScriptHookV.dll in this
// folder must come in through the .asi's import table, as it does in a game
// where this is the first or only plugin. The runner reaches the sim through
// the table the stand-in exports (sim/windows/runner_api.h).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sim/windows/runner_api.h"

namespace {

constexpr const char* kHostDll = "ScriptHookV.dll";

int passed = 0;
int failed = 0;
const SimRunnerApi* sim = nullptr;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
        std::printf("ok: %s\n", what.c_str());
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

int Finish() {
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

// A player who copied the .asi into a folder without Script Hook V: the
// loader must refuse it (so the ASI loader reports it) instead of mapping a
// mod that never runs. Loaded from a folder of its own, searching only that
// folder and the system's, so the stand-in beside the runner is not found.
void CheckRefusedWithoutHost(const char* asiPath) {
    CreateDirectoryA("no_host", nullptr);
    char lonely[MAX_PATH];
    DWORD length = GetFullPathNameA("no_host\\Brinecrest.asi", MAX_PATH, lonely, nullptr);
    bool copied = length > 0 && length < MAX_PATH && CopyFileA(asiPath, lonely, FALSE);
    Check(copied, "the .asi is copied into a folder without ScriptHookV.dll");
    if (!copied) return;
    HMODULE asi = LoadLibraryExA(lonely, nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    DWORD error = GetLastError();
    Check(asi == nullptr && error == ERROR_MOD_NOT_FOUND,
          "without ScriptHookV.dll the loader refuses the .asi (" +
              (asi != nullptr ? std::string("it loaded") : "error " + std::to_string(error)) + ")");
    if (asi != nullptr) FreeLibrary(asi);
}

std::string FileText(const char* path) {
    std::string text;
    if (FILE* file = std::fopen(path, "rb")) {
        char chunk[4096];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
        std::fclose(file);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: brinecrest_runner PATH_TO_Brinecrest.asi\n");
        return 2;
    }
    Check(GetModuleHandleA(kHostDll) == nullptr, "the runner has not loaded ScriptHookV.dll itself");
    CheckRefusedWithoutHost(argv[1]);
    Check(GetModuleHandleA(kHostDll) == nullptr, "the refused load left no ScriptHookV.dll behind");

    // The game folder the script reads its save from: an owned AQUARIUS at
    // Vespucci Beach 3.
    CreateDirectoryA("Brinecrest", nullptr);
    FILE* save = std::fopen("Brinecrest/Brinecrest.sav", "wb");
    if (save != nullptr) {
        std::fputs("[misc]\r\nM1=1\r\nM2=8000000\r\n[yachtdata]\r\nYD1=2\r\nYD6=Wine Dark Sea\r\nYD7=12\r\n"
                   "[vehicledata]\r\nVD1=-1660661558\r\n",
                   save);
        std::fclose(save);
    }
    HMODULE asi = LoadLibraryA(argv[1]);
    Check(asi != nullptr, "LoadLibrary loads the .asi");
    // Our own reference, so the host outlives the .asi's unload and can be asked about the detach.
    HMODULE host = nullptr;
    Check(asi != nullptr && GetModuleHandleExA(0, kHostDll, &host),
          "the .asi brought ScriptHookV.dll in through its import table");
    if (host != nullptr) {
        auto table = reinterpret_cast<SimRunnerApiTableFunction>(
            reinterpret_cast<void*>(GetProcAddress(host, kSimRunnerApiExport)));
        if (table != nullptr) sim = table();
        Check(sim != nullptr, std::string("the stand-in host exports ") + kSimRunnerApiExport);
    }
    if (sim == nullptr) return Finish();

    Check(std::strcmp(sim->hostEvents(), "scriptRegister,keyboardHandlerRegister") == 0,
          "attach registers the script, then the keyboard callback (" + std::string(sim->hostEvents()) + ")");
    Check(sim->registeredModule() == asi, "the script registers with its own module handle");

    // The player stands on the shore 300 m from the anchorage.
    sim->setPlayerPosition(-1605.07f + 300.0f, -1872.46f, 5.42f);
    sim->runFrames(30);
    Check(sim->scriptRunning(), "the script runs on its fiber");
    Check(sim->scriptWaitCount() == 30, "one scriptWait per frame (" + std::to_string(sim->scriptWaitCount()) + ")");
    Check(std::strcmp(sim->firstCallRole(), "GetMissionFlag") == 0,
          "the first game call asks for the mission flag, before the map data is switched");
    // The game's version, looked up in the host at run time by its decorated name.
    const std::string log = FileText("Brinecrest/Brinecrest.log");
    Check(log.find(" started; game version 80 as Script Hook V numbers it (Legacy edition)\r\n") != std::string::npos,
          "the log's first line names the game version the host tells");

    // The owned yacht streams in around the player and its name boards come up.
    sim->runUntil([] { return sim->drawsLastFrameCount() > 0; }, 3000);
    Check(sim->liveHullCount() == 1, "the hull stands at the anchorage");
    Check(sim->liveEntityCount() > 50, "the yacht is dressed (" + std::to_string(sim->liveEntityCount()) + " entities)");
    Check(sim->liveCalmingQuadCount() == 1, "the water around it is calm");
    Check(sim->drawsLastFrameCount() == 3, "the three name boards are drawn");
    Check(sim->moviesNamedCount("YACHT_NAME") > 0, "the name movie was requested");
    // The host knows natives by the public list's hashes; these six have
    // other numbers in later game builds.
    for (const char* role : {"RequestScaleformMovie", "AddScaleformParamString", "SetNameMovieOption",
                             "SetVehicleColour5", "SetVehicleColour6", "SetWaveScale"})
        Check(sim->callCount(role) > 0, std::string(role) + " reaches the game by its public hash");

    // A save loaded near the yacht: the host drops the script's fiber where it
    // waits and starts the script again on a new one; the yacht comes back,
    // once, when the loading screen has gone.
    const int waitsBefore = sim->scriptWaitCount();
    sim->reloadGame(-1605.07f + 300.0f, -1872.46f, 5.42f, 20);
    Check(sim->liveEntityCount() == 0, "the reload empties the world");
    sim->runUntil([] { return sim->liveHullCount() == 1 && sim->drawsLastFrameCount() == 3; }, 3000);
    Check(sim->reloadCount() == 1 && sim->scriptRunning(), "the script runs again after the reload");
    Check(sim->scriptWaitCount() > waitsBefore, "the new fiber waits frame by frame");
    Check(sim->liveHullCount() == 1, "the hull stands again after the reload");
    Check(sim->drawsLastFrameCount() == 3, "the name boards are drawn again after the reload");
    Check(sim->callCount("LoadOnlineMaps") == 3, "the map data switched on at both starts and once the loading screen went");

    // Far away everything goes again.
    sim->setPlayerPosition(-1605.07f + 1500.0f, -1872.46f, 5.42f);
    sim->runUntil([] { return sim->liveEntityCount() == 0 && sim->liveCalmingQuadCount() == 0; }, 100);
    Check(sim->liveEntityCount() == 0, "nothing of the yacht is left far away");
    Check(sim->liveCalmingQuadCount() == 0, "the calm water is gone");

    FreeLibrary(asi);
    Check(std::strcmp(sim->hostEvents(),
                      "scriptRegister,keyboardHandlerRegister,scriptUnregister,keyboardHandlerUnregister") == 0,
          "detach unregisters the script, then the keyboard callback");
    for (int i = 0; i < sim->errorCount(); ++i) Check(false, std::string("the game saw: ") + sim->error(i));
    return Finish();
}
