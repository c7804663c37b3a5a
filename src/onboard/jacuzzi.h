// The jacuzzi of a PISCES or AQUARIUS: the player's stay at a free place (in
// behind a fade, random idle clips in the water, out to the centre point) and
// the swimwear worn near it. The on-board controller follows a stay under
// way every pass, and calls the places' and the swimwear's per-frame tests
// only when the yacht has a jacuzzi. Owns the stay's state and the outfit
// the swimwear replaced.
#pragma once

#include <cstdint>

#include "data/player_texts.h"  // the prompts' texts
#include "host/game_calls.h"
#include "host/game_types.h"
#include "world/game_wait.h"

// The four idle clips the player and the guests play from their
// dictionaries, picked by a roll of GetRandomIntInRange(1, 5).
constexpr int32_t kIdleClipRollMin = 1;
constexpr int32_t kIdleClipRollEnd = 5;
constexpr const char* kIdleClips[kIdleClipRollEnd - kIdleClipRollMin] = {"idle_a", "idle_b", "idle_c", "base"};
// The clip of a roll 1..4; any other roll keeps `current`.
constexpr const char* IdleClip(int32_t roll, const char* current) {
    return roll >= kIdleClipRollMin && roll < kIdleClipRollEnd ? kIdleClips[roll - kIdleClipRollMin] : current;
}
// A clip whose progress reads this much has ended: the next one is due.
constexpr float kIdleClipEnded = 0.99f;
// A clip played once reads a progress of 0 once it has stopped, so on a long
// frame the reads can step from below kIdleClipEnded straight to 0: a clip the
// ped no longer plays has ended too. Inline: every guest asks it every frame
// near the yacht.
inline bool IdleClipEnded(Ped ped, const char* dictionary, const char* clip) {
    constexpr int32_t kAnyTask = 3;
    return GetEntityAnimTime(ped, dictionary, clip) >= kIdleClipEnded ||
           !IsEntityPlayingAnim(ped, dictionary, clip, kAnyTask);
}
// Plays an idle clip once, blended in and out; its dictionary must be in.
void PlayIdleClip(Ped ped, const char* dictionary, const char* clip);

// The prompts at a free place (kEnterHelp, kExitHelp, data/player_texts.h):
// to sit down, and once seated to get up.

// The stay: one for the whole jacuzzi, advanced only while the player stands
// (or sits) at a free place.
constexpr int32_t kJacuzziOutside = 0;
constexpr int32_t kJacuzziLoading = 1;
constexpr int32_t kJacuzziChoosingClip = 2;
constexpr int32_t kJacuzziInWater = 3;
constexpr int32_t kJacuzziLeaving = 4;

extern int32_t jacuzziState;     // start kJacuzziOutside
extern const char* jacuzziDict;  // start the first seated dictionary; chosen on entering
extern const char* jacuzziClip;  // start "base"; chosen each time a clip ends
extern Ped jacuzziPed;           // start 0: the ped that sat down; the stay is only ever theirs
extern WaitClock jacuzziDictClock;  // start not started: the wait for jacuzziDict, restarted on entering

// The swimwear. The outfit goes back only onto the ped it was taken from: once
// the player is another ped (a change of character) it is dropped.
extern bool swimwearOn;          // start false
extern int32_t savedOutfit[6];   // start 0: drawable and texture of components 3, 4 and 6, in that order
extern Ped outfitPed;            // start 0: the ped savedOutfit was taken from

// Per frame, with the player position the controller read at the start of
// its frame: serves every free place the player stands at within the
// jacuzzi.
// The stay and the outfit state to their start values, at each start of the
// script: a stay the game's reload cut short is over.
void ResetJacuzzi();
// Every pass, wherever the player is and whether or not the yacht is built:
// a stay whose player the game took away (a change of character; a death's
// respawn or an arrest away from the place while sitting down) ends, its
// black screen coming back. No call while no stay is under way.
void FollowTheStay();
void CheckJacuzziSeats(const Vector3& player);
// One step of the stay at place 1..8; may hold the fiber through a fade.
void JacuzziSeat(int32_t seat);
// Per frame: swimwear on within 4.25 m of the centre, the outfit back beyond 4.75 m.
void UpdateSwimwear(const Vector3& player);
