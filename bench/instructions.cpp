// The instruction counts: each steady frame against its floor, each
// operation whole, with their game calls and allocations, run under
// callgrind by `./run bench`; and the recording that writes the floors.
//
// Index: recording the floors | counting a steady frame | counting an
//        operation | the table
#include "bench/instructions.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/counting.h"
#include "bench/floors.h"
#include "bench/scenarios.h"
#include "host/host_library.h"
#include "sim/sim.h"

namespace bench {

namespace {

// Measures the script's own instructions, game calls and allocations in the simulated game, and
// records the frames that floors are written from. For a steady frame the order matters:
// RecordFrame starts its world and leaves it running, CountFrames counts the script there, and
// CountFloor then swaps the floor in for the script. The sim, the registered script and
// runningFloor are shared by these steps, so one scenario is measured at a time. StartSteadyFrame
// and StartOperation reset the sim before the next.
constexpr int kCountedFrames = 50;
// The most a steady frame may cost over the calls it makes.
constexpr double kFloorRatioBound = 2.0;

bool Clean(const char* name, const char* what) {
    if (sim::Errors().empty()) return true;
    std::fprintf(stderr, "%s: the game objected to a call %s: %s\n", name, what, sim::Errors().front().c_str());
    return false;
}

// ---- recording the floors ---------------------------------------------------------------

bool RecordFrame(const SteadyFrame& frame, std::vector<sim::Call>& calls) {
    if (!StartSteadyFrame(frame)) {
        std::fprintf(stderr, "%s: the warm-up did not reach the state to measure\n", frame.name);
        return false;
    }
    // RunSteadyFrame would clear the log and return only its size, so its steps are repeated here
    // with the calls taken before the clear. The warm-up's calls are already gone, which leaves
    // this one frame's.
    frame.player();
    sim::RunFrame();
    calls = sim::Log().All();
    sim::MutableLog().Clear();
    return Clean(frame.name, "in the recorded frame");
}

// ---- counting a steady frame --------------------------------------------------------------

struct Count {
    // CountFrames stores averages per frame, CountOperation the totals of a run that has a set-up.
    // An instruction count of 0 means the dump gave no usable figure.
    double instructions = 0;
    double gameCalls = 0;
    double allocations = 0;
    int frames = 0;
};

Count CountFrames(const SteadyFrame& frame, int frames) {
    Count count;
    // The counter runs on for the whole process, so only the difference belongs to this count.
    const uint64_t allocationsBefore = ScriptAllocations();
    OpenCount();
    uint64_t calls = 0;
    for (int i = 0; i < frames; ++i) calls += RunSteadyFrame(frame);
    // CloseCount gives the sum over all frames: 150000 over 50 frames is 3000 each. Its failure
    // value 0 stays 0 after the division, so callers can still test for it.
    count.instructions = static_cast<double>(CloseCount()) / frames;
    count.gameCalls = static_cast<double>(calls) / frames;
    count.allocations = static_cast<double>(ScriptAllocations() - allocationsBefore) / frames;
    count.frames = frames;
    return count;
}

// A registered script takes no arguments, so FloorScript finds its floor here. It has to be set
// before the first frame that runs FloorScript.
const FloorFrame* runningFloor = nullptr;

void FloorScript() {
    for (;;) {
        runningFloor->run();
        // Ends the frame, so each frame holds one pass of the floor. It also puts a boundary
        // function in the dump, without which CloseCount would return 0.
        scriptWait(0);
    }
}

// The floor runs in the frame's own world: the script is swapped for it
// there, so every call finds what the recorded one found.
bool CountFloor(const SteadyFrame& frame, const FloorFrame& floor, Count& count) {
    runningFloor = &floor;
    scriptUnregister(Module());
    scriptRegister(Module(), FloorScript);
    RunSteadyFrame(frame);  // the floor's fiber starts: not yet a steady frame
    count = CountFrames(frame, kCountedFrames);
    return Clean(frame.name, "in its floor");
}

// ---- counting an operation ------------------------------------------------------------------

bool CountOperation(const Operation& operation, Count& count) {
    // No set-up marks an operation that is really a repeated frame, such as a save: it is warmed
    // up and averaged like a steady frame.
    if (operation.setUp == nullptr) {
        if (!StartSteadyFrame(operation.frame)) {
            std::fprintf(stderr, "%s: the warm-up did not reach the state to measure\n", operation.name);
            return false;
        }
        count = CountFrames(operation.frame, kCountedFrames);
        if (count.instructions == 0) {
            std::fprintf(stderr, "%s: the callgrind dump could not be read\n", operation.name);
            return false;
        }
        return Clean(operation.name, "during the count");
    }
    if (!StartOperation(operation)) {
        std::fprintf(stderr, "%s: the set-up did not reach the operation's start\n", operation.name);
        return false;
    }
    // StartOperation has returned with the script waiting after its set-up, so the set-up's
    // allocations and instructions stay out of the figures.
    const uint64_t allocationsBefore = ScriptAllocations();
    OpenCount();
    const FramesRun run = RunOperationFrames();
    count.instructions = static_cast<double>(CloseCount());
    if (count.instructions == 0) {
        std::fprintf(stderr, "%s: the callgrind dump could not be read\n", operation.name);
        return false;
    }
    count.gameCalls = static_cast<double>(run.gameCalls);
    count.allocations = static_cast<double>(ScriptAllocations() - allocationsBefore);
    count.frames = run.frames;
    // RunOperationFrames also stops once the sim passes frame 100000, so its return alone does not
    // show that the operation finished.
    if (!OperationDone()) {
        std::fprintf(stderr, "%s: the operation did not end\n", operation.name);
        return false;
    }
    return Clean(operation.name, "during the count");
}

}  // namespace

int WriteFloors(const char* path) {
    std::vector<RecordedFrame> frames;
    for (int i = 0; i < kSteadyFrameCount; ++i) {
        frames.push_back({kSteadyFrames[i].name, {}});
        // The calls are filled in place in the entry just added. A failure returns before any file
        // is opened, so the floors already at the path stay as they were.
        if (!RecordFrame(kSteadyFrames[i], frames.back().calls)) return 1;
    }
    sim::Reset();
    // Written beside and moved over only when it differs: an unchanged floor
    // is not built again.
    const std::string fresh = std::string(path) + ".new";
    FILE* out = std::fopen(fresh.c_str(), "w");
    if (out == nullptr) {
        std::perror(fresh.c_str());
        return 1;
    }
    WriteFloorSource(out, frames);
    // Closing flushes the buffered text, which the comparison below reads back from disk.
    std::fclose(out);
    std::string before, after;
    for (auto [file, text] : {std::pair{path, &before}, std::pair{fresh.c_str(), &after}}) {
        // A file that cannot be opened leaves its text empty. On the first run there are no old
        // floors, so the texts differ and the new file is moved into place.
        if (FILE* in = std::fopen(file, "r")) {
            char buffer[4096];
            size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text->append(buffer, n);
            std::fclose(in);
        }
    }
    if (before == after) return std::remove(fresh.c_str()) == 0 ? 0 : 1;
    return std::rename(fresh.c_str(), path) == 0 ? 0 : 1;
}

// ---- the table ----------------------------------------------------------------------------

int CountInstructions(const char* callgrindOutput, const char* only) {
    if (!UnderCallgrind()) {
        std::fprintf(stderr, "brinecrest_bench --instructions counts under callgrind: valgrind --tool=callgrind "
                             "--collect-atstart=no --callgrind-out-file=BASE brinecrest_bench --instructions BASE\n");
        return 1;
    }
    // Needed before the first count closes: CloseCount builds each dump's path from this base and
    // a running number.
    SetCallgrindOutput(callgrindOutput);
    bool ok = true;
    std::printf("The script's own instructions (the sim's left out), game calls and heap allocations\n\n");
    std::printf("%-26s %12s %12s %7s %11s %7s\n", "steady frame", "instructions", "floor", "ratio", "game calls",
                "allocs");
    for (int i = 0; i < kSteadyFrameCount; ++i) {
        const SteadyFrame& frame = kSteadyFrames[i];
        // An empty filter is found in every name, so it keeps all the rows.
        if (std::strstr(frame.name, only) == nullptr) continue;
        std::vector<sim::Call> recorded;
        if (!RecordFrame(frame, recorded)) {
            ok = false;
            continue;
        }
        const FloorFrame* floor = FindFloor(frame.name);
        // A floor recorded from another call sequence would make the ratio meaningless, so the row
        // fails rather than being printed.
        if (floor == nullptr || floor->fingerprint != CallsFingerprint(recorded)) {
            std::fprintf(stderr, "%s: its floor is %s: brinecrest_bench --write-floors, then build again\n",
                         frame.name, floor == nullptr ? "missing" : "from other calls");
            ok = false;
            continue;
        }
        // Has to come before CountFloor, which unregisters the script being counted here.
        const Count own = CountFrames(frame, kCountedFrames);
        Count base;
        if (!Clean(frame.name, "during the count") || !CountFloor(frame, *floor, base)) {
            ok = false;
            continue;
        }
        // Also keeps the division below from having a zero divisor.
        if (own.instructions == 0 || base.instructions == 0) {
            std::fprintf(stderr, "%s: the callgrind dump could not be read\n", frame.name);
            ok = false;
            continue;
        }
        const double ratio = own.instructions / base.instructions;
        // Both conditions must hold: 3000 instructions over a floor of 2000 is 1.5 and passes,
        // 4200 is 2.1 and does not. A single allocation in the 50 frames averages 0.02, which
        // prints as 0.0 but is still over the bound.
        const bool within = ratio <= kFloorRatioBound && own.allocations == 0;
        std::printf("%-26s %12.0f %12.0f %6.2fx %11.1f %7.1f%s\n", frame.name, own.instructions, base.instructions,
                    ratio, own.gameCalls, own.allocations, within ? "" : "  <- over the bound");
        ok = ok && within;
    }
    std::printf("\n%-26s %12s %7s %11s %7s\n", "operation", "instructions", "frames", "game calls", "allocs");
    for (int i = 0; i < kOperationCount; ++i) {
        const Operation& operation = kOperations[i];
        if (std::strstr(operation.name, only) == nullptr) continue;
        Count count;
        // Operations have no floor and no bound, so they fail the run only when their count does
        // not complete. The remaining ones are still measured.
        if (!CountOperation(operation, count)) {
            ok = false;
            continue;
        }
        // A repeated frame's figures are each frame's; an operation's its whole run.
        std::printf("%-26s %12.0f %7s %11.1f %7.1f\n", operation.name, count.instructions,
                    operation.setUp == nullptr ? "1" : std::to_string(count.frames).c_str(), count.gameCalls,
                    count.allocations);
    }
    sim::Reset();
    std::printf("\nA steady frame may cost at most %.1fx its floor (the same calls, constant arguments, -O3) and "
                "allocate nothing.\n",
                kFloorRatioBound);
    if (!ok) std::printf("FAILED: a steady frame is over its bound or a count did not run\n");
    return ok ? 0 : 1;
}

}  // namespace bench
