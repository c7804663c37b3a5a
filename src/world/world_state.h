// State the yacht world shares with the flows that rebuild it: whether the
// yacht is built, the calm water around it, where a relocation goes, and the
// flags of piloting.
#pragma once

#include <cstdint>

extern bool yachtSpawned;          // start false: the yacht is built
extern int32_t calmQuad;           // start -1: handle of the calming quad, -1 when none
extern int32_t relocationTarget;   // start 0: anchorage 1..36 RelocateYacht moves to
extern bool pilotRequested;        // start false: the management menu asked for the helm; piloting takes it up
extern bool piloting;              // start false: piloting has started
extern bool dockingActive;         // start false: piloting's set-up is complete

// Every flag and handle above to its start value: at each start of the
// script, for a reload leaves them as the game emptied the world.
void ResetWorldState();  // these, and what the waits remember, to their start values
