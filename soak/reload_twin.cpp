// The soak's reloads compared with a first start: a twin of the soak's
// process, forked before the script first ran, plays a first start in the
// world each reload leaves, and the script's calls and files over the
// frames after it must be the same (tests/support/first_start). Only a
// reload in a world the twin can have is compared: no other mod or script
// holding the map, the hulls or the screen, a save folder that takes files,
// the player alive, of the first character and holding nothing; the frames
// compared are the player's idle ones.
#include <cstdio>

#include "host/entry_point.h"
#include "sim/entities.h"
#include "sim/sim.h"
#include "soak/soak.h"
#include "tests/support/first_start.h"

namespace soak {

namespace {

// Enough for the start-up, the build, the boards and the guests.
constexpr int kFramesCompared = 600;

int twinModule;  // its address stands in for the twin's module handle
void LoadTwinScript() { DllMain(&twinModule, kProcessAttach, nullptr); }

uint32_t startModel = 0;
int compared = 0;

bool TheTwinCanHaveThisWorld() {
    const sim::world::State& s = sim::world::Get();
    return first_start::TwinsForked() && NoTroubleOfOthers() && !SaveFolderBlocked() && !sim::PlayerDead() &&
           s.playerModel == startModel && s.controlsPressed.empty() && s.asyncKeysDown.empty();
}

}  // namespace

void ForkFirstStartTwins() {
    startModel = sim::world::Get().playerModel;
    first_start::ForkTwins(LoadTwinScript);
}

void ReloadTheGame(const sim::Vec3& at, int loadingScreenFrames) {
    if (!TheTwinCanHaveThisWorld()) {
        sim::ReloadGame(at, loadingScreenFrames);
        return;
    }
    ++compared;
    Note("the reload is played beside a first start");
    const std::string differences = first_start::ReloadBesideAFirstStart(at, loadingScreenFrames, kFramesCompared);
    if (!differences.empty()) Fail("after the reload the script did otherwise than at a first start:\n" + differences);
    // The frames the comparison played were checked against the first start;
    // the soak's own checks start again here.
    sim::MutableLog().Clear();
    ResumeChecks();
}

int ReloadsCompared() { return compared; }

}  // namespace soak
