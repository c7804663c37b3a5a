// The script's main function: start-up once, then one pass of the per-frame
// loop per game frame, choosing the owned or the not-owned branch afresh each
// pass. Everything else is reached from here.
#pragma once

void ScriptMain();      // never returns
void ScriptStartUp();   // the start-up sequence alone
void MainLoopPass();    // one pass of the loop, without the final wait
