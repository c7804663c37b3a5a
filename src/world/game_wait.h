// The one wait for the game. Every loop that waits for the game to deliver
// (a model, the hull, a section's removal, a fade, a camera, an animation
// dictionary, the name movie) waits through here: frame by frame until the
// game answers, or until a bound in game time passes. A bound that passes is
// told to the player once (until a wait of that kind succeeds again) and
// written to the log; the caller then gives up what it was doing and leaves
// the world whole. Owns the rest of what the waits remember: the told
// flags, whether a hull has come since its wait last gave up, whether the
// build under way or a visit's rebuilds were given up, and the pauses
// before what was given up is tried again.
//
// Index: the waits | the build under way | a visit's rebuilds | retries
#pragma once

#include <cstdint>

#include "host/game_calls.h"
#include "host/next_frame.h"

// What a wait waits for; each has its bound, its log cause and its
// notification in the table of game_wait.cpp.
enum class WaitFor : int32_t { Model, Hull, HullRemoval, Fade, Camera, AnimDict, NameMovie, Count };

// Everything the waits remember to its start value, at each start of the
// script: a game reloaded may deliver at once, and the player is told anew.
void ResetGameWaits();

// ---- the waits ---------------------------------------------------------------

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

// A wait for the hull that gave up with the player within its reach shows
// the map data off: until a hull is placed again, a build elsewhere would
// wait in vain behind the black too. Makes no game call.
bool HullWithheld();

// ---- the build under way -----------------------------------------------------
// A build (the moored yacht, the pilot build, the boat of piloting) is given
// up whole: once one of its waits gives up, every later wait of it answers
// false at once without a call, each builder stops at its next wait, and the
// caller removes what was made.

void StartBuild();            // a build begins: nothing of it given up
void GiveUpCurrentBuild();    // a wait of the build gave up
bool BuildGivenUp();          // start false

// ---- a visit's rebuilds ------------------------------------------------------
// A rebuild behind a fade while a menu changes the yacht in the showroom that
// cannot be shown, or whose build gave up, ends the visit: no later rebuild
// of the same visit is tried.

void StartVisitRebuilds();    // a visit begins
void GiveUpVisitRebuilds();
bool VisitRebuildsGivenUp();  // start false

// ---- retries -----------------------------------------------------------------
// A pause after a give-up, before the same thing is tried again, so a game
// that keeps failing neither holds the script in one wait after another nor
// fills the feed. The timer is read only while a pause runs.

enum class Retry : int32_t { MooredBuild, Fade, NameBoards, Count };
// The moored yacht's build, by the streaming (at once, too, once the player
// has been out of range).
constexpr int32_t kSpawnRetryMs = 30000;
// Fades: a screen another mod holds would otherwise cost every passage or
// prompt the whole bound again, frame after frame.
constexpr int32_t kFadeRetryMs = 10000;
// The name boards' loading; the yacht stands without its names meanwhile.
constexpr int32_t kNameBoardRetryMs = 30000;

void StartRetryPause(Retry what);  // reads the timer
// False while the pause after a give-up runs; ends it once its time has passed.
bool RetryDue(Retry what);
// A pause has started and has not been found ended. Makes no game call.
bool RetryPauseHeld(Retry what);
void RetryAtOnce(Retry what);      // ends the pause without a call
