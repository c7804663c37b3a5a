// Fading the screen to black and waiting for it, one frame at a time.
#include "world/screen_fade.h"

#include "host/game_calls.h"

void FadeOutAndWait() {
    DoScreenFadeOut(kFadeMs);
    while (!IsScreenFadedOut()) scriptWait(0);
}
