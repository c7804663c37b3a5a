// Benchmarks of one steady frame of the script in the simulated game, with
// the script's own share told apart from the sim's. Run by `./run bench`.
//
// How a frame is split: the frame is run as the player would see it (the
// script on its fiber, the sim answering every game call and logging it).
// Then exactly the game calls of one such frame are played back by a stand-in
// script that does nothing else, so its frame costs what the sim spends on
// the calls, the log and the hand-off. The difference is the script's own
// time. Heap allocations are counted in this binary (operator new replaced)
// and split the same way.
//
// Index: allocation counting | measuring a steady frame | the shop's menu
//        frames | the owned branch near the yacht | piloting
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "host/host_library.h"
#include "data/anchorages.h"
#include "host/script_main.h"
#include "ownership/name_boards.h"
#include "ownership/piloting.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "purchase/flag_and_name.h"
#include "purchase/preview.h"
#include "purchase/purchase_menu.h"
#include "sim/entities.h"
#include "sim/native_table.h"
#include "sim/render.h"
#include "sim/sim.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

// ---- allocation counting ------------------------------------------------------------
// Counts every allocation of the process, the script fiber's included.

namespace {
std::atomic<uint64_t> heapAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// ---- measuring a steady frame ---------------------------------------------------------

int benchModule;  // its address stands in for the DLL's module handle

// One game call as the script made it, ready to be made again: text and
// out-parameter arguments are pointed at storage of our own.
struct RecordedCall {
    uint64_t hash;
    std::vector<uint64_t> slots;
    std::vector<std::string> texts;  // per slot; used where the kind is 's'
    std::vector<bool> isNull;
    std::string kinds;
    // Piloting makes its calm water anew every frame: the area removed is the
    // one the frame before made, not the one of the recorded frame.
    bool removesCalmWater = false;
    bool makesCalmWater = false;
};
std::vector<RecordedCall> recordedFrame;
uint64_t scratch[16];  // out-parameters of the replayed calls land here

void Record(const std::vector<sim::Call>& calls) {
    recordedFrame.clear();
    for (const sim::Call& call : calls) {
        RecordedCall r;
        r.hash = call.hash;
        r.slots = call.raw;
        r.kinds = sim::FindNative(call.hash)->kinds;
        r.removesCalmWater = call.role == "RemoveWaterCalmingQuad";
        r.makesCalmWater = call.role == "AddWaterCalmingQuad";
        for (const sim::Value& v : call.args) {
            r.texts.push_back(v.text);
            r.isNull.push_back(v.isNull);
        }
        recordedFrame.push_back(std::move(r));
    }
}

void ReplayScript() {
    int32_t liveCalmWater = calmQuad;  // the area the real script left
    for (;;) {
        for (const RecordedCall& call : recordedFrame) {
            nativeInit(call.hash);
            for (size_t i = 0; i < call.slots.size(); ++i) {
                uint64_t slot = call.slots[i];
                if (call.kinds[i] == 's') slot = call.isNull[i] ? 0 : reinterpret_cast<uintptr_t>(call.texts[i].c_str());
                if (call.kinds[i] == 'p') slot = call.isNull[i] ? 0 : reinterpret_cast<uintptr_t>(&scratch[i % 16]);
                if (call.removesCalmWater) slot = static_cast<uint32_t>(liveCalmWater);
                nativePush64(slot);
            }
            const uint64_t* result = nativeCall();
            if (call.makesCalmWater) std::memcpy(&liveCalmWater, result, sizeof liveCalmWater);
        }
        scriptWait(0);
    }
}

void StartScript(void (*entry)(), int warmUpFrames) {
    sim::Reset();
    scriptRegister(&benchModule, entry);
    sim::RunFrames(warmUpFrames);
    sim::MutableLog().Clear();
}

struct FrameCost {
    double cpuMicroseconds = 0;  // both threads, waits excluded
    double allocations = 0;
};

double ProcessCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// What the player does before each measured frame (nothing by default);
// done alike in both halves, so its cost falls to the sim's share.
using PlayerStep = void (*)();
void StandStill() {}

// Runs `frames` frames of whatever script is registered; the log is
// emptied after each (the sim's cost, paid in both halves alike).
FrameCost RunMeasuredFrames(int frames, PlayerStep player) {
    const uint64_t allocationsBefore = heapAllocations.load();
    const double start = ProcessCpuMicroseconds();
    for (int i = 0; i < frames; ++i) {
        player();
        sim::RunFrame();
        sim::MutableLog().Clear();
    }
    FrameCost cost;
    cost.cpuMicroseconds = (ProcessCpuMicroseconds() - start) / frames;
    cost.allocations = static_cast<double>(heapAllocations.load() - allocationsBefore) / frames;
    return cost;
}

// The benchmark's own timing is the whole frame, hand-off waits included.
// The counters split the processor time of a frame: rounds of the real
// script, then rounds of its replay in the same world (the replayed calls
// name the world's own entities and movies), the cheapest of each kept, so a
// busy machine blurs the split as little as it can. `ready` says whether the
// warm-up reached the state to measure.
void MeasureSteadyFrame(benchmark::State& state, void (*script)(), int warmUpFrames, bool (*ready)() = nullptr,
                        PlayerStep player = StandStill) {
    StartScript(script, warmUpFrames);
    if (ready != nullptr && !ready()) {
        state.SkipWithError("the warm-up did not reach the state to measure");
        return;
    }
    player();
    sim::RunFrame();
    const double gameCalls = static_cast<double>(sim::Log().Size());
    Record(sim::Log().All());
    sim::MutableLog().Clear();
    for (auto _ : state) {
        player();
        sim::RunFrame();
        sim::MutableLog().Clear();
    }

    constexpr int kRounds = 5;
    constexpr int kFramesPerRound = 1000;
    FrameCost whole{1e300, 0}, simOnly{1e300, 0};
    for (int round = 0; round < kRounds; ++round) {
        const FrameCost a = RunMeasuredFrames(kFramesPerRound, player);
        if (a.cpuMicroseconds < whole.cpuMicroseconds) whole = a;
    }
    scriptUnregister(&benchModule);
    scriptRegister(&benchModule, ReplayScript);
    for (int round = 0; round < kRounds; ++round) {
        const FrameCost b = RunMeasuredFrames(kFramesPerRound, player);
        if (b.cpuMicroseconds < simOnly.cpuMicroseconds) simOnly = b;
    }
    const bool clean = sim::Errors().empty();
    scriptUnregister(&benchModule);
    sim::Reset();
    if (!clean) state.SkipWithError("the game objected to a call during the measurement");

    state.counters["game_calls"] = gameCalls;
    state.counters["cpu_us"] = whole.cpuMicroseconds;
    state.counters["sim_cpu_us"] = simOnly.cpuMicroseconds;
    state.counters["script_cpu_us"] = whole.cpuMicroseconds - simOnly.cpuMicroseconds;
    state.counters["allocs"] = whole.allocations;
    state.counters["script_allocs"] = whole.allocations - simOnly.allocations;
}

// ---- the shop's menu frames ------------------------------------------------------------
// The shop's menus open at the showroom, the yacht built and its three name
// boards drawn (both menus keep them). Nothing pressed: every frame draws the
// menu, updates the boards and polls. The country menu is the largest: its
// title and 46 rows in two columns.

// The world was made anew for this run: forget any handles of an earlier one.
void ForgetTheLastWorld() {
    yachtEntities = YachtEntities{};
    yachtSpawned = false;
    calmQuad = -1;
    teardownRequested = false;
    nameBoardState = 0;
    portBoard = starboardBoard = sternBoard = 0;
    portRenderId = starboardRenderId = sternRenderId = -1;
    nameMovie = sternNameMovie = 0;
    yachtRecord = YachtRecord{};
}

void PurchaseMenuScript() {
    ForgetTheLastWorld();
    PreparePreview();
    PurchaseMenu();
}

void CountryMenuScript() {
    ForgetTheLastWorld();
    PreparePreview();
    CountryMenu();
}

bool BoardsDrawn() { return nameBoardState == 3 && sim::DrawsLastFrame().size() == 3; }

void BM_PurchaseMenuFrame(benchmark::State& state) {
    MeasureSteadyFrame(state, PurchaseMenuScript, 600, BoardsDrawn);
}
BENCHMARK(BM_PurchaseMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_CountryMenuFrame47Lines(benchmark::State& state) {
    MeasureSteadyFrame(state, CountryMenuScript, 600, BoardsDrawn);
}
BENCHMARK(BM_CountryMenuFrame47Lines)->Unit(benchmark::kMicrosecond);

// ---- the owned branch near the yacht ---------------------------------------------------
// One steady pass of the owned branch with the player 30 m from an AQUARIUS
// and the three name boards drawn. The yacht's build takes the warm-up; the
// measured frames only stream (nothing to do) and draw the boards.

void OwnedScript() {
    ForgetTheLastWorld();
    yachtRecord.owned = 1;
    yachtRecord.model = 2;
    yachtRecord.chopper1 = static_cast<int32_t>(0x9D0450CAu);
    ApplyAnchorage(yachtRecord.anchorage);
    sim::SetPlayerPosition(sim::Vec3{anchorPosition.x + 30.0f, anchorPosition.y, anchorPosition.z});
    for (;;) {
        MainLoopPass();
        scriptWait(0);
    }
}

void BM_OwnedFrameNearTheYacht(benchmark::State& state) {
    MeasureSteadyFrame(state, OwnedScript, 600, BoardsDrawn);
}
BENCHMARK(BM_OwnedFrameNearTheYacht)->Unit(benchmark::kMicrosecond);

// ---- piloting ------------------------------------------------------------------------------
// One steady frame at the helm: the AQUARIUS rebuilt on its boat, the boards
// drawn, the player driving round a wide circle far out at sea, so every
// frame moves the calm water with the yacht, locks the exit and looks at all
// 36 docks, none of them near. The moored build, the start of piloting and
// the pilot build take the warm-up.

void PilotingScript() {
    ForgetTheLastWorld();
    pilotVehicle = 0;
    pilotPed = 0;
    for (Blip& blip : dockBlips) blip = 0;
    piloting = dockingActive = pilotRequested = false;
    yachtBlipShown = false;
    yachtRecord.owned = 1;
    yachtRecord.model = 2;
    yachtRecord.chopper1 = static_cast<int32_t>(0x9D0450CAu);
    ApplyAnchorage(yachtRecord.anchorage);
    sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z + 10.0f});
    bool helmAsked = false;
    for (;;) {
        // What "Pilot yacht" asks for, once the moored yacht stands with its boards.
        if (!helmAsked && yachtSpawned && nameBoardState == 3) {
            pilotRequested = true;
            helmAsked = true;
        }
        MainLoopPass();
        scriptWait(0);
    }
}

// West of Vespucci Beach, over a kilometre from the nearest dock.
constexpr float kCircleX = -3500.0f;
constexpr float kCircleY = -1500.0f;
constexpr float kCircleRadius = 150.0f;
double circleAngle = 0.0;

void DriveInCircles() {
    if (!dockingActive || sim::PlayerVehicle() == 0) return;
    circleAngle += 0.01;
    const float x = kCircleX + kCircleRadius * static_cast<float>(std::cos(circleAngle));
    const float y = kCircleY + kCircleRadius * static_cast<float>(std::sin(circleAngle));
    // The heading along the circle, anticlockwise (the game's 0 is north).
    const float heading = static_cast<float>(std::fmod(circleAngle * 180.0 / 3.14159265358979323846, 360.0));
    sim::DrivePlayerVehicle(sim::Vec3{x, y, 0.0f}, heading);
}

bool AtTheHelmWithTheBoards() {
    return dockingActive && sim::PlayerVehicle() == pilotVehicle && nameBoardState == 3 &&
           sim::DrawsLastFrame().size() == 3;
}

void BM_PilotingFrame(benchmark::State& state) {
    MeasureSteadyFrame(state, PilotingScript, 1500, AtTheHelmWithTheBoards, DriveInCircles);
}
BENCHMARK(BM_PilotingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
