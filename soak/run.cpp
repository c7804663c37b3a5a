// The run: the command line, a fresh game and working folder, the script
// loaded as the game loads it, the frame loop with its progress, the failure
// report, the dice and what the player sees.
//
// Index: state | the dice | what the player sees | frames | failure and the
//        end | start-up | main
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <thread>

#include "host/entry_point.h"
#include "sim/entities.h"
#include "sim/natives/random.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "soak/soak.h"

namespace soak {

RunCounts counts;

namespace {

// ---- state -------------------------------------------------------------------------------
uint32_t seed = 1;
int frameBudget = 20000;
int progressEvery = 0;
bool trace = false;   // --trace: every action printed as the player takes it
int watchFrom = -1;   // --watch N: from frame N on, what each frame showed and changed
size_t callsShown = 40;  // --calls N: the last frame's calls a failure prints
int frame = 0;
std::string folder;
std::chrono::steady_clock::time_point startedAt;
bool soundLastFrame = false;
sim::Vec3 placeSeen;  // where the player stood when the last frame's script ran

int scriptModule;  // its address stands in for the DLL's module handle

// The player's last actions, for the failure report.
constexpr size_t kTrailLength = 24;
std::deque<std::string> trail;

// Frames seen by the watchdog, which ends a run whose script stopped yielding
// (a frame that never returns cannot be reported from the frame loop).
std::atomic<int> framesDone{0};
constexpr int kWatchdogSeconds = 60;

// ---- the dice ------------------------------------------------------------------------------
// splitmix64: the same numbers on every platform and library.
uint64_t diceState = 0;
uint64_t NextRandom() {
    uint64_t z = (diceState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

uint32_t Roll(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(NextRandom() % n); }
int32_t RollBetween(int32_t low, int32_t high) {
    return low + static_cast<int32_t>(Roll(static_cast<uint32_t>(high - low + 1)));
}
float RollFloat(float low, float high) {
    const double unit = static_cast<double>(NextRandom() >> 11) / static_cast<double>(1ull << 53);
    return static_cast<float>(low + (high - low) * unit);
}
bool Chance(int percent) { return static_cast<int>(Roll(100)) < percent; }

// ---- what the player sees --------------------------------------------------------------------
namespace {

bool HasCostLine(const sim::ScreenFrame& f) {
    return f.texts.size() > 1 && f.texts.back().text.rfind("COST : ", 0) == 0;
}

}  // namespace

std::string MenuTitle() {
    const auto& texts = sim::LastFrame().texts;
    return texts.empty() ? std::string() : texts.front().text;
}
bool PurchaseMenuOpen() { return MenuTitle() == "BRINECREST" && HasCostLine(sim::LastFrame()); }
bool ManagementMenuOpen() { return MenuTitle() == "BRINECREST" && !HasCostLine(sim::LastFrame()); }
int32_t MenuRowCount() {
    const sim::ScreenFrame& f = sim::LastFrame();
    if (f.texts.empty()) return 0;
    return static_cast<int32_t>(f.texts.size()) - 1 - (HasCostLine(f) ? 1 : 0);
}
bool HelpShown(const std::string& text) {
    for (const std::string& help : sim::LastFrame().helpTexts)
        if (help == text) return true;
    return false;
}
bool MenuActedThisFrame() { return soundLastFrame; }
bool ScreenClear() { return sim::ScreenBlackness() == 0.0f && !sim::ScreenFadingOrFadedOut(); }
bool PlayerFrozen() { return sim::FindEntity(sim::PlayerPed())->frozen; }
bool PlayerAttached() {
    const sim::Entity* player = sim::FindEntity(sim::PlayerPed());
    return player->attachment.parent != 0 && sim::EntityExists(player->attachment.parent);
}
sim::Vec3 At(int32_t entity) { return sim::WorldPosition(entity); }
sim::Vec3 PlaceSeenByTheScript() { return placeSeen; }
std::string Where(const sim::Vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// ---- frames ------------------------------------------------------------------------------------
namespace {

[[noreturn]] void Finish();

void PrintProgress() {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    std::printf(
        "soak: seed %" PRIu32 " frame %d of %d (%.0f s): %d visits, %d purchases, %d modifications, %d sales, "
        "%d pilotings, %d jacuzzi stays, %d teleports, %d unsaved, %d missions, %d troubles, %d escapes, "
        "%d world checks, %d reloads compared with a first start\n",
        seed, frame, frameBudget, seconds, Counted(Played::Visit), Counted(Played::Purchase),
        Counted(Played::Modification), Counted(Played::Sale), Counted(Played::Piloting),
        Counted(Played::JacuzziStay), counts.teleports, counts.unsaved, counts.missions, counts.troubles,
        counts.escapes, counts.worldChecks, ReloadsCompared());
    std::fflush(stdout);
}

// One line a frame for a replay under --watch: the menu, the fade, and the
// calls that move the player or change what stands in the world.
void Watch() {
    static const char* const kShown[] = {"FreezeEntityPosition", "SetEntityCoordsNoOffset", "SetPedIntoVehicle",
                                         "DoScreenFadeOut",      "DoScreenFadeIn",          "PlaySoundFrontend",
                                         "AddBlipForCoord",      "RemoveBlip",              "RequestIpl",
                                         "RemoveIpl",            "StatSetInt",              "EndFeedPostTicker"};
    std::printf("  watch %d: menu \"%s\", black %.2f, %zu calls", frame, MenuTitle().c_str(),
                static_cast<double>(sim::ScreenBlackness()), sim::Log().Size());
    for (const sim::Call& call : sim::Log().All())
        for (const char* role : kShown)
            if (call.role == role) std::printf("; %s", call.Describe().c_str());
    std::printf("\n");
}

}  // namespace

int Frame() { return frame; }
int FrameBudget() { return frameBudget; }

void Step() {
    if (frame >= frameBudget) Finish();
    // The log keeps one frame: a million frames of calls would not fit, and
    // the failure report needs only the last.
    sim::MutableLog().Clear();
    GameMoments();
    BeforeFrame();
    placeSeen = sim::PlayerPosition();
    sim::RunFrame();
    ++frame;
    framesDone.store(frame, std::memory_order_relaxed);
    soundLastFrame = sim::Log().CountOf("PlaySoundFrontend") > 0;
    if (watchFrom >= 0 && frame >= watchFrom) Watch();
    CheckFrame();
    CoverFrame();
    SeeWhatIsAsked();
    if (progressEvery > 0 && frame % progressEvery == 0) PrintProgress();
}

void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Note(const std::string& action) {
    if (trace) std::printf("frame %d: %s\n", frame, action.c_str());
    trail.push_back("frame " + std::to_string(frame) + ": " + action);
    if (trail.size() > kTrailLength) trail.pop_front();
}

// ---- failure and the end ---------------------------------------------------------------------------
namespace {

void StopTheGame() {
    DllMain(&scriptModule, kProcessDetach, nullptr);
    sim::Reset();
}

[[noreturn]] void Finish() {
    PrintProgress();
    StopTheGame();
    if (!sim::Errors().empty()) {
        std::printf("soak: FAILED (seed %" PRIu32 ") on unload: %s\n", seed, sim::Errors().front().c_str());
        std::exit(1);
    }
    if (!PrintCoverage(frame)) {
        std::printf("soak: FAILED (seed %" PRIu32 "): the player did not reach every row of the table in %d frames\n",
                    seed, frame);
        std::exit(1);
    }
    const std::string command = "rm -rf '" + folder + "'";
    if (std::system(command.c_str()) != 0) std::printf("soak: could not remove %s\n", folder.c_str());
    std::printf("soak: seed %" PRIu32 ": %d frames clean\n", seed, frame);
    std::exit(0);
}

}  // namespace

void Fail(const std::string& what) {
    std::printf("\nsoak: FAILED at frame %d (seed %" PRIu32 "): %s\n", frame, seed, what.c_str());
    // The same budget: the player's leaning reads its pace from it, so a
    // shorter run would play another game.
    std::printf("  replay: brinecrest_soak --seed %" PRIu32 " --frames %d --watch %d\n", seed, frameBudget,
                std::max(0, frame - 300));
    std::printf("  the player's last actions:\n");
    for (const std::string& action : trail) std::printf("    %s\n", action.c_str());
    std::printf("  the script's calls in the last frame (of %zu):\n%s\n", sim::Log().Size(),
                sim::Log().Tail(callsShown).c_str());
    std::printf("  the save file and settings are left in %s\n", folder.c_str());
    PrintProgress();
    std::fflush(stdout);
    StopTheGame();
    std::exit(1);
}

// ---- start-up ----------------------------------------------------------------------------------------
namespace {

void Watchdog() {
    int seen = -1;
    int stillFor = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int now = framesDone.load(std::memory_order_relaxed);
        stillFor = now == seen ? stillFor + 1 : 0;
        seen = now;
        if (stillFor < kWatchdogSeconds) continue;
        std::printf("\nsoak: FAILED at frame %d (seed %" PRIu32 "): the frame has not ended for %d s: the script "
                    "runs without yielding\n  replay: brinecrest_soak --seed %" PRIu32 " --frames %d --watch %d\n",
                    now + 1, seed, kWatchdogSeconds, seed, frameBudget, std::max(0, now - 299));
        std::fflush(stdout);
        std::_Exit(1);
    }
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The price setting the player left in the settings file, if any.
void WriteSettings() {
    static const char* const kSettings[] = {
        nullptr, "10", "50", "100", "100", "100", "250", "1000", "0",
    };
    const char* setting = kSettings[Roll(sizeof kSettings / sizeof kSettings[0])];
    if (setting == nullptr) return;
    WriteText("Brinecrest/Brinecrest.ini", std::string("[General]\npricemult=") + setting + "\n");
    Note(std::string("the settings ask for pricemult=") + setting);
}

bool ParseArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            frameBudget = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--progress") == 0 && hasValue) {
            progressEvery = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--trace") == 0) {
            trace = true;
        } else if (std::strcmp(argv[i], "--watch") == 0 && hasValue) {
            watchFrom = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--calls") == 0 && hasValue) {
            callsShown = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: brinecrest_soak [--seed N] [--frames M] [--progress K] [--trace] [--watch F] [--calls C]\n");
            return false;
        }
    }
    return frameBudget >= 0;
}

}  // namespace

}  // namespace soak

// ---- main ------------------------------------------------------------------------------------------------
int main(int argc, char** argv) {
    using namespace soak;
    if (!ParseArguments(argc, argv)) return 2;
    diceState = seed;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    char pattern[] = "/tmp/brinecrest-soak-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr || chdir(made) != 0) {
        std::perror("soak: working folder");
        return 2;
    }
    folder = made;
    mkdir("Brinecrest", 0755);

    sim::Reset();
    sim::random::Reset(static_cast<uint32_t>(NextRandom()));
    WriteSettings();
    StartChecks();
    StartPlayer();
    ForkFirstStartTwins();

    std::thread(Watchdog).detach();
    startedAt = std::chrono::steady_clock::now();
    std::printf("soak: seed %" PRIu32 ", %d frames\n", seed, frameBudget);
    if (DllMain(&scriptModule, kProcessAttach, nullptr) != 1) Fail("DllMain(attach) did not answer 1");
    for (;;) PlayerTurn();
}
