// Removing the built yacht from the world and handing its map sections back.
#pragma once

#include "host/game_types.h"

// Never waits. Leaves yachtRoot (the map section's) and pilotHull alone, and
// a vehicle the player sits in; does not touch yachtSpawned or the calm water.
void DespawnYacht();

// Deletes the object through its slot when the game says it is live.
void DeleteObjectIfLive(Object& object);
