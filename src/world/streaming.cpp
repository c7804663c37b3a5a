// Streaming by distance with a gap between the radii (built below 1000 m,
// removed beyond 1100 m), so a player hovering near one radius does not
// rebuild the yacht over and over.
#include "world/streaming.h"

#include "data/anchorages.h"
#include "data/player_texts.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/notification.h"
#include "world/map_data.h"
#include "world/screen_fade.h"
#include "world/world_state.h"
#include "world/yacht_despawn.h"
#include "world/yacht_entities.h"
#include "world/yacht_spawn.h"

namespace {

constexpr float kCalmQuadHeight = 0.02f;
constexpr float kCalmWaveScale = 0.02f;

}  // namespace

bool playerAway = false;

void GiveUpBuild() {
    DespawnYacht();
    CalmWaterOff();
    yachtSpawned = false;
    StartRetryPause(Retry::MooredBuild);
}

bool BuildOrUndo() {
    if (SpawnYacht()) return true;
    GiveUpBuild();
    return false;
}

namespace {

// Once per return: when the loading screen stands in the way, the main
// loop's own switch follows once it has gone.
bool MapDataOnForReturn() {
    if (!playerAway) return true;
    playerAway = false;
    return SwitchOnMapDataOnReturn();
}

}  // namespace

bool PlayerWithinReach() {
    return Distance3D(anchorPosition, GetEntityCoords(PlayerPedId(), false)) < kBuildRadius;
}

void StreamYacht() {
    if (piloting) return;
    // One position per pass: a yacht just built is never removed in the same
    // pass, even if the player moved on while the spawn waited.
    const Vector3 p = GetEntityCoords(PlayerPedId(), false);
    const float distance = Distance3D(anchorPosition, p);
    // A player who went out of range and comes back is tried for at once.
    if (RetryPauseHeld(Retry::MooredBuild) && !yachtSpawned && distance > kRemoveRadius)
        RetryAtOnce(Retry::MooredBuild);
    const bool inReach = distance < kBuildRadius;
    if (!yachtSpawned && !inReach) playerAway = true;
    // While a mission runs, or until the map data is back, the hull would
    // never come: the build waits for a later pass instead. A player back
    // from afar has the data switched on first, once for this return.
    if (!yachtSpawned && inReach && MapDataReady() && RetryDue(Retry::MooredBuild) &&
        MapDataOnForReturn() && BuildOrUndo()) {
        yachtSpawned = true;
        CalmWaterOn();
    } else if (yachtSpawned && calmQuad == -1) {
        // The game refused the area (all eight taken, by other scripts too):
        // it is asked for again each pass while the yacht stands.
        CalmWaterOn();
    }
    // The boards are released with the yacht: a player who jumps straight
    // past 1100 m never gave them the chance to go at 400 m.
    if (yachtSpawned && distance > kRemoveRadius) RemoveBuiltYacht();
}

void (*beforeYachtGoes)() = nullptr;
void (*afterYachtMoved)() = nullptr;

void TearDownYacht() {
    if (beforeYachtGoes) beforeYachtGoes();
    DespawnYacht();
}

void RemoveBuiltYacht() {
    TearDownYacht();
    yachtSpawned = false;
    CalmWaterOff();
}

bool BuildAtRecordAnchorage() {
    ApplyAnchorage(yachtRecord.anchorage);
    // The player goes first, so the anchorage's map section streams in.
    PlacePlayer(anchorPosition);
    if (!BuildOrUndo()) return false;
    yachtSpawned = true;  // also after a showroom that was given up
    CalmWaterOn();
    return true;
}

void PlacePlayer(const Vector3& at, bool flag) {
    SetEntityCoordsNoOffset(PlayerPedId(), at.x, at.y, at.z, false, false, flag);
}

void LetGoIfStillThePlayer(Ped frozen) {
    if (frozen != 0 && frozen == PlayerPedId()) FreezeEntityPosition(frozen, false);
}

void CalmWaterAt(const Vector3& centre, float waveScale) {
    CalmWaterOff();
    // -1 when the game has no area free: then none is held, and none is
    // removed later.
    calmQuad = AddWaterCalmingQuad(centre.x - kCalmHalfSize, centre.y - kCalmHalfSize, centre.x + kCalmHalfSize,
                                   centre.y + kCalmHalfSize, kCalmQuadHeight);
    if (calmQuad != -1) SetWaveScale(waveScale);
}

void CalmWaterOn() { CalmWaterAt(anchorPosition, kCalmWaveScale); }

void CalmWaterOff() {
    if (calmQuad == -1) return;
    RemoveWaterCalmingQuad(calmQuad);
    SetWaveScale(1.0f);
    calmQuad = -1;
}

// The yacht taken down for a move, with the pilot build's own root and hull
// (which the despawn leaves) when it comes from the helm.
void TakeDownForMove() {
    TearDownYacht();
    CalmWaterOff();
    if (piloting) {
        DeleteObjectIfLive(yachtEntities.pilotHull);
        DeleteObjectIfLive(yachtEntities.yachtRoot);
    }
}

void MoorAtRecordAnchorage() {
    TakeDownForMove();
    ApplyAnchorage(yachtRecord.anchorage);
    yachtSpawned = false;
}

void RelocateYacht() {
    // Nothing moves without the black screen, except the end of piloting,
    // which is a way out and goes ahead in the open.
    if (!FadeOutAndWait() && !piloting) return;

    // Saved before anything moves: a move the save file would not keep is
    // never shown, and the next start finds the yacht where the world has it.
    // The record in memory keeps the mooring until the teardown has taken the
    // yacht away from there.
    if (!SaveYachtRecordAt(relocationTarget)) {
        if (piloting) MoorAtRecordAnchorage();  // the pilot build cannot stay
        DoScreenFadeIn(kFadeMs);
        PostNotification(kMoveNotSavedText, kYachtNotMovedSubject);
        return;
    }

    TakeDownForMove();
    yachtRecord.anchorage = relocationTarget;
    const bool built = BuildAtRecordAnchorage();
    // The file names the new anchorage, so the yacht is moored there even
    // when its build gave up: the player then waits in the sea there, free,
    // for the streaming to build it again.
    if (built) PlacePlayer(GetEntityCoords(yachtEntities.markers.bridgeArrival, false));
    else FreezeEntityPosition(PlayerPedId(), false);

    if (afterYachtMoved) afterYachtMoved();
    DoScreenFadeIn(kFadeMs);
}
