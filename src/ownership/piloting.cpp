// Piloting and docking. The start turns the moored yacht into the pilot
// build on a boat in one call (waiting only for the boat's model); each frame
// then moves the calm water with the yacht, keeps the player from leaving the
// boat and offers every dock within reach.
//
// Index: state | fixed values | ending | start | per frame | UpdatePiloting
#include "ownership/piloting.h"

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/keyboard_state.h"
#include "menu/help_text.h"
#include "ownership/buy_prompt.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "world/pilot_build.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_despawn.h"
#include "world/yacht_entities.h"
#include "world/yacht_parts.h"

// ---- state -------------------------------------------------------------------------
Vehicle pilotVehicle = 0;
Blip dockBlips[kAnchorageCount] = {};
Ped pilotPed = 0;

void ResetPiloting() {
    pilotVehicle = 0;
    for (Blip& blip : dockBlips) blip = 0;
    pilotPed = 0;
}

namespace {

// ---- fixed values --------------------------------------------------------------------
constexpr Hash kPilotBoatModel = 0xC1CE1183;  // the boat menus' "Marquis"
constexpr float kBoatTurn = 90.0f;            // the boat faces a quarter turn from the moored hull

// Where the yacht rides on the boat: bone, offset and rotation.
constexpr int32_t kYachtOnBoatBone = 0;
constexpr Vector3 kYachtOnBoatOffset{-2.0f, 49.0f, 3.5f};
constexpr Vector3 kYachtOnBoatRotation{0.0f, 1.75f, 90.0f};

// The calm water around the moving yacht: flatter than around a moored one.
constexpr float kPilotWaveScale = 0.005f;

constexpr int32_t kDockBlipColour = 22;

// Leaving a vehicle: locked while at the helm.
constexpr int32_t kExitVehicleControl = 75;

Vector3 YachtPosition() { return GetEntityCoords(yachtEntities.yachtRoot, false); }

// ---- ending --------------------------------------------------------------------------
// What every end of piloting shares: the docks go, the ped frozen at the helm
// is let go while it is still the player, and once the yacht is moored the
// boat goes (the next pass makes the "Yacht" blip at the anchorage).
void LeaveTheHelm() {
    for (Blip& blip : dockBlips) RemoveBlipIfHeld(blip);
    LetGoIfStillThePlayer(pilotPed);
}

void ClearPiloting() {
    if (DoesEntityExist(pilotVehicle)) DeleteVehicle(&pilotVehicle);
    piloting = false;
    dockingActive = false;
    RemoveYachtBlip();  // gone since the helm: the next pass makes it at the anchorage
}

// The hand-over to the relocation, which moors the yacht at `anchorage`,
// saves it and stands the player on the bridge (or, when it cannot be saved,
// moors it back at the record's anchorage).
void Dock(int32_t anchorage) {
    RecordStep("docking prompt answered: anchorage %d", anchorage);
    interactionBusy = true;
    relocationTarget = anchorage;
    // The exit control, if held now, stays the script's through the fade:
    // else the player would leave the boat behind the black screen.
    ClaimedControlHeld(kExitVehicleControl);
    LeaveTheHelm();
    RelocateYacht();
    ClearPiloting();
    interactionBusy = false;
}

// The game took the player from the helm (a death, an arrest, a change of
// character) and has put them somewhere of its own, behind its own screen:
// the yacht goes back to its anchorage without a fade or a move of ours, and
// streams in there when the player comes near.
void AbandonTheHelm() {
    LeaveTheHelm();
    MoorAtRecordAnchorage();
    ClearPiloting();
}

// ---- start ---------------------------------------------------------------------------
// A start whose wait for the game gave up: what it made goes, the player is
// let go where they stand, and the streaming builds the moored yacht again.
// The moored hull is the map section's: it goes with the section, never by
// a delete.
void GiveUpPiloting() {
    RecordStep("piloting given up");
    if (DoesEntityExist(pilotVehicle)) DeleteVehicle(&pilotVehicle);
    DeleteObjectIfLive(yachtEntities.pilotHull);
    DeleteObjectIfLive(yachtEntities.yachtRoot);  // the pilot build's own, if made
    piloting = false;
    yachtSpawned = false;  // first, so the boards (released at the start) are not begun again
    DespawnYacht();
    FreezeEntityPosition(PlayerPedId(), false);
}

[[gnu::noinline]] void StartPiloting() {
    pilotRequested = false;
    float heading = GetEntityHeading(yachtEntities.yachtRoot);  // the moored hull's
    piloting = true;
    RecordStep("piloting started");
    CalmWaterOff();     // the moored yacht's calm water goes
    TearDownYacht();
    // The moored hull goes with its map section, and the game may hand its
    // number out again at once (to the pilot build's own root, even): it
    // names nothing of ours any more.
    yachtEntities.yachtRoot = 0;

    StartBuild();
    if (!LoadModel(kPilotBoatModel)) {
        GiveUpPiloting();
        return;
    }
    float waterHeight = 0.0f;
    GetWaterHeight(anchorPosition.x, anchorPosition.y, anchorPosition.z, &waterHeight);
    pilotVehicle = CreateVehicle(kPilotBoatModel, anchorPosition.x, anchorPosition.y, waterHeight, 0.0f, true, true);
    heading += kBoatTurn;
    if (heading > 360.0f) heading -= 360.0f;  // 360 itself stays
    SetEntityHeading(pilotVehicle, heading);
    SetEntityVisible(pilotVehicle, false, false);
    SetModelAsNoLongerNeeded(kPilotBoatModel);
    SetEntityCollision(pilotVehicle, false, true);

    if (!SpawnPilotYacht()) {
        GiveUpPiloting();
        return;
    }
    // Where piloting began, for the rest of it (the boards and the on-board
    // controller measure from here).
    anchorPosition = YachtPosition();

    const Object root = yachtEntities.yachtRoot;
    AttachEntityToEntity(root, pilotVehicle, kYachtOnBoatBone, kYachtOnBoatOffset.x, kYachtOnBoatOffset.y,
                         kYachtOnBoatOffset.z, kYachtOnBoatRotation.x, kYachtOnBoatRotation.y, kYachtOnBoatRotation.z,
                         true, true, true, false, 2, true);
    pilotPed = PlayerPedId();
    SetPedIntoVehicle(pilotPed, pilotVehicle, -1);  // still frozen, at the wheel
    SetEntityCollision(root, true, true);
    SetEntityCollision(yachtEntities.pilotHull, true, true);
    HideYachtBlip();
    dockingActive = true;
    RecordStep("piloting: at the helm");

    CalmWaterAt(YachtPosition(), kPilotWaveScale);
    for (int32_t a = 1; a <= kAnchorageCount; ++a) {
        const Vector3 dock = AnchoragePosition(a);
        dockBlips[a - 1] = AddNamedBlip(dock.x, dock.y, dock.z, kDockBlipColour, true, kDockBlipName);
    }
}

// ---- per frame -------------------------------------------------------------------------
[[gnu::noinline]] void SteerFrame() {
    // Control 75 keeps a player at the helm in the boat, so being out of it
    // means the game took them: a death, an arrest, a change of character.
    // The yacht goes back to where it was moored, and the ped frozen at the
    // helm is let go (after a change of character, left as the game left it).
    if (!DoesEntityExist(pilotVehicle) || !IsPedInVehicle(PlayerPedId(), pilotVehicle, false)) {
        AbandonTheHelm();
        return;
    }

    // Remove before adding: one area at any moment. An area the game refused
    // last frame is not held, so none is removed, and it is asked for again.
    CalmWaterOff();
    const Vector3 p = YachtPosition();
    CalmWaterAt(p, kPilotWaveScale);
    ClaimControl(kExitVehicleControl);  // and F's other control

    for (int32_t i = 1; i <= kAnchorageCount; ++i) {
        const bool nearDock = Distance3D(GetBlipCoords(dockBlips[i - 1]), p) < kDockRadius;
        if (!nearDock) continue;
        ShowContextPrompt(kDockPrompt);
        if (!IsContextKeyPressed() || interactionBusy) continue;
        Dock(i);
        return;
    }
}

}  // namespace

// ---- UpdatePiloting ----------------------------------------------------------------------
// Both steps stay out of line: inlined, their registers would be saved on
// every frame, the owned frames without a pilot too.
void UpdatePiloting() {
    if (pilotRequested) StartPiloting();
    if (dockingActive) SteerFrame();
}
