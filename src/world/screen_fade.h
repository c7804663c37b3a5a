// The one fade-out-and-wait: every move of the player and every rebuild
// behind a fade goes through it. Fading back in does not wait.
#pragma once

#include <cstdint>

#include "world/game_wait.h"

constexpr int32_t kFadeMs = 800;

// DoScreenFadeOut(800), then one frame at a time until black: true. False
// when the screen did not go black within its bound (it is faded back in and
// the give-up told) or while the pause after such a give-up runs (no fade
// then): the caller does not do what needed the black screen.
bool FadeOutAndWait();
// The same fade for a way out (the checkout, stepping off the bridge, leaving
// the jacuzzi, back from the showroom), which goes ahead in the open when the
// screen does not go black: a give-up then tells the player they were moved
// with the screen on, not that nothing was done.
void FadeOutOnTheWayOut();
