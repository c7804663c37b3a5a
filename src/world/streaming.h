// Streaming the owned yacht in and out by the player's distance, the calm
// water around it, and moving it to another anchorage.
#pragma once

void StreamYacht();       // per frame: build below 1000 m, remove beyond 1100 m
void ToggleCalmWater();   // adds the calming quad when there is none, else removes it
void RelocateYacht();     // to relocationTarget, behind a fade; saves the record
