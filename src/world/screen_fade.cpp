// Fading the screen to black and waiting for it, one frame at a time.
#include "world/screen_fade.h"

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"

namespace {

bool FadeOut(const char* toldInstead) {
    if (!RetryDue(Retry::Fade)) return false;
    RecordStep("screen fade out asked (%d ms)", kFadeMs);
    DoScreenFadeOut(kFadeMs);
    if (WaitForGame(WaitFor::Fade, [] { return IsScreenFadedOut(); }, toldInstead)) return true;
    DoScreenFadeIn(kFadeMs);
    StartRetryPause(Retry::Fade);
    return false;
}

}  // namespace

bool FadeOutAndWait() { return FadeOut(nullptr); }

// The give-up's own text says nothing was done; here the player is moved all the same.
void FadeOutOnTheWayOut() { FadeOut(kScreenNotFadedWayOutText); }
