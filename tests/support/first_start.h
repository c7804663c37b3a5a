// A reload compared with a genuine first start. The game's reload starts the
// script's main function again in the loaded DLL, its globals as they were;
// whatever start-up fails to put back shows as a script that acts otherwise
// than it does when the game has just loaded it. No list of globals is kept
// here: a twin of the test's process, forked before the script ever ran (so
// with every global as the DLL's load left it), plays the first start in the
// world the reload leaves, with a copy of the same files, and what both do
// afterwards is compared call by call and file by file.
#pragma once

#include <string>

#include "sim/world.h"

namespace first_start {

// Forks the keeper of the twins now, while the script has never run in this
// process (before the first frame of a loaded script). Each comparison below
// forks one twin of it, so a soak can compare any number of reloads. The
// world's settings made before this call (hulls, fades, statistics, the
// screen) are the twins' world too.
void ForkTwins(void (*loadScript)());
bool TwinsForked();

// The game's reload now (sim::ReloadGame with the player at `at` and the
// loading screen for as many frames), beside a twin's first start of the
// script in the same world: the same files, the same loading screen, the
// player (of the same character) at the same place, the same draws of the
// game's random numbers.
// Runs `frames` frames of the reloaded script and as many of the twin's,
// then `play` in each (the same player's actions, which may run frames and
// read the world and the script's globals of its own process; none when
// null), and returns what differs (empty when nothing does). Calls are compared with
// their order, their frame counted from the reload and their arguments, the
// handles named by their order of appearance, as a world emptied hands them
// out; files by what each run wrote. What only a reload adds is left out:
// the map data switched on again (and the loading screen asked about), and
// the log's lines that say so and that the game was reloaded.
// `changed` (when not null) is run in both before the reload: what the moment
// changed in the world's settings since the twins were forked (a screen
// another script no longer holds), so the twin's world is the same.
std::string ReloadBesideAFirstStart(const sim::Vec3& at, int loadingScreenFrames, int frames, void (*play)() = nullptr,
                                    void (*changed)() = nullptr);

}  // namespace first_start
