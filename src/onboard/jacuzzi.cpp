// The jacuzzi's tables (places, dictionaries, clips, swimwear), the stay's
// five states and the swimwear zone.
//
// Index: tables | the stay | swimwear
#include "onboard/jacuzzi.h"

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/keyboard_state.h"
#include "menu/help_text.h"
#include "world/game_wait.h"
#include "world/screen_fade.h"
#include "world/yacht_entities.h"

namespace {

// ---- tables ---------------------------------------------------------------------------

enum class Posture { Standing, Seated };

// Places 1 and 8 stand, 2..7 sit; the player turns to the guests' heading
// there (kJacuzziSeatHeadings).
constexpr Posture PostureAt(int32_t seat) { return seat == 1 || seat == kJacuzziSeatCount ? Posture::Standing : Posture::Seated; }

struct DictRow {
    Posture posture;
    int32_t roll;
    const char* dictionary;
};
constexpr DictRow kPlayerDicts[] = {
    {Posture::Seated,   1, "anim@amb@yacht@jacuzzi@seated@male@variation_01@"},
    {Posture::Seated,   2, "anim@amb@yacht@jacuzzi@seated@male@variation_02@"},
    {Posture::Seated,   3, "anim@amb@yacht@jacuzzi@seated@male@variation_03@"},
    {Posture::Seated,   4, "anim@amb@yacht@jacuzzi@seated@male@variation_05@"},
    {Posture::Standing, 1, "anim@amb@yacht@jacuzzi@standing@male@variation_01@"},
    {Posture::Standing, 2, "anim@amb@yacht@jacuzzi@standing@male@variation_02@"},
};
constexpr int32_t kSeatedRollEnd = 5;    // rolls 1..4
constexpr int32_t kStandingRollEnd = 3;  // rolls 1..2

constexpr float kNearJacuzzi = 5.0f;  // below: the places are looked at
constexpr float kAtPlace = 1.0f;      // below: the player stands at the place

// Blend-out of the stop: a fast blend, so the clip ends at once.
constexpr float kStopBlendOut = -8.0f;

// Swimwear by the story character's ped type; components 3, 4 and 6.
constexpr int32_t kAnyOtherPedType = -1;
struct SwimwearRow {
    int32_t pedType;          // kAnyOtherPedType: every type not listed above it
    int32_t top, legs, feet;  // drawables of components 3, 4 and 6, texture 0 ...
    int32_t legsTextureRollEnd;  // ... except the legs' when this is not 0: rolled from 0..end-1
};
constexpr SwimwearRow kSwimwear[] = {
    {0,                26, 27, 1, 0},
    {1,                26, 18, 5, 5},
    {kAnyOtherPedType, 16, 26, 1, 9},
};
constexpr int32_t kOutfitComponents[] = {3, 4, 6};
constexpr float kSwimwearOnBelow = 4.25f;
// Farther than the on radius, so a player lingering at one edge is not
// changed back and forth.
constexpr float kSwimwearOffBeyond = 4.75f;

// A roll outside the table leaves the dictionary as it was.
void ChooseDict(Posture posture) {
    const int32_t roll = GetRandomIntInRange(1, posture == Posture::Seated ? kSeatedRollEnd : kStandingRollEnd);
    for (const DictRow& row : kPlayerDicts)
        if (row.posture == posture && row.roll == roll) jacuzziDict = row.dictionary;
}

// ---- the stay ---------------------------------------------------------------------------

void Enter(int32_t seat) {
    ShowContextPrompt(kEnterHelp);
    if (!IsContextKeyPressed()) return;
    RecordStep("jacuzzi prompt answered: entering at place %d", seat);
    jacuzziState = kJacuzziLoading;
    jacuzziPed = PlayerPedId();
    FreezeEntityPosition(jacuzziPed, true);
    if (!FadeOutAndWait()) {
        FreezeEntityPosition(PlayerPedId(), false);
        jacuzziState = kJacuzziOutside;
        return;
    }
    ChooseDict(PostureAt(seat));
    jacuzziDictClock = WaitClock{};
}

// Sitting down called off behind its black screen: the stay's dictionary
// goes, and the player is let go where they are, in sight.
void CallOffSittingDown(Ped player) {
    RemoveAnimDict(jacuzziDict);
    FreezeEntityPosition(player, false);
    jacuzziState = kJacuzziOutside;
    DoScreenFadeIn(kFadeMs);
}

// Tried every frame, behind the black screen, until the dictionary is in or
// its bound has passed: then the player is let go at the place.
void SitDown(int32_t seat) {
    RequestAnimDict(jacuzziDict);
    if (!HasAnimDictLoaded(jacuzziDict)) {
        if (WaitBoundPassed(WaitFor::AnimDict, jacuzziDictClock)) CallOffSittingDown(PlayerPedId());
        return;
    }
    WaitDelivered(WaitFor::AnimDict);
    const Ped player = PlayerPedId();
    FreezeEntityPosition(player, false);
    jacuzziPed = player;
    AttachEntityToEntity(player, yachtEntities.markers.jacuzziSeats[seat], 1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                         kJacuzziSeatHeadings[seat], true, true, true, false, 2, true);
    jacuzziState = kJacuzziChoosingClip;
    RecordStep("jacuzzi: seated at place %d", seat);
    DoScreenFadeIn(kFadeMs);
}

void PlayNextClip() {
    jacuzziClip = IdleClip(GetRandomIntInRange(kIdleClipRollMin, kIdleClipRollEnd), jacuzziClip);
    PlayIdleClip(PlayerPedId(), jacuzziDict, jacuzziClip);
    jacuzziState = kJacuzziInWater;
}

// The exit test follows the clip test in the same frame, so a key held since
// entering takes the player out at once.
void StayInWater() {
    const Ped player = PlayerPedId();
    if (IdleClipEnded(player, jacuzziDict, jacuzziClip)) jacuzziState = kJacuzziChoosingClip;
    ShowContextPrompt(kExitHelp);
    if (!IsContextKeyPressed()) return;
    RecordStep("jacuzzi prompt answered: leaving");
    // The way out: it goes ahead in the open when the screen cannot go black,
    // or another mod holding the screen would keep the player in the water.
    FadeOutOnTheWayOut();
    StopAnimTask(player, jacuzziDict, jacuzziClip, kStopBlendOut);
    jacuzziState = kJacuzziLeaving;
}

// The player is someone else now: the ped that sat down is no longer ours to
// keep in the water, and the stay's dictionary is given back. The old ped is
// left as the game left it, never named again: the game may have removed it
// and handed its number to another script's entity, even in this frame.
void LetGoOfTheOldPed() {
    jacuzziPed = 0;
    RemoveAnimDict(jacuzziDict);
    jacuzziState = kJacuzziOutside;
}

void Leave() {
    const Ped player = PlayerPedId();
    DetachEntity(player, true, true);
    const Vector3& centre = yachtPositions.jacuzziCentrePos;
    SetEntityCoordsNoOffset(player, centre.x, centre.y, centre.z, false, false, false);
    RemoveAnimDict(jacuzziDict);
    jacuzziState = kJacuzziOutside;
    RecordStep("jacuzzi: left");
    DoScreenFadeIn(kFadeMs);
}

// ---- swimwear ------------------------------------------------------------------------------

const SwimwearRow& SwimwearFor(int32_t pedType) {
    for (const SwimwearRow& row : kSwimwear)
        if (row.pedType == pedType || row.pedType == kAnyOtherPedType) return row;
    return kSwimwear[sizeof kSwimwear / sizeof kSwimwear[0] - 1];
}

void PutOnSwimwear() {
    const Ped player = PlayerPedId();
    int32_t* saved = savedOutfit;
    for (int32_t component : kOutfitComponents) {
        *saved++ = GetPedDrawableVariation(player, component);
        *saved++ = GetPedTextureVariation(player, component);
    }
    outfitPed = player;
    const SwimwearRow& row = SwimwearFor(GetPedType(player));
    const int32_t legsTexture = row.legsTextureRollEnd != 0 ? GetRandomIntInRange(0, row.legsTextureRollEnd) : 0;
    SetPedComponentVariation(player, 3, row.top, 0, 0);
    SetPedComponentVariation(player, 4, row.legs, legsTexture, 0);
    SetPedComponentVariation(player, 6, row.feet, 0, 0);
    swimwearOn = true;
}

void TakeOffSwimwear() {
    const Ped player = PlayerPedId();
    const int32_t* saved = savedOutfit;
    for (int32_t component : kOutfitComponents) {
        SetPedComponentVariation(player, component, saved[0], saved[1], 0);
        saved += 2;
    }
    swimwearOn = false;
}

}  // namespace

int32_t jacuzziState = kJacuzziOutside;
const char* jacuzziDict = kPlayerDicts[0].dictionary;
const char* jacuzziClip = kIdleClips[3];  // "base"
Ped jacuzziPed = 0;
bool swimwearOn = false;
int32_t savedOutfit[6] = {};
Ped outfitPed = 0;
WaitClock jacuzziDictClock;

void ResetJacuzzi() {
    jacuzziState = kJacuzziOutside;
    jacuzziDict = kPlayerDicts[0].dictionary;
    jacuzziClip = kIdleClips[3];
    jacuzziPed = 0;
    swimwearOn = false;
    for (int32_t& value : savedOutfit) value = 0;
    outfitPed = 0;
    jacuzziDictClock = WaitClock{};
}

void PlayIdleClip(Ped ped, const char* dictionary, const char* clip) {
    TaskPlayAnim(ped, dictionary, clip, 1.5f, -1.5f, -1, 0, 0.0f, false, false, false);
}

void FollowTheStay() {
    if (jacuzziState == kJacuzziOutside) return;
    const bool behindTheFade = jacuzziState == kJacuzziLoading || jacuzziState == kJacuzziLeaving;
    // After a change of character the old ped may still sit there, but the
    // player is someone else: the next free place must offer them a seat,
    // not the way out, and a black screen of the stay comes back (the new one
    // is neither seated nor set down at the centre).
    const Ped player = PlayerPedId();
    if (player != jacuzziPed) {
        LetGoOfTheOldPed();
        if (behindTheFade) DoScreenFadeIn(kFadeMs);
        return;
    }
    // Sitting down goes on only at the place: a player the game has taken
    // from it behind the fade (a death's respawn, an arrest) is let go.
    if (jacuzziState != kJacuzziLoading) return;
    if (Distance3D(yachtPositions.jacuzziCentrePos, GetEntityCoords(player, false)) < kNearJacuzzi) return;
    RecordStep("jacuzzi: taken from the place while sitting down");
    CallOffSittingDown(player);
}

void CheckJacuzziSeats(const Vector3& player) {
    if (!(Distance3D(yachtPositions.jacuzziCentrePos, player) < kNearJacuzzi)) return;
    // One place a frame, the nearest (the lower on a tie): places stand close
    // enough that a player between two is within reach of both.
    int32_t nearest = 0;
    float nearestDistance = kAtPlace;
    for (int32_t seat = 1; seat <= kJacuzziSeatCount; ++seat) {
        if (!seatFree[seat]) continue;
        const float distance = Distance3D(yachtPositions.jacuzziSeatPos[seat], player);
        if (distance < nearestDistance) {
            nearest = seat;
            nearestDistance = distance;
        }
    }
    if (nearest != 0) JacuzziSeat(nearest);
}

void JacuzziSeat(int32_t seat) {
    switch (jacuzziState) {
        case kJacuzziOutside: Enter(seat); break;
        case kJacuzziLoading: SitDown(seat); break;
        case kJacuzziChoosingClip: PlayNextClip(); break;
        case kJacuzziInWater: StayInWater(); break;
        case kJacuzziLeaving: Leave(); break;
        default: break;
    }
}

void UpdateSwimwear(const Vector3& player) {
    const float distance = Distance3D(yachtPositions.jacuzziCentrePos, player);
    // The player is another ped since the swimwear went on: that outfit is
    // not this one's to wear, so it is dropped rather than put on a stranger.
    if (swimwearOn && PlayerPedId() != outfitPed) swimwearOn = false;
    if (!swimwearOn && distance < kSwimwearOnBelow)
        PutOnSwimwear();
    else if (swimwearOn && distance > kSwimwearOffBeyond)
        TakeOffSwimwear();
}
