// The entity domain beyond existence and position (world.h): models and
// animation dictionaries that load some frames after they are requested, the
// script's claims on them, and what the script set on each entity (tasks,
// clothing, colours, anchoring...). Queried by tests through these functions.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/world.h"

namespace sim {

// ---- models ------------------------------------------------------------------
// A requested model loads after this many frames (default 2); a model the
// game does not have (outside the catalogue, hash 0, or made missing by a
// test) never loads. Creating an entity from a model that has not loaded is
// an error and gives no entity.
void SetModelLoadFrames(int frames);
void SetModelMissing(uint32_t model, bool missing = true);  // false: the game has it again
bool ModelLoaded(uint32_t model);
bool GameHasModel(uint32_t model);      // in the game's catalogue (sim/natives/model_catalogue.cpp)
std::vector<uint32_t> GameModels();
// Models the script has requested and not yet released.
std::set<uint32_t> ClaimedModels();

// The next `count` object creates give a handle that never becomes live (as
// when the game cannot make the object in time).
void FailNextObjectCreates(int count);

// ---- animation dictionaries ----------------------------------------------------
void SetAnimDictLoadFrames(int frames);
// A dictionary the game cannot give (a damaged archive): it never loads.
void SetAnimDictMissing(const std::string& dictionary, bool missing = true);
bool AnimDictLoaded(const std::string& dictionary);
std::set<std::string> ClaimedAnimDicts();

// ---- clips ---------------------------------------------------------------------
// An entity plays one clip at a time: TaskPlayAnim replaces the one before.
// A clip lasts this long on the clock (default 4000 ms); one with flag 1
// loops. GetEntityAnimTime answers the progress 0..1 of the clip the entity
// plays when dictionary and clip match it, and 0 otherwise: also once a clip
// that does not loop has run out or StopAnimTask has stopped it, because the
// entity no longer plays it. So at a low frame rate (SetFrameStepMs) the
// reads of a clip can step from below 0.99 straight to 0. IsEntityPlayingAnim
// answers whether the entity plays the clip now (any task flag).
void SetAnimClipMs(uint64_t ms);
float EntityAnimTime(int32_t handle, const std::string& dictionary, const std::string& clip);
bool EntityPlayingAnim(int32_t handle, const std::string& dictionary, const std::string& clip);

// ---- what the script set on entities -----------------------------------------------
struct PlayedAnim {
    std::string dictionary;
    std::string clip;
    int32_t flag = 0;
    int frameStarted = 0;
    uint64_t startMs = 0;
    int frameStopped = -1;  // StopAnimTask's frame, -1 while not stopped
};

struct EntityDetails {
    std::vector<PlayedAnim> anims;                 // every TaskPlayAnim, in order
    std::map<int, std::pair<int, int>> components; // component -> (drawable, texture)
    std::map<int, std::pair<int, int>> props;
    std::vector<int> colours;                      // the six vehicle colour indices, -1 when unset
    int32_t livery = -1;
    bool anchored = false;
    bool keepTask = false;
    bool defaultClothing = false;
    bool enemy = true;
    bool blockingEvents = false;
    bool canRagdollFromImpact = true;
    bool canBeTargetted = true;
    bool canBeDamaged = true;
    bool collision = true;
    int32_t pedType = -1;                          // CreatePed's; the player's follows the story character
    int visiblePartCalls = 0;                      // the object call made on visible parts
};
EntityDetails& Details(int32_t handle);
const EntityDetails* FindDetails(int32_t handle);
void ForgetDetails(int32_t handle);  // a handle handed out again starts bare

// ---- the player in vehicles --------------------------------------------------------
// SetPedIntoVehicle seats a ped at once; moving a seated ped with
// SetEntityCoordsNoOffset takes it out, and a deleted vehicle leaves its
// peds standing where it was.
void SetPlayerVehicle(int32_t vehicle);  // the player in its driver's seat; 0: out of any vehicle
int32_t PlayerVehicle();                 // the vehicle the player sits in, 0 for none
int32_t PlayerSeat();                    // and the seat, -1 the driver's
// The player at the wheel moves the vehicle: it stands at `to` facing
// `heading`, and whatever is attached to it follows. Only from the driver's
// seat of a vehicle that is not frozen; false, and nothing moves, otherwise.
bool DrivePlayerVehicle(const Vec3& to, float heading);
// The player dies where they are (in a vehicle, the body stays in its seat);
// `framesDead` frames later the game brings the same ped back at `respawnAt`,
// out of any vehicle and otherwise as it was (a freeze stays).
void KillPlayer(const Vec3& respawnAt, int framesDead);
bool PlayerDead();

namespace entities {
void Reset();
void Reload();  // the game's reload: the script's models and dictionaries freed, the player alive
void Advance();
}  // namespace entities

}  // namespace sim
