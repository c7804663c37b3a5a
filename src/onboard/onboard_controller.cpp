// The on-board frame: its two distance gates, the guests' clips, the
// passages and the bridge point, then the jacuzzi.
#include "onboard/onboard_controller.h"

#include "data/anchorages.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "onboard/jacuzzi.h"
#include "ownership/management_menu.h"
#include "persistence/yacht_record.h"
#include "world/map_data.h"
#include "world/game_wait.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/world_state.h"

namespace {

constexpr float kFarGate = 400.0f;   // at or beyond: nothing runs, the guests start afresh on return
constexpr float kNearGate = 80.0f;   // at or beyond: only the guests are animated
constexpr float kPassageRadius = 1.5f;
constexpr double kBridgeRadius = 1.2;

// One-way: every landing lies outside every trigger's radius, so a passage
// never carries the player straight back.
struct Passage {
    const Vector3* trigger;
    const Vector3* landing;
};
constexpr YachtPositions& pos = yachtPositions;
constexpr Passage kPassages[] = {
    {&pos.passage1EntryPos, &pos.passage1ExitPos},
    {&pos.passage2EntryPos, &pos.passage2ExitPos},
    {&pos.passage3EntryPos, &pos.passage3ExitPos},
    {&pos.passage4EntryPos, &pos.boardingPointPos},
};

// The next clip of a guest whose clip has ended (or on the restart); false
// when its dictionary never came, the guests then held. Kept out of the
// guests' loop, which runs every frame near the yacht and only reads clips.
[[gnu::noinline]] bool GiveGuestItsNextClip(int32_t seat) {
    const Ped guest = yachtEntities.jacuzziGuests[seat];
    const char* dictionary = guestAnimDicts[seat];
    guestAnimNames[seat] = IdleClip(GetRandomIntInRange(kIdleClipRollMin, kIdleClipRollEnd), guestAnimNames[seat]);
    RequestAnimDict(dictionary);
    if (!WaitForGame(WaitFor::AnimDict, [dictionary] { return HasAnimDictLoaded(dictionary); })) {
        // The guests keep what they play until the next restart (the
        // player's return from afar, or a rebuild) tries again.
        RemoveAnimDict(dictionary);
        guestAnimsHeld = true;
        guestAnimRestart = false;
        return false;
    }
    PlayIdleClip(guest, dictionary, guestAnimNames[seat]);
    RemoveAnimDict(dictionary);
    return true;
}

// Each guest runs its clip to the end, then gets the next at random; the
// restart gives every guest a fresh clip at once. The dictionary is given
// back once the clip plays, as the captain's is.
[[gnu::noinline]] void AnimateGuests() {
    if (guestAnimsHeld && !guestAnimRestart) return;
    guestAnimsHeld = false;
    for (int32_t seat = 1; seat <= kJacuzziSeatCount; ++seat) {
        if (seatFree[seat]) continue;
        if (!guestAnimRestart &&
            !IdleClipEnded(yachtEntities.jacuzziGuests[seat], guestAnimDicts[seat], guestAnimNames[seat])) {
            continue;
        }
        if (!GiveGuestItsNextClip(seat)) return;
    }
    guestAnimRestart = false;
}

void TakePassages(const Vector3& player) {
    for (const Passage& passage : kPassages) {
        if (!(Distance3D(*passage.trigger, player) < kPassageRadius)) continue;
        RecordStep("passage %d taken", static_cast<int32_t>(&passage - kPassages));
        if (!FadeOutAndWait()) return;  // the player stays where they stand
        PlacePlayer(*passage.landing);
        DoScreenFadeIn(kFadeMs);
    }
}

}  // namespace

bool guestAnimsHeld = false;

const char* guestAnimNames[kJacuzziSeatCount + 1] = {
    kIdleClips[3], kIdleClips[3], kIdleClips[3], kIdleClips[3], kIdleClips[3],
    kIdleClips[3], kIdleClips[3], kIdleClips[3], kIdleClips[3],
};

void ResetOnBoard() {
    for (const char*& name : guestAnimNames) name = kIdleClips[3];
    guestAnimsHeld = false;
    heldOwner = 0;
}

Ped heldOwner = 0;

namespace {

bool OnBridgePoint(const Vector3& at) {
    return static_cast<double>(Distance3D(yachtPositions.bridgePointPos, at)) < kBridgeRadius;
}

// An owner that is no longer the player (a death's respawn, a change of
// character) is the game's now, and its number may already name another
// script's entity: it is forgotten without a word to it.
void LetGoOfHeldOwner() {
    LetGoIfStillThePlayer(heldOwner);
    heldOwner = 0;
}

}  // namespace

void UpdateOnBoard() {
    FollowTheStay();
    if (!yachtSpawned) return;
    // One position for the whole frame, also after a passage has moved the
    // player: the bridge point and the jacuzzi react from the next frame.
    const Vector3 player = GetEntityCoords(PlayerPedId(), false);
    const float distance = Distance3D(anchorPosition, player);
    if (distance >= kFarGate) {
        guestAnimRestart = true;
        return;
    }
    const bool hasJacuzzi = yachtRecord.model != 0;
    if (hasJacuzzi) AnimateGuests();
    // At the helm the player sits in the boat: the moored yacht's passages,
    // bridge point and jacuzzi, whose positions stay where it was moored,
    // are not theirs to walk into.
    if (distance >= kNearGate || piloting) return;

    TakePassages(player);
    // Each of the menu's moves rebuilds the yacht from its map sections, which
    // a running mission may have taken away.
    const bool onBridgePoint = OnBridgePoint(player);
    if (onBridgePoint && !MapDataReady()) {
        LetGoOfHeldOwner();  // until the mission has ended
    } else if (onBridgePoint) {
        const Ped owner = PlayerPedId();
        FreezeEntityPosition(owner, true);
        ManagementMenu();
        // Back leaves the owner frozen on the bridge point, for the menu to
        // open again on the next pass; a player who is no longer on it (moved
        // by the menu, or someone else now) is let go.
        heldOwner = owner;
        if (!OnBridgePoint(GetEntityCoords(PlayerPedId(), false))) LetGoOfHeldOwner();
    }
    if (!hasJacuzzi) return;
    CheckJacuzziSeats(player);
    UpdateSwimwear(player);
}
