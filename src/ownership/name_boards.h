// The three name boards (port, starboard, stern) that show the yacht's name
// and flag, drawn every frame within 400 m and released on teardown. Owns the
// boards, their render ids, the two name movies and the state machine that
// builds, fills and draws them.
#pragma once

#include <cstdint>

#include "host/game_types.h"
#include "world/game_wait.h"

extern int32_t nameBoardState;      // start 0: 0 build boards, 1 fill side movie, 2 fill stern movie, 3 draw
extern Object portBoard;            // start 0
extern Object starboardBoard;       // start 0
extern Object sternBoard;           // start 0
extern int32_t portRenderId;        // start -1; -1 again after every teardown
extern int32_t starboardRenderId;   // start -1
extern int32_t sternRenderId;       // start -1
extern ScaleformMovie nameMovie;      // start 0: "YACHT_NAME", on both side boards
extern ScaleformMovie sternNameMovie; // start 0: "YACHT_NAME_STERN"
extern int32_t nameTextFlag;        // start 0: the colour's boolean given to both movies
// The boards' loading (states 0 to 2) is bounded as a wait for the game; once
// given up, everything is released and the boards are tried again after
// kNameBoardRetryMs.
extern WaitClock nameBoardClock;    // start not started; again after every teardown

// Everything above to its start value, at each start of the script.
void ResetNameBoards();

void UpdateNameBoards();  // one state step per call; teardown when far
// The rebuild protocol's call, before the yacht goes: this frame's step, then
// everything above released (the world's beforeYachtGoes).
void ReleaseNameBoards();
// For a yacht that will not come back (a sale), after the teardown: a name
// movie still loading and the board models' claims, which a teardown keeps
// for the next build, are given back too.
void ReleaseNameBoardRequests();
