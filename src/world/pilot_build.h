// The yacht built entirely from objects of the script's own, on a created
// root that piloting attaches to a boat: the structure parts (dynamic) and
// the first nineteen markers, nothing more.
#pragma once

void SpawnPilotYacht();  // spans several frames; writes yachtRoot and pilotHull
