// The script fiber: the registered entry runs on a context of its own and
// hands control back at each scriptWait. A thread with a strict hand-off in
// the native build (sim/native), a Windows fiber in the Windows one
// (sim/windows); only one side runs at any moment.
#pragma once

namespace sim::fiber {

void Start(void (*entry)());  // the entry does not run until the first Resume
void Resume();                // runs the script until it yields or ends
void YieldToGame();                 // from the script: back to the game
void Stop();                  // ends the script wherever it waits
bool Started();
bool Finished();              // the entry returned or the script was stopped
bool OnScriptFiber();

}  // namespace sim::fiber
