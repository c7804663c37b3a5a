// Building the yacht into the world at its anchorage. The spawn keeps no
// state of its own: what it builds lives in yachtEntities
// (world/yacht_entities.h).
#pragma once

// Precondition: the previous build was removed (or none exists). Spans
// several frames; does not touch yachtSpawned or the calm water.
void SpawnYacht();
