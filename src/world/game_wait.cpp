// The bounds of the waits for the game and what the player and the log are
// told when one passes; what the waits remember of their give-ups.
//
// Index: the waits | the build under way | a visit's rebuilds | retries
#include "world/game_wait.h"

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "persistence/event_log.h"
#include "world/map_data.h"
#include "world/notification.h"
#include "world/streaming.h"

namespace {

// Start false for each: the player has been told of a given-up wait of this
// kind, and is not told again until the game delivers that kind again (for
// models and dictionaries: until a whole build succeeds).
bool waitTold[static_cast<int32_t>(WaitFor::Count)] = {};
bool hullWithheld = false;
bool buildGivenUp = false;
bool visitRebuildsGivenUp = false;

struct PauseState {
    bool held = false;
    int32_t sinceMs = 0;
};
PauseState retryPauses[static_cast<int32_t>(Retry::Count)] = {};
constexpr int32_t kRetryPauseMs[] = {kSpawnRetryMs, kFadeRetryMs, kNameBoardRetryMs};
static_assert(sizeof kRetryPauseMs / sizeof kRetryPauseMs[0] == static_cast<size_t>(Retry::Count),
              "a pause for every retry");
PauseState& PauseOf(Retry what) { return retryPauses[static_cast<int32_t>(what)]; }

// Each bound is several times what the game takes on a slow machine: a
// model or a dictionary loads in well under a second, a fade takes 800 ms,
// and trainers that place these map sections give the hull a few seconds.
struct WaitRow {
    WaitFor what;
    const char* name;  // for the flight recorder: "wait for <name> begun"
    int32_t boundMs;
    // One delivery shows the game gives this kind again (one screen, one
    // map); of the models and dictionaries, another loading says nothing of
    // the one that failed, so only a whole build that succeeds counts.
    bool anyDeliveryCounts;
    const char* logCause;
    const char* body;
    const char* subject;
};
constexpr WaitRow kWaits[] = {
    {WaitFor::Model, "a model", 10000, false, "a model did not load", kModelNotLoadedText, kYachtNotBuiltSubject},
    {WaitFor::Hull, "the hull", 15000, true, "the yacht's hull never appeared (the online map data is not loaded)",
     kMapDataOffText, kYachtNotBuiltSubject},
    {WaitFor::HullRemoval, "the old hull's removal", 10000, true, "the old hull's map section was not removed", kHullNotRemovedText,
     kYachtNotRemovedSubject},
    {WaitFor::Fade, "the fade", 5000, true, "the screen did not fade out", kScreenNotFadedText, kScreenNotFadedSubject},
    {WaitFor::Camera, "a camera", 5000, true, "the showroom camera did not start", kCameraNotStartedText,
     kShowroomClosedSubject},
    {WaitFor::AnimDict, "an animation", 10000, false, "an animation dictionary did not load", kAnimationNotLoadedText,
     kAnimationNotLoadedSubject},
    {WaitFor::NameMovie, "the name boards", 10000, true, "the name boards did not load", kNameBoardsNotLoadedText,
     kNameBoardsNotShownSubject},
};
static_assert(sizeof kWaits / sizeof kWaits[0] == static_cast<size_t>(WaitFor::Count), "a row for every wait");

// For the flight recorder: which kinds of wait have begun (lasted a frame)
// and not yet ended.
bool waitRecorded[static_cast<int32_t>(WaitFor::Count)] = {};

const WaitRow& RowOf(WaitFor what) {
    for (const WaitRow& row : kWaits)
        if (row.what == what) return row;
    return kWaits[0];
}
const char* NameOf(WaitFor what) { return RowOf(what).name; }

// Game time passed since `since`, wrap-around of the timer included.
int32_t MsSince(int32_t since) {
    return static_cast<int32_t>(static_cast<uint32_t>(GetGameTimer()) - static_cast<uint32_t>(since));
}

}  // namespace

// ---- the waits ---------------------------------------------------------------

void ResetGameWaits() {
    for (bool& told : waitTold) told = false;
    for (bool& recorded : waitRecorded) recorded = false;  // a wait the reload cut short ended unrecorded
    hullWithheld = false;
    buildGivenUp = false;
    visitRebuildsGivenUp = false;
    for (PauseState& pause : retryPauses) pause = PauseState{};
}

bool WaitBoundPassed(WaitFor what, WaitClock& clock, const char* toldInstead) {
    if (!clock.started) {
        clock.started = true;
        clock.startMs = GetGameTimer();
        waitRecorded[static_cast<int32_t>(what)] = true;
        RecordNamedStep("wait for %s begun", NameOf(what));
        return false;
    }
    const WaitRow& row = RowOf(what);
    if (MsSince(clock.startMs) < row.boundMs) return false;
    waitRecorded[static_cast<int32_t>(what)] = false;
    RecordNamedStep("wait for %s given up after %d ms", NameOf(what), row.boundMs);
    // The game streams a hull in only around the player: one the game took
    // out of reach meanwhile (a death, an arrest) says nothing of the map
    // data, and the game has told the player what happened.
    if (what == WaitFor::Hull && !PlayerWithinReach()) {
        LogEvent("Gave up a wait for the game after %d ms: the yacht's hull did not come, the player having been "
                 "taken out of its reach (a death, an arrest)", row.boundMs);
        return true;
    }
    LogFailure("Gave up a wait for the game after %d ms: %s", row.boundMs, row.logCause);
    if (what == WaitFor::Hull) {
        MapDataMayBeOff("the yacht's hull never came");
        hullWithheld = true;
    }
    bool& told = waitTold[static_cast<int32_t>(what)];
    if (!told) PostNotification(toldInstead != nullptr ? toldInstead : row.body, row.subject);
    told = true;
    return true;
}

int32_t WaitBoundMs(WaitFor what) { return RowOf(what).boundMs; }
const char* WaitGiveUpText(WaitFor what) { return RowOf(what).body; }

void WaitDelivered(WaitFor what) {
    if (waitRecorded[static_cast<int32_t>(what)]) RecordNamedStep("wait for %s ended: delivered", NameOf(what));
    waitRecorded[static_cast<int32_t>(what)] = false;
    if (RowOf(what).anyDeliveryCounts) waitTold[static_cast<int32_t>(what)] = false;
    if (what == WaitFor::Hull) hullWithheld = false;
}

void BuildDelivered() {
    waitTold[static_cast<int32_t>(WaitFor::Model)] = false;
    waitTold[static_cast<int32_t>(WaitFor::AnimDict)] = false;
}

bool HullWithheld() { return hullWithheld; }

// ---- the build under way -----------------------------------------------------

void StartBuild() { buildGivenUp = false; }
void GiveUpCurrentBuild() { buildGivenUp = true; }
bool BuildGivenUp() { return buildGivenUp; }

// ---- a visit's rebuilds ------------------------------------------------------

void StartVisitRebuilds() { visitRebuildsGivenUp = false; }
void GiveUpVisitRebuilds() { visitRebuildsGivenUp = true; }
bool VisitRebuildsGivenUp() { return visitRebuildsGivenUp; }

// ---- retries -----------------------------------------------------------------

void StartRetryPause(Retry what) {
    PauseState& pause = PauseOf(what);
    pause.held = true;
    pause.sinceMs = GetGameTimer();
}

bool RetryDue(Retry what) {
    PauseState& pause = PauseOf(what);
    if (!pause.held) return true;
    if (MsSince(pause.sinceMs) < kRetryPauseMs[static_cast<int32_t>(what)]) return false;
    pause.held = false;
    return true;
}

bool RetryPauseHeld(Retry what) { return PauseOf(what).held; }

void RetryAtOnce(Retry what) { PauseOf(what).held = false; }
