// The simulated tour: the real script played against the simulated game,
// printed as a short account of what the game saw. Usage: brinecrest_demo OUT_DIR
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "host/entry_point.h"
#include "sim/sim.h"

namespace {

int module;

// Calls made every frame are noise in the account; each is told once.
const std::set<std::string> kEveryFrame = {"PlayerPedId", "GetEntityCoords", "GetDistanceBetweenCoords",
                                           "DoesEntityExist", "IsControlPressed", "DisableControlAction"};

size_t told = 0;
std::set<std::string> toldOnce;

void Tell() {
    const auto& calls = sim::Log().All();
    for (; told < calls.size(); ++told) {
        const sim::Call& call = calls[told];
        if (kEveryFrame.count(call.role)) {
            if (!toldOnce.insert(call.role).second) continue;
        }
        std::printf("  %s\n", call.Describe().c_str());
    }
}

void Chapter(const char* title) { std::printf("\n== %s (frame %d)\n", title, sim::FrameNumber()); }

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "out";
    const std::string game = out + "/game";
    std::string command = "rm -rf '" + game + "' && mkdir -p '" + game + "'";
    if (std::system(command.c_str()) != 0 || chdir(game.c_str()) != 0) return 1;

    sim::Reset();
    Chapter("The game loads Brinecrest.asi");
    DllMain(&module, kProcessAttach, nullptr);
    sim::RunFrames(3);
    Tell();

    Chapter("A minute of play with no yacht owned");
    sim::RunFrames(3600);
    Tell();

    Chapter("The game unloads the script");
    DllMain(&module, kProcessDetach, nullptr);
    Tell();
    for (const std::string& error : sim::Errors()) std::printf("  the game saw an error: %s\n", error.c_str());
    std::printf("\n%d frames, %zu game calls, %zu errors\n", sim::FrameNumber(), sim::Log().Size(), sim::Errors().size());
    return sim::Errors().empty() ? 0 : 1;
}
