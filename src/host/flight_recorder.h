// The flight recorder: the script's last kRecorderSteps steps (a subsystem's
// state changed, a wait began or ended, a fade was asked for, a save, a menu
// opened or closed, a prompt answered, a start of the script), each with the
// script's own frame count, in a fixed ring. Recording a step is a copy of a
// few words: nothing is formatted, allocated or asked of the game until the
// log writes the steps out (persistence/event_log), after a give-up or a
// failure the player is told of. Owns the ring and scriptFrame; neither is
// reset when the game reloads, so the steps that led to a reload stay.
#pragma once

#include <cstdint>

constexpr int32_t kRecorderSteps = 200;

// One step. `what` is a printf format with at most two %d (and, when `name`
// is set, one %s before them); it and `name` point to texts that live as
// long as the DLL (literals, constant tables).
struct RecorderStep {
    uint32_t frame;     // scriptFrame when it was recorded
    const char* what;
    const char* name;   // null: what takes the numbers alone
    int32_t a;
    int32_t b;
};

// Frames the script has waited since the DLL was loaded (each scriptWait).
extern uint32_t scriptFrame;

void RecordStep(const char* what, int32_t a = 0, int32_t b = 0);
void RecordNamedStep(const char* what, const char* name, int32_t a = 0, int32_t b = 0);

// Steps recorded since the DLL was loaded; the ring holds the last
// kRecorderSteps of them.
uint32_t RecordedStepTotal();
// Step number `n` (0 = the first ever), while the ring still holds it.
const RecorderStep& RecordedStep(uint32_t n);
