// The one fade-out-and-wait: every move of the player and every rebuild
// behind a fade goes through it. Fading back in does not wait.
#pragma once

#include <cstdint>

constexpr int32_t kFadeMs = 800;

void FadeOutAndWait();  // DoScreenFadeOut(800), then one frame at a time until black
