// Each steady frame's straight-line floor: the game calls one recorded frame
// made, written out in order with constant arguments (nothing computed,
// nothing looked up, no branch) and compiled -O3. What the script spends
// beyond its floor is its own bookkeeping: the ratio of the two is the
// measure of a steady frame's cost.
//
// `./run bench` records a frame of each steady benchmark (--write-floors),
// which writes the floors' source into the build tree; the next build
// compiles it in (a configure writes an empty table until then).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "sim/call_log.h"

namespace bench {

struct FloorFrame {
    const char* name;      // the steady frame's
    uint64_t calls;        // game calls in the recorded frame
    uint64_t fingerprint;  // of the recorded calls' functions and argument counts
    void (*run)();         // the calls, on the script's fiber
};

extern const FloorFrame* const kFloorFrames;
extern const int kFloorFrameCount;
const FloorFrame* FindFloor(const char* name);

// Which functions a frame called, in order, with how many arguments each:
// a floor written from another sequence no longer stands for the frame.
uint64_t CallsFingerprint(const std::vector<sim::Call>& calls);

struct RecordedFrame {
    const char* name;
    std::vector<sim::Call> calls;
};
// The floors' C++ source for the recorded frames.
void WriteFloorSource(std::FILE* out, const std::vector<RecordedFrame>& frames);

}  // namespace bench
