// The yacht world's shared flags and handles, with their start values.
#include "world/world_state.h"

#include "world/game_wait.h"
#include "world/streaming.h"

bool yachtSpawned = false;
int32_t calmQuad = -1;
int32_t relocationTarget = 0;
bool pilotRequested = false;
bool piloting = false;
bool dockingActive = false;

void ResetWorldState() {
    yachtSpawned = false;
    calmQuad = -1;
    relocationTarget = 0;
    pilotRequested = false;
    piloting = false;
    dockingActive = false;
    ResetGameWaits();
    playerAway = false;
}
