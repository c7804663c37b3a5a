// The soak's reloads compared with a first start: a twin of the soak's
// process, forked before the script first ran, plays a first start in the
// world each reload leaves, and the script's calls and files over the
// frames after it must be the same (tests/support/first_start). Only a
// reload in a world the twin can have is compared: no other mod or script
// holding the map, the hulls or the screen, a save folder that takes files,
// the player alive and holding nothing; the frames
// compared are the player's idle ones.
#include <string>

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

int compared = 0;

// Empty when the twin can have the world the reload leaves; else why not.
const char* WhyNoTwin() {
    const sim::world::State& s = sim::world::Get();
    if (!first_start::TwinsForked()) return "no twin";
    if (!NoTroubleOfOthers()) return "another mod or script holds the map, the hulls or the screen";
    if (SaveFolderBlocked()) return "the save folder refuses files";
    if (sim::PlayerDead()) return "the player is dead";
    if (!s.controlsPressed.empty() || !s.asyncKeysDown.empty()) return "a key or control held";
    return "";
}

}  // namespace

void ForkFirstStartTwins() {
    first_start::ForkTwins(LoadTwinScript);
}

void ReloadTheGame(const sim::Vec3& at, int loadingScreenFrames) {
    const char* why = WhyNoTwin();
    if (why[0] != '\0') {
        Note(std::string("the reload is not played beside a first start: ") + why);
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
