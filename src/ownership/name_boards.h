// The three name boards (port, starboard, stern) that show the yacht's name
// and flag, drawn every frame within 400 m and released on teardown.
#pragma once

#include <cstdint>

void UpdateNameBoards();  // one state step per call; teardown when far or teardownRequested
