// The benchmarks of the script's frames in the simulated game. Run by
// `./run bench`, which first counts instructions under callgrind
// (--instructions, see instructions.h) and then times the same frames on the
// wall clock here.
//
// The wall clock times whole frames as the player would see them (the
// script on its fiber, the sim answering every game call and logging it):
// the script's own share is the instruction count's business, a clock
// cannot tell sub-microsecond intervals apart. Heap allocations are counted
// in this binary (the C library's allocator stood in for), the script's own
// apart.
//
// Index: measuring a steady frame | measuring an operation | main
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/counting.h"
#include "bench/instructions.h"
#include "bench/scenarios.h"
#include "host/host_library.h"
#include "sim/sim.h"

namespace {

struct FrameCost {
    double frameUs = 0;
    double gameCalls = 0;
    double allocations = 0;
    double scriptAllocations = 0;
};

double NowUs() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(benchmark::State& state, const FrameCost& cost, double per) {
    state.counters["game_calls"] = cost.gameCalls / per;
    state.counters["frame_us"] = cost.frameUs / per;
    state.counters["allocs"] = cost.allocations / per;
    state.counters["script_allocs"] = cost.scriptAllocations / per;
}

// ---- measuring a steady frame ---------------------------------------------------------
// The benchmark's own timing is the whole frame. The counters come from
// rounds of frames, the cheapest round kept, so a busy machine blurs them as
// little as it can.

void MeasureSteadyFrame(benchmark::State& state, const bench::SteadyFrame& frame, int framesPerRound) {
    if (!bench::StartSteadyFrame(frame)) {
        state.SkipWithError("the warm-up did not reach the state to measure");
        return;
    }
    for (auto _ : state) bench::RunSteadyFrame(frame);
    constexpr int kRounds = 5;
    FrameCost best;
    for (int round = 0; round < kRounds; ++round) {
        FrameCost cost;
        const uint64_t allocationsBefore = bench::AllAllocations();
        const uint64_t scriptAllocationsBefore = bench::ScriptAllocations();
        for (int i = 0; i < framesPerRound; ++i) {
            const double start = NowUs();
            cost.gameCalls += static_cast<double>(bench::RunSteadyFrame(frame));
            cost.frameUs += NowUs() - start;
        }
        cost.allocations = static_cast<double>(bench::AllAllocations() - allocationsBefore);
        cost.scriptAllocations = static_cast<double>(bench::ScriptAllocations() - scriptAllocationsBefore);
        if (round == 0 || cost.frameUs < best.frameUs) best = cost;
    }
    const bool clean = sim::Errors().empty();
    scriptUnregister(bench::Module());
    sim::Reset();
    if (!clean) state.SkipWithError("the game objected to a call during the measurement");
    Report(state, best, framesPerRound);
}

// ---- measuring an operation -----------------------------------------------------------
// Each iteration starts a fresh world and script: the set-up (not timed)
// brings the world to where the operation starts, then the operation's
// frames are timed until it returns. The counters are those of the cheapest
// run, for the whole operation; `frames` is how many frames it spans.

void MeasureOperation(benchmark::State& state, const bench::Operation& operation) {
    if (operation.setUp == nullptr) {
        // A save takes the disk's flush each frame: fewer frames a round.
        MeasureSteadyFrame(state, operation.frame, 100);
        return;
    }
    FrameCost best;
    int bestFrames = 0;
    bool measured = false;
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = bench::StartOperation(operation);
        if (!ready) {
            state.SkipWithError("the set-up did not reach the operation's start");
            break;
        }
        const uint64_t allocationsBefore = bench::AllAllocations();
        const uint64_t scriptAllocationsBefore = bench::ScriptAllocations();
        state.ResumeTiming();
        const double start = NowUs();
        const bench::FramesRun run = bench::RunOperationFrames();
        FrameCost cost;
        cost.frameUs = NowUs() - start;
        state.PauseTiming();
        cost.gameCalls = static_cast<double>(run.gameCalls);
        cost.allocations = static_cast<double>(bench::AllAllocations() - allocationsBefore);
        cost.scriptAllocations = static_cast<double>(bench::ScriptAllocations() - scriptAllocationsBefore);
        const bool clean = sim::Errors().empty() && bench::OperationDone();
        scriptUnregister(bench::Module());
        state.ResumeTiming();
        if (!clean) {
            state.SkipWithError("the operation did not end cleanly");
            break;
        }
        if (!measured || cost.frameUs < best.frameUs) {
            best = cost;
            bestFrames = run.frames;
        }
        measured = true;
    }
    sim::Reset();
    if (!measured) return;
    Report(state, best, 1.0);
    state.counters["frames"] = bestFrames;
}

void RegisterBenchmarks() {
    for (int i = 0; i < bench::kSteadyFrameCount; ++i) {
        const bench::SteadyFrame* frame = &bench::kSteadyFrames[i];
        benchmark::RegisterBenchmark((std::string("BM_") + frame->name).c_str(),
                                     [frame](benchmark::State& state) { MeasureSteadyFrame(state, *frame, 1000); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (int i = 0; i < bench::kOperationCount; ++i) {
        const bench::Operation* operation = &bench::kOperations[i];
        auto* registered = benchmark::RegisterBenchmark(
            (std::string("BM_") + operation->name).c_str(),
            [operation](benchmark::State& state) { MeasureOperation(state, *operation); });
        registered->Unit(benchmark::kMicrosecond);
        if (operation->setUp != nullptr) registered->Iterations(10);
    }
}

}  // namespace

// ---- main --------------------------------------------------------------------------------
// The script reads and writes its files relative to the current folder: the
// benchmarks run in a fresh one, removed at the end. The paths given to
// --write-floors and --instructions are taken before it is entered.
//   brinecrest_bench [benchmark options]     the wall-clock benchmarks
//   brinecrest_bench --write-floors FILE     the steady frames' floors' source
//   brinecrest_bench --instructions BASE [NAME]  the counts, under callgrind
//                                            with --callgrind-out-file=BASE;
//                                            NAME: only the benchmarks whose
//                                            name holds it
int main(int argc, char** argv) {
    std::string mode, path, only;
    if (argc >= 3 && (std::strcmp(argv[1], "--write-floors") == 0 || std::strcmp(argv[1], "--instructions") == 0)) {
        mode = argv[1];
        path = std::filesystem::absolute(argv[2]).string();
        if (argc >= 4) only = argv[3];
    }
    std::string folder = (std::filesystem::temp_directory_path() / "brinecrest-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) {
        std::perror("brinecrest_bench: a working folder");
        return 1;
    }
    int result = 0;
    if (mode == "--write-floors") {
        result = bench::WriteFloors(path.c_str());
    } else if (mode == "--instructions") {
        result = bench::CountInstructions(path.c_str(), only.c_str());
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        RegisterBenchmarks();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
