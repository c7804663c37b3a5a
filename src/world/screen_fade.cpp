// Fading the screen to black and waiting for it, one frame at a time.
#include "world/screen_fade.h"

#include "host/flight_recorder.h"
#include "host/game_calls.h"

RetryPause fadePause;

bool FadeOutAndWait() {
    if (RetryPauseRunning(fadePause, kFadeRetryMs)) return false;
    RecordStep("screen fade out asked (%d ms)", kFadeMs);
    DoScreenFadeOut(kFadeMs);
    if (WaitForGame(WaitFor::Fade, [] { return IsScreenFadedOut(); })) return true;
    DoScreenFadeIn(kFadeMs);
    StartRetryPause(fadePause);
    return false;
}
