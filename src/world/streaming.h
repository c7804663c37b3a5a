// Streaming the owned yacht in and out by the player's distance, the calm
// water around it, and moving it to another anchorage.
#pragma once

void StreamYacht();       // per frame: build below 1000 m, remove beyond 1100 m
void ToggleCalmWater();   // adds the calming quad when there is none, else removes it
void RelocateYacht();     // to relocationTarget, behind a fade; saves the record

// The rebuild protocol, used by everything that removes or rebuilds the yacht:
// the name boards are released before the yacht goes, with teardownRequested
// held set until the caller's rebuild is done (or at once when none follows).
void TearDownYacht();     // sets teardownRequested, releases the boards, despawns
void FinishRebuild();     // clears teardownRequested
