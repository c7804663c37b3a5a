// Rebuilding the yacht from the record behind a fade, after a menu changed it.
#pragma once

// Waits for black, releases the name boards, removes and rebuilds the yacht,
// then starts the fade-in and returns without waiting for it. Leaves
// yachtSpawned as it was, unless a wait for the game gave up: then the
// yacht is removed, closeMenus is set and the visit's rebuilds are given up:
// every later refresh of the visit does nothing.
void RefreshYacht();
