// Building the yacht into the world at its anchorage. The spawn keeps no
// state of its own: what it builds lives in yachtEntities
// (world/yacht_entities.h).
#pragma once

#include "host/game_types.h"

// Precondition: the previous build was removed (or none exists). Spans
// several frames; does not touch yachtSpawned or the calm water. False when
// a wait for the game gave up (told to the player): the build stopped there,
// and what it made is still in the slots for the caller to remove
// (BuildOrUndo in world/streaming does both).
bool SpawnYacht();


// The hull the map section has placed at the anchorage, or 0: the search the
// build makes, so the removal can wait until the next build would find none.
Object ClosestHull();
