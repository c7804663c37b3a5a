// The map blips of the system: the owned yacht's blip, and the shop's blip
// and checkpoint at the dock. The not-owned branch of the main loop and the
// relocation remove the yacht's blip; the owned branch makes it again at the
// anchorage. Only the purchase that makes the yacht owned removes the shop's.
#pragma once

#include "host/game_types.h"

extern Blip yachtBlip;        // start 0
extern bool yachtBlipShown;   // start false: yachtBlip exists
extern Blip shopBlip;                // start 0: the "Buy a Brinecrest" blip
extern Checkpoint shopCheckpoint;    // start 0: the cylinder at the shop point
