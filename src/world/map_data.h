// The game's online map data, which holds the yacht's map sections: when it
// can be counted on, and switching it on again where the game may have put
// the story map back (a reload, a mission's start or end). The game has no
// call that says whether the data is on, so the script keeps track of the
// moments that can lose it.
#pragma once

extern bool missionRunning;     // start false: the mission flag as this frame read it
extern bool mapDataMayBeOff;    // start false: switch the data on again once nothing stands in the way

// Start-up's switch, made at every start of the script outside a mission;
// the first start's call alone is trusted, and only when no loading screen is
// up. Inside a mission the switch waits until the mission has ended.
void SwitchOnMapDataAtStart(bool reloaded);
// Reads the mission flag, once a frame: the first call in a frame reads it
// (every frame begins with one, host/next_frame), a later one in the same
// frame keeps what that read found. A change marks the data as maybe off.
void WatchMissionFlag();
// Once per pass of the main loop: watches the mission flag and, when the data
// may be off and neither a mission nor the loading screen stands in the way,
// switches it on again.
void UpdateMapData();
// Whatever needs the map sections may start (no mission runs, the data is
// on). Makes no game call.
bool MapDataReady();
// Something showed that the data may be off (a hull that never came, which a
// mission begun and ended inside that wait, or another mod, would explain):
// the next pass switches it on again, as after a mission.
void MapDataMayBeOff(const char* cause);
// Before a build for a player back from beyond the yacht's reach: another mod
// may have switched the data off meanwhile, and a hull asked for then would
// never come. Switches it on (once per return, outside a mission and the
// loading screen) and answers whether the build may go ahead now.
bool SwitchOnMapDataOnReturn();
void ResetMapData();
