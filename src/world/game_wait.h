// The one wait for the game. Every loop that waits for the game to deliver
// (a model, the hull, a section's removal, a fade, a camera, an animation
// dictionary, the name movie) waits through here: frame by frame until the
// game answers, or until a bound in game time passes. A bound that passes is
// told to the player once (until a wait of that kind succeeds again) and
// written to the log; the caller then gives up what it was doing and leaves
// the world whole. Owns waitTold and the pauses before a retry.
#pragma once

#include <cstdint>

#include "host/game_calls.h"
#include "host/next_frame.h"

// What a wait waits for; each has its bound, its log cause and its
// notification in the table of game_wait.cpp.
enum class WaitFor : int32_t { Model, Hull, HullRemoval, Fade, Camera, AnimDict, NameMovie, Count };

// Start false for each: the player has been told of a given-up wait of this
// kind, and is not told again until the game delivers that kind again (for
// models and dictionaries: until a whole build succeeds).
extern bool waitTold[static_cast<int32_t>(WaitFor::Count)];

// When a wait began. The timer is read only once the game has made the wait
// last a frame, so a wait the game answers at once makes no extra call.
struct WaitClock {
    bool started = false;
    int32_t startMs = 0;
};

// Called after each answer that was not yet the one waited for: true once the
// bound has passed since the clock started, and then the give-up is told
// (with toldInstead in place of the kind's own text, where the caller goes on
// otherwise than the kind's text says).
bool WaitBoundPassed(WaitFor what, WaitClock& clock, const char* toldInstead = nullptr);
// The bound in game time of a wait of this kind, and what the player is told
// when it passes.
int32_t WaitBoundMs(WaitFor what);
const char* WaitGiveUpText(WaitFor what);
// Called once a wait of this kind has succeeded.
void WaitDelivered(WaitFor what);
// Called once a whole build (every model and dictionary of it) has succeeded.
void BuildDelivered();

// Frame by frame until ready() answers true (true), or until the bound passes
// (false). ready() is asked first, before any frame passes.
template <typename Ready>
bool WaitForGame(WaitFor what, Ready ready, const char* toldInstead = nullptr) {
    WaitClock clock;
    while (!ready()) {
        if (WaitBoundPassed(what, clock, toldInstead)) return false;
        NextFrame(kDutyHeldControls);
    }
    WaitDelivered(what);
    return true;
}

// A pause after a give-up, before the same thing is tried again, so a game
// that keeps failing neither holds the script in one wait after another nor
// fills the feed. The timer is read only while a pause runs.
struct RetryPause {
    bool held = false;
    int32_t sinceMs = 0;
};
void StartRetryPause(RetryPause& pause);
// True while the pause runs; ends it once pauseMs have passed.
bool RetryPauseRunning(RetryPause& pause, int32_t pauseMs);
