// The owned yacht's map blip. The not-owned branch of the main loop and the
// relocation remove it; the owned branch makes it again at the anchorage.
#pragma once

#include "host/game_types.h"

extern Blip yachtBlip;        // start 0
extern bool yachtBlipShown;   // start false: yachtBlip exists
