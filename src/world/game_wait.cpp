// The bounds of the waits for the game and what the player and the log are
// told when one passes.
#include "world/game_wait.h"

#include "persistence/event_log.h"
#include "world/map_data.h"
#include "world/notification.h"

bool waitTold[static_cast<int32_t>(WaitFor::Count)] = {};

namespace {

// Each bound is several times what the game takes on a slow machine: a
// model or a dictionary loads in well under a second, a fade takes 800 ms,
// and trainers that place these map sections give the hull a few seconds.
struct WaitRow {
    WaitFor what;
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
    {WaitFor::Model, 10000, false, "a model did not load",
     "Sorry, the yacht could not be built: the game did not load one of its models. It will be tried again shortly.",
     "~y~Yacht not built"},
    {WaitFor::Hull, 15000, true, "the yacht's hull never appeared (the online map data is not loaded)",
     "Sorry, the yacht could not be built: the game's online map data is not loaded. Another mod may have switched "
     "it off; switch it on again, or restart the game.",
     "~y~Yacht not built"},
    {WaitFor::HullRemoval, 10000, true, "the old hull's map section was not removed",
     "Sorry, the game did not take the old yacht's hull away. If a yacht stays where it should not, restart the game.",
     "~y~Yacht not removed"},
    {WaitFor::Fade, 5000, true, "the screen did not fade out",
     "Sorry, the screen could not be faded out (another mod may hold it), so nothing was done. Try again in a moment.",
     "~y~Screen not faded"},
    {WaitFor::Camera, 5000, true, "the showroom camera did not start",
     "Sorry, the showroom camera did not start, so the visit was ended. Try again in a moment.",
     "~y~Showroom closed"},
    {WaitFor::AnimDict, 10000, false, "an animation dictionary did not load",
     "Sorry, the game did not load an animation, so it was left out. It will be tried again later.",
     "~y~Animation not loaded"},
    {WaitFor::NameMovie, 10000, true, "the name boards did not load",
     "Sorry, the game did not load the yacht's name boards. They will be tried again shortly.",
     "~y~Name boards not shown"},
};
static_assert(sizeof kWaits / sizeof kWaits[0] == static_cast<size_t>(WaitFor::Count), "a row for every wait");

const WaitRow& RowOf(WaitFor what) {
    for (const WaitRow& row : kWaits)
        if (row.what == what) return row;
    return kWaits[0];
}

// Game time passed since `since`, wrap-around of the timer included.
int32_t MsSince(int32_t since) {
    return static_cast<int32_t>(static_cast<uint32_t>(GetGameTimer()) - static_cast<uint32_t>(since));
}

}  // namespace

bool WaitBoundPassed(WaitFor what, WaitClock& clock) {
    if (!clock.started) {
        clock.started = true;
        clock.startMs = GetGameTimer();
        return false;
    }
    const WaitRow& row = RowOf(what);
    if (MsSince(clock.startMs) < row.boundMs) return false;
    LogEvent("Gave up a wait for the game after %d ms: %s", row.boundMs, row.logCause);
    if (what == WaitFor::Hull) MapDataMayBeOff("the yacht's hull never came");
    bool& told = waitTold[static_cast<int32_t>(what)];
    if (!told) PostNotification(row.body, row.subject);
    told = true;
    return true;
}

int32_t WaitBoundMs(WaitFor what) { return RowOf(what).boundMs; }
const char* WaitGiveUpText(WaitFor what) { return RowOf(what).body; }

void WaitDelivered(WaitFor what) {
    if (RowOf(what).anyDeliveryCounts) waitTold[static_cast<int32_t>(what)] = false;
}

void BuildDelivered() {
    waitTold[static_cast<int32_t>(WaitFor::Model)] = false;
    waitTold[static_cast<int32_t>(WaitFor::AnimDict)] = false;
}

void StartRetryPause(RetryPause& pause) {
    pause.held = true;
    pause.sinceMs = GetGameTimer();
}

bool RetryPauseRunning(RetryPause& pause, int32_t pauseMs) {
    if (!pause.held) return false;
    if (MsSince(pause.sinceMs) < pauseMs) return true;
    pause.held = false;
    return false;
}
