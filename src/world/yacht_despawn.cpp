// The despawn removes exactly what the spawn built, through the handle slots:
// every entity is asked about before it is deleted, so a second despawn in a
// row deletes nothing more. The navigation box and the checkpoints cannot be
// asked about, and the game gives a freed number to the next request (another
// script's, perhaps): their slots are cleared as they are freed, and an empty
// slot is never freed again.
#include "world/yacht_despawn.h"

#include "data/anchorages.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/game_wait.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"
#include "world/yacht_spawn.h"

// A slot whose entity the game says is gone forgets its handle: the game
// may hand the number to another's entity, which must never be asked about
// or deleted as ours.
void DeleteObjectIfLive(Object& object) {
    if (DoesEntityExist(object)) DeleteObject(&object);
    else object = 0;
}

void DeleteCheckpointIfHeld(Checkpoint& checkpoint) {
    if (checkpoint == 0) return;
    DeleteCheckpoint(checkpoint);
    checkpoint = 0;
}

namespace {

void DeletePedIfLive(Ped& ped) {
    if (DoesEntityExist(ped)) DeletePed(&ped);
    else ped = 0;
}

// A vehicle the player sits in stays, with its handle, so the next spawn
// finds it alive and makes no second one.
void DeleteVehicleUnlessOccupied(Vehicle& vehicle) {
    if (!DoesEntityExist(vehicle)) vehicle = 0;
    else if (!IsPedInVehicle(PlayerPedId(), vehicle, false)) DeleteVehicle(&vehicle);
}

void DeleteMarkers(YachtMarkers& m) {
    Object* const inBuildOrder[] = {
        &m.passage1Entry, &m.passage2Exit, &m.passage2Entry, &m.passage1Exit, &m.passage3Entry,
        &m.boardingPoint, &m.passage4Entry, &m.passage3Exit, &m.bridgePoint, &m.bridgeArrival,
        &m.chopper1Spot, &m.chopper2Spot, &m.chopper1SpotOrion, &m.boat1Spot, &m.boat2Spot,
        &m.seasharkSpots[1], &m.seasharkSpots[2], &m.seasharkSpots[3], &m.seasharkSpots[4], &m.jacuzziCentre,
        &m.jacuzziSeats[1], &m.jacuzziSeats[2], &m.jacuzziSeats[3], &m.jacuzziSeats[4], &m.jacuzziSeats[5],
        &m.jacuzziSeats[6], &m.jacuzziSeats[7], &m.jacuzziSeats[8], &m.captainSpot, &m.bartenderSpot};
    for (Object* marker : inBuildOrder) DeleteObjectIfLive(*marker);
}

}  // namespace

void DespawnYacht() {
    RecordStep("yacht removal begun");
    YachtEntities& y = yachtEntities;
    if (y.navBlocker != 0) {
        RemoveNavBlockingBox(y.navBlocker);
        y.navBlocker = 0;
    }

    // All six hull slots, whatever the model: a rebuild from AQUARIUS to
    // ORION must not leave the four extra parts behind.
    for (Object& part : y.hullParts) DeleteObjectIfLive(part);
    DeleteObjectIfLive(y.jacuzziPart);
    for (Object& part : y.fixtureParts) DeleteObjectIfLive(part);
    DeleteObjectIfLive(y.lightingPart);
    DeleteObjectIfLive(y.fittingsPart);
    for (Object& part : y.flagParts) DeleteObjectIfLive(part);
    for (Object& part : y.trimParts) DeleteObjectIfLive(part);

    for (Checkpoint& checkpoint : y.yachtCheckpoints) DeleteCheckpointIfHeld(checkpoint);

    Vehicle* const vehicles[] = {&y.chopper1Vehicle,   &y.chopper2Vehicle,   &y.boat1Vehicle,      &y.boat2Vehicle,
                                 &y.seashark1Vehicle, &y.seashark2Vehicle, &y.seashark3Vehicle, &y.seashark4Vehicle};
    for (Vehicle* vehicle : vehicles) DeleteVehicleUnlessOccupied(*vehicle);

    DeleteMarkers(y.markers);

    DeletePedIfLive(y.captainPed);
    DeletePedIfLive(y.bartenderPed);
    for (int seat = 1; seat <= kJacuzziSeatCount; ++seat) {
        if (DoesEntityExist(y.jacuzziGuests[seat])) {
            DeletePed(&y.jacuzziGuests[seat]);
            seatFree[seat] = true;
        }
    }
    guestAnimRestart = true;

    // Also undoes piloting's move of anchorPosition.
    ApplyAnchorage(yachtRecord.anchorage);
    RemoveIpl(yachtIpl);
    RemoveIpl(interiorIpl);
    // The game takes the hull away some frames after the request; a spawn in
    // the meantime would find the old hull and dress it just before it goes.
    // While piloting, yachtRoot is the pilot build's own root, which no
    // section removes (the moored hull went when piloting began).
    // Should the game keep the hull past the bound, the next spawn finds it
    // and dresses it, which is what the game shows anyway.
    // The wait asks for the hull by its search, never by its handle: in the
    // frame the section takes the hull away, the game may already have given
    // that number to another script's entity, which would answer for it.
    // Once gone, the hull's handle is forgotten.
    if (!piloting && WaitForGame(WaitFor::HullRemoval, [] { return ClosestHull() == 0; }))
        yachtEntities.yachtRoot = 0;
}
