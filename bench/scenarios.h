// The benchmarks' worlds: the script brought to each state that is measured,
// shared by the wall-clock benchmarks and the instruction counts.
//
// Two kinds: a steady frame (the same frame again and again: the menus, the
// owned branch, piloting; each compared with the straight-line floor of its
// own calls) and an operation (a save or a load of the record, one frame
// each; a spawn, a relocation, the start of piloting, from start to end over
// the frames they take, in a fresh world each time).
#pragma once

#include <cstdint>

namespace bench {

// What the player does before each frame.
using PlayerStep = void (*)();
void StandStill();

// A frame that repeats: the script registered and run `warmUpFrames` frames,
// after which `ready` must hold; `player` moves before each frame.
struct SteadyFrame {
    const char* name;
    void (*script)();
    int warmUpFrames;
    bool (*ready)();
    PlayerStep player;
};

// An operation over frames: `setUp` (on the script, may wait frames) brings
// the world to its start, `run` is measured until it returns. An operation
// of one repeated frame (the save, the load) has a steady script instead.
struct Operation {
    const char* name;
    void (*setUp)();
    void (*run)();
    SteadyFrame frame;  // used when setUp is null
};

extern const SteadyFrame kSteadyFrames[];
extern const int kSteadyFrameCount;
extern const Operation kOperations[];
extern const int kOperationCount;

// The stand-in for the DLL's module handle.
void* Module();

// A fresh game with the steady frame's script registered and warmed up, the
// call log emptied; false when the warm-up did not reach its state.
bool StartSteadyFrame(const SteadyFrame& frame);
// A fresh game and script brought to the operation's start: the next frame
// starts it; false when the set-up never got there.
bool StartOperation(const Operation& operation);
bool OperationDone();
// Runs frames of whatever script is registered until the operation is done
// (or a limit of frames passes), the log emptied after each; the frames run
// and the game calls made.
struct FramesRun {
    int frames = 0;
    uint64_t gameCalls = 0;
};
FramesRun RunOperationFrames();
// One frame with the player's step first; the game calls it made (the log
// emptied after).
uint64_t RunSteadyFrame(const SteadyFrame& frame);

}  // namespace bench
