// Taking the helm: the moored yacht is rebuilt from the script's own objects
// on an invisible boat that the player drives over the sea, every anchorage
// is marked as a dock, the calm water travels with the yacht, and near a dock
// the player can moor there. Piloting also ends, back at the stored
// anchorage, when the player is no longer in the boat (a death, an arrest, a
// change of character), since nothing else would ever let them go.
// Owns the boat, the dock blips and the ped put at the helm.
#pragma once

#include "data/anchorages.h"
#include "data/player_texts.h"  // the dock prompt's text
#include "host/game_types.h"

// Within kDockRadius metres of a dock's blip the prompt offers to moor there.
constexpr float kDockRadius = 50.0f;

extern Vehicle pilotVehicle;             // start 0: the invisible boat that carries the yacht
extern Blip dockBlips[kAnchorageCount];  // start all 0: "Yacht dock" blips, entry i for anchorage i + 1
extern Ped pilotPed;                     // start 0: the ped put at the helm, frozen since the management menu

// Once per owned frame, last: the start of piloting when pilotRequested is
// set (no fade), then the frame's steering work while dockingActive.
void ResetPiloting();  // the three above to their start values, at each start of the script
void UpdatePiloting();
