// A mission's start or end may put the story map back, and a save loaded does
// so as its loading screen ends (a call made under that screen is
// overwritten), so the data is switched on again after either, never while a
// mission runs or the loading screen is up.
#include "world/map_data.h"

#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "persistence/event_log.h"

bool missionRunning = false;
bool mapDataMayBeOff = false;

namespace {

const char* lostBy = "";  // for the log: what may have switched the data off
// The frame (scriptFrame) whose mission flag missionRunning holds; none
// after a start of the script, whose first pass reads it again.
bool flagWatched = false;
uint32_t flagWatchedFrame = 0;

}  // namespace

void MapDataMayBeOff(const char* cause) {
    RecordNamedStep("map data may be off: %s", cause);
    mapDataMayBeOff = true;
    lostBy = cause;
}

void ResetMapData() {
    missionRunning = false;
    mapDataMayBeOff = false;
    lostBy = "";
    flagWatched = false;
}

void SwitchOnMapDataAtStart(bool reloaded) {
    // A script started inside a mission (a reload into its checkpoint, a save
    // loaded mid-mission) leaves the mission's map alone: the first pass after
    // the mission has ended makes the switch.
    missionRunning = GetMissionFlag();
    if (missionRunning) {
        MapDataMayBeOff("a mission was running at start-up");
        LogEvent("online map data left as it is at start-up: a mission runs; switched on once it has ended");
        return;
    }
    LoadOnlineMaps();
    if (reloaded)
        MapDataMayBeOff("the game was reloaded");
    else if (GetIsLoadingScreenActive())
        MapDataMayBeOff("the loading screen was up at start-up");
    LogEvent("online map data switched on at start-up%s", mapDataMayBeOff ? "; again once the loading screen has gone" : "");
}

void WatchMissionFlag() {
    if (flagWatched && flagWatchedFrame == scriptFrame) return;
    flagWatched = true;
    flagWatchedFrame = scriptFrame;
    const bool running = GetMissionFlag();
    if (running != missionRunning) MapDataMayBeOff(running ? "a mission started" : "a mission ended");
    missionRunning = running;
}

void UpdateMapData() {
    WatchMissionFlag();
    if (!mapDataMayBeOff || missionRunning || GetIsLoadingScreenActive()) return;
    LoadOnlineMaps();
    mapDataMayBeOff = false;
    RecordStep("map data switched on again");
    LogEvent("online map data switched on again: %s", lostBy);
}

bool MapDataReady() { return !missionRunning && !mapDataMayBeOff; }

bool SwitchOnMapDataOnReturn() {
    if (!MapDataReady()) return false;
    if (GetIsLoadingScreenActive()) {
        MapDataMayBeOff("the loading screen was up as the player came back to the yacht");
        return false;
    }
    LoadOnlineMaps();
    LogEvent("online map data switched on as the player came back within reach of the yacht");
    return true;
}
