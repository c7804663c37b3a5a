// Streaming the owned yacht in and out by the player's distance, the calm
// water around it, and moving it to another anchorage.
#pragma once

#include "host/game_types.h"
#include "world/game_wait.h"

// The owned yacht is built once the player is nearer than kBuildRadius and
// removed once they are farther than kRemoveRadius (metres).
constexpr float kBuildRadius = 1000.0f;
constexpr float kRemoveRadius = 1100.0f;
void StreamYacht();       // per frame: build below 1000 m, remove beyond 1100 m
constexpr float kCalmHalfSize = 200.0f;  // the calm water reaches this far either way
// The player stands where the yacht at anchorPosition is built (within 1000 m).
bool PlayerWithinReach();
// The calm water: one area of 400 m by 400 m held at a time (calmQuad, -1
// when none). The game has eight for all scripts and may refuse: a refused
// area is not held, so it is never removed; the callers that keep the water
// calm ask again later (StreamYacht each pass, piloting each frame).
void CalmWaterAt(const Vector3& centre, float waveScale);  // the one held moves there
void CalmWaterOn();       // around anchorPosition, for the moored yacht
void CalmWaterOff();      // the area held goes, and the waves come back
// To relocationTarget, behind a fade, once the record is saved there. When it
// cannot be saved, one notification says so: a moored yacht stays where it
// was, a piloted one is moored back at the record's anchorage. When the build
// there gives up, the yacht is moored there all the same (the file says so)
// and streams in later.
void RelocateYacht();

// What the rooms above the world keep on the yacht, which the world cannot
// name: each is handed to it by its owner as the script's library loads, so a
// reload keeps it. None set: nothing to do.
extern void (*beforeYachtGoes)();  // the name boards: released before the yacht goes
extern void (*afterYachtMoved)();  // the yacht's blip: removed once moved, before the fade-in

// The rebuild protocol, used by everything that removes or rebuilds the yacht:
// beforeYachtGoes, then the despawn.
void TearDownYacht();

// The removal by the rebuild protocol, calm water included: what streaming
// out, the end of a shop visit and a sale share.
void RemoveBuiltYacht();
// After a teardown: the yacht built at the record's anchorage, the player
// moved there first so its map section streams in, and its calm water: true.
// False when the build was given up (see BuildOrUndo).
bool BuildAtRecordAnchorage();

// A build whose wait for the game gave up is undone: what it made goes (the
// despawn), the calm water of the build it replaced too, yachtSpawned is
// cleared, and the streaming waits kSpawnRetryMs (or until the player has
// been out of range) before it tries again.
// Start false: a pass found the player out of the yacht's reach with no yacht
// built, and the build on the way back is still to come.
extern bool playerAway;
// SpawnYacht: true; on a give-up GiveUpBuild and false.
bool BuildOrUndo();
void GiveUpBuild();
// The end of piloting that does not dock: the pilot build and its calm water
// go, and the yacht is left to stream in at the record's anchorage by the
// player's distance. Nobody is moved and nothing is faded.
void MoorAtRecordAnchorage();
// Moves the player's ped; `flag` is the game call's third keep flag (set only
// when boarding after a purchase).
void PlacePlayer(const Vector3& at, bool flag = false);
// Unfreezes a ped the script froze (on the bridge, at the helm) only while it
// is still the player's. After a change of character the old ped is left as
// the game left it and never named: the game may have removed it and handed
// its number to another script's entity, even in the frame the script looks.
void LetGoIfStillThePlayer(Ped frozen);
