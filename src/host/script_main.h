// The script's main function: start-up once, then one pass of the per-frame
// loop per game frame, choosing the owned or the not-owned branch afresh each
// pass. Everything else is reached from here.
#pragma once

#include <cstdint>

void ScriptMain();      // never returns
void ScriptStartUp();   // the start-up sequence alone
void ResetWorldGlobals();  // every world-describing global to its start value

// Starts of the main function since the DLL was loaded; from the second on,
// each is a reload by the game. Never reset.
extern int32_t scriptStarts;
// Passes of the main loop begun since the DLL was loaded (one pass may span
// many frames: a menu, a wait). Never reset; it shows an observer which
// frames the main loop passed in.
extern uint32_t mainLoopPasses;
void MainLoopPass();    // one pass of the loop, without the final wait
