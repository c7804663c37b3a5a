#include "world/screen_fade.h"

#include "host/game_calls.h"

void FadeOutAndWait() {
    DoScreenFadeOut(kFadeMs);
    while (!IsScreenFadedOut()) scriptWait(0);
}
