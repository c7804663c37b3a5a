// Entities, models, peds, vehicles and animations: creation, attachment,
// appearance and deletion. Stricter than the game where a careless script
// would get away with it there: creation insists that the model has loaded,
// and any call on a deleted entity is an error (the dispatch reports those).
#include <algorithm>
#include <cstdio>
#include <map>

#include "sim/entities.h"
#include "sim/native_table.h"
#include "sim/sim.h"

namespace sim {

namespace {

struct Loading {
    std::map<uint32_t, int> modelReadyFrame;       // model -> frame from which it counts as loaded
    std::set<uint32_t> modelClaims;
    std::set<uint32_t> missingModels;
    std::set<std::string> missingDicts;
    int modelLoadFrames = 2;
    std::map<std::string, int> dictReadyFrame;
    std::set<std::string> dictClaims;
    int dictLoadFrames = 2;
    std::map<int32_t, EntityDetails> details;
    int failingObjectCreates = 0;
    uint64_t clipMs = 4000;
    int respawnFrame = -1;  // >= 0 while the player is dead
    Vec3 respawnAt;
};
Loading loading;

// The dispatch has already refused a deleted entity.
Entity* LiveEntity(const NativeCall& c, size_t argument) {
    Entity* e = FindEntity(c.Int(argument));
    if (e == nullptr) {
        ReportError(c.call.role + " on " + std::to_string(c.Int(argument)) + ", which was never an entity");
        return nullptr;
    }
    return e->exists ? e : nullptr;
}

std::string HashText(uint32_t model) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", model);
    return text;
}

// The game makes nothing from a model that is not in memory.
bool ModelReadyFor(const NativeCall& c, uint32_t model) {
    if (ModelLoaded(model)) return true;
    ReportError(c.call.role + " of model " + HashText(model) + ", which has not loaded");
    c.ReturnInt(0);
    return false;
}

// ---- models --------------------------------------------------------------------
void RequestModelHandler(const NativeCall& c) {
    const uint32_t m = c.Hash(0);
    loading.modelClaims.insert(m);
    if (GameHasModel(m) && loading.missingModels.count(m) == 0 && loading.modelReadyFrame.count(m) == 0)
        loading.modelReadyFrame[m] = FrameNumber() + loading.modelLoadFrames;
}
void HasModelLoadedHandler(const NativeCall& c) { c.ReturnBool(ModelLoaded(c.Hash(0))); }
void SetModelAsNoLongerNeededHandler(const NativeCall& c) { loading.modelClaims.erase(c.Hash(0)); }

// ---- creation --------------------------------------------------------------------
void CreateObjectHandler(const NativeCall& c) {
    if (!ModelReadyFor(c, c.Hash(0))) return;
    Entity& e = CreateEntity(EntityKind::Object, c.Hash(0), c.Position(1), 0.0f, c.call.role);
    if (loading.failingObjectCreates > 0) {
        --loading.failingObjectCreates;
        DeleteEntity(e.handle);
    }
    c.ReturnEntity(e.handle);
}
void CreatePedHandler(const NativeCall& c) {
    if (!ModelReadyFor(c, c.Hash(1))) return;
    Entity& e = CreateEntity(EntityKind::Ped, c.Hash(1), c.Position(2), c.Float(5), c.call.role);
    Details(e.handle).pedType = c.Int(0);
    c.ReturnEntity(e.handle);
}
void CreateVehicleHandler(const NativeCall& c) {
    c.Arg(7);  // the game reads every argument it declares, the eighth included
    if (!ModelReadyFor(c, c.Hash(0))) return;
    const int32_t made = CreateEntity(EntityKind::Vehicle, c.Hash(0), c.Position(1), c.Float(4), c.call.role).handle;
    c.ReturnEntity(made);
}

void DeleteByPointer(const NativeCall& c, EntityKind kind) {
    if (c.IsNull(0)) {
        ReportError(c.call.role + " with a null pointer");
        return;
    }
    int32_t* handle = c.Out<int32_t>(0);
    Entity* e = FindEntity(*handle);
    if (e == nullptr || !e->exists) {
        ReportError(c.call.role + " of " + std::to_string(*handle) + ", which does not exist");
        return;
    }
    if (e->kind != kind) ReportError(c.call.role + " of an entity of another kind");
    // Entities attached to a deleted one stay where they stood (read while
    // it still stands).
    const std::set<int32_t>& live = world::Get().liveEntities;
    for (int32_t h : live) {
        Entity& other = *FindEntity(h);
        if (other.attachment.parent != *handle) continue;
        other.position = WorldPosition(h);
        other.heading = WorldHeading(h);
        other.attachment = Attachment{};
    }
    // Its peds are left standing where it was.
    for (int32_t h : live) {
        Entity& other = *FindEntity(h);
        if (other.vehicle != *handle) continue;
        other.position = WorldPosition(h);
        other.vehicle = 0;
    }
    DeleteEntity(*handle);
    ScriptLearnsGone(*handle);
    *handle = 0;
}
void DeleteObjectHandler(const NativeCall& c) { DeleteByPointer(c, EntityKind::Object); }
void DeletePedHandler(const NativeCall& c) { DeleteByPointer(c, EntityKind::Ped); }
void DeleteVehicleHandler(const NativeCall& c) { DeleteByPointer(c, EntityKind::Vehicle); }

// ---- placement -----------------------------------------------------------------------
void AttachEntityToEntityHandler(const NativeCall& c) {
    const int32_t p15 = c.Int(15);
    Entity* e = LiveEntity(c, 0);
    if (e == nullptr) return;
    if (!EntityExists(c.Int(1))) ReportError("AttachEntityToEntity to an entity that does not exist");
    Attachment& a = e->attachment;
    a.parent = c.Int(1);
    a.bone = c.Int(2);
    a.offset = c.Position(3);
    a.rotation = c.Position(6);
    a.p9 = c.Bool(9);
    a.p10 = c.Bool(10);
    a.p11 = c.Bool(11);
    a.isPed = c.Bool(12);
    a.vertexIndex = c.Int(13);
    a.fixedRotation = c.Bool(14);
    a.p15 = p15;
}
void DetachEntityHandler(const NativeCall& c) {
    Entity* e = LiveEntity(c, 0);
    if (e == nullptr || e->attachment.parent == 0) return;
    e->position = WorldPosition(e->handle);
    e->heading = WorldHeading(e->handle);
    e->attachment = Attachment{};
}
void SetEntityHeadingHandler(const NativeCall& c) {
    if (Entity* e = LiveEntity(c, 0)) e->heading = c.Float(1);
}
void SetEntityDynamicHandler(const NativeCall& c) {
    if (Entity* e = LiveEntity(c, 0)) e->dynamic = c.Bool(1);
}
void SetEntityVisibleHandler(const NativeCall& c) {
    if (Entity* e = LiveEntity(c, 0)) e->visible = c.Bool(1);
}
void SetEntityCollisionHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).collision = c.Bool(1);
}
void SetEntityCanBeDamagedHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).canBeDamaged = c.Bool(1);
}
void SetObjectTintIndexHandler(const NativeCall& c) {
    if (Entity* e = LiveEntity(c, 0)) e->tint = c.Int(1);
}
void VisiblePartCallHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) ++Details(c.Int(0)).visiblePartCalls;
}
void GetClosestObjectOfTypeHandler(const NativeCall& c) {
    const Vec3 centre = c.Position(0);
    const float radius = c.Float(3);
    int32_t best = 0;
    float bestDistance = radius;
    for (const Entity* e : LiveEntitiesOfModel(c.Hash(4))) {
        if (e->kind != EntityKind::Object) continue;
        const float d = Distance(WorldPosition(e->handle), centre);
        if (d <= bestDistance) {
            bestDistance = d;
            best = e->handle;
        }
    }
    c.ReturnEntity(best);
}

// ---- peds ----------------------------------------------------------------------------
void IsPedModelHandler(const NativeCall& c) {
    const Entity* e = FindEntity(c.Int(0));
    c.ReturnBool(e != nullptr && e->exists && e->model == c.Hash(1));
}
// The three story characters' ped types, as the game answers them for the
// player's ped.
int32_t StoryCharacterPedType(uint32_t model) {
    const char* const characters[] = {"player_zero", "player_one", "player_two"};
    for (int32_t type = 0; type < 3; ++type)
        if (model == Joaat(characters[type])) return type;
    return 0;
}
void GetPedTypeHandler(const NativeCall& c) {
    const EntityDetails* d = FindDetails(c.Int(0));
    const Entity* e = FindEntity(c.Int(0));
    if ((d == nullptr || d->pedType < 0) && e != nullptr) {
        c.ReturnInt(StoryCharacterPedType(e->model));
        return;
    }
    c.ReturnInt(d != nullptr && d->pedType >= 0 ? d->pedType : 0);
}
void IsPedInVehicleHandler(const NativeCall& c) {
    const Entity* ped = FindEntity(c.Int(0));
    c.ReturnBool(ped != nullptr && ped->exists && ped->vehicle != 0 && ped->vehicle == c.Int(1));
}
void SetPedIntoVehicleHandler(const NativeCall& c) {
    Entity* ped = LiveEntity(c, 0);
    const Entity* vehicle = FindEntity(c.Int(1));
    if (ped == nullptr || ped->kind != EntityKind::Ped || vehicle == nullptr || !vehicle->exists ||
        vehicle->kind != EntityKind::Vehicle) {
        ReportError("SetPedIntoVehicle of #" + std::to_string(c.Int(0)) + " into #" + std::to_string(c.Int(1)) +
                    ", which is not a live ped and vehicle");
        return;
    }
    ped->vehicle = vehicle->handle;
    ped->seat = c.Int(2);
}
void SetPedDefaultComponentVariationHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).defaultClothing = true;
}
void SetPedComponentVariationHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).components[c.Int(1)] = {c.Int(2), c.Int(3)};
}
void GetPedDrawableVariationHandler(const NativeCall& c) {
    const EntityDetails* d = FindDetails(c.Int(0));
    auto it = d ? d->components.find(c.Int(1)) : std::map<int, std::pair<int, int>>::const_iterator{};
    c.ReturnInt(d && it != d->components.end() ? it->second.first : 0);
}
void GetPedTextureVariationHandler(const NativeCall& c) {
    const EntityDetails* d = FindDetails(c.Int(0));
    auto it = d ? d->components.find(c.Int(1)) : std::map<int, std::pair<int, int>>::const_iterator{};
    c.ReturnInt(d && it != d->components.end() ? it->second.second : 0);
}
void SetPedPropIndexHandler(const NativeCall& c) {
    c.Arg(5);  // the game reads every argument it declares, the sixth included
    if (LiveEntity(c, 0)) Details(c.Int(0)).props[c.Int(1)] = {c.Int(2), c.Int(3)};
}
void SetPedAsEnemyHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).enemy = c.Bool(1);
}
void SetBlockingOfNonTemporaryEventsHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).blockingEvents = c.Bool(1);
}
void SetPedCanRagdollFromPlayerImpactHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).canRagdollFromImpact = c.Bool(1);
}
void SetPedCanBeTargettedHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).canBeTargetted = c.Bool(1);
}
void SetPedKeepTaskHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).keepTask = c.Bool(1);
}

// ---- animations ------------------------------------------------------------------------
void RequestAnimDictHandler(const NativeCall& c) {
    loading.dictClaims.insert(c.Text(0));
    if (loading.dictReadyFrame.count(c.Text(0)) == 0) loading.dictReadyFrame[c.Text(0)] = FrameNumber() + loading.dictLoadFrames;
}
void HasAnimDictLoadedHandler(const NativeCall& c) { c.ReturnBool(AnimDictLoaded(c.Text(0))); }
void RemoveAnimDictHandler(const NativeCall& c) { loading.dictClaims.erase(c.Text(0)); }
void TaskPlayAnimHandler(const NativeCall& c) {
    if (!LiveEntity(c, 0)) return;
    if (!AnimDictLoaded(c.Text(1))) ReportError("TaskPlayAnim from \"" + c.Text(1) + "\", which is not loaded");
    Details(c.Int(0)).anims.push_back(PlayedAnim{c.Text(1), c.Text(2), c.Int(6), FrameNumber(), ClockMs(), -1});
}
// The clip the entity plays now, if it is this one.
PlayedAnim* CurrentClip(int32_t handle, const std::string& dictionary, const std::string& clip) {
    auto it = loading.details.find(handle);
    if (it == loading.details.end() || it->second.anims.empty()) return nullptr;
    PlayedAnim& last = it->second.anims.back();
    return last.dictionary == dictionary && last.clip == clip && last.frameStopped < 0 ? &last : nullptr;
}
void GetEntityAnimTimeHandler(const NativeCall& c) {
    if (FindEntity(c.Int(0)) == nullptr) ReportError("GetEntityAnimTime of an entity that never existed");
    c.ReturnFloat(EntityAnimTime(c.Int(0), c.Text(1), c.Text(2)));
}
void IsEntityPlayingAnimHandler(const NativeCall& c) {
    if (FindEntity(c.Int(0)) == nullptr) ReportError("IsEntityPlayingAnim of an entity that never existed");
    c.Int(3);  // the task flag: every clip the model plays counts, whatever the flag
    c.ReturnBool(EntityPlayingAnim(c.Int(0), c.Text(1), c.Text(2)));
}
void StopAnimTaskHandler(const NativeCall& c) {
    if (!LiveEntity(c, 0)) return;
    if (PlayedAnim* playing = CurrentClip(c.Int(0), c.Text(1), c.Text(2))) playing->frameStopped = FrameNumber();
}

// ---- vehicles -----------------------------------------------------------------------------
void SetVehicleLiveryHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).livery = c.Int(1);
}
void SetColours(const NativeCall& c, size_t first, size_t count) {
    if (!LiveEntity(c, 0)) return;
    std::vector<int>& colours = Details(c.Int(0)).colours;
    colours.resize(6, -1);
    for (size_t i = 0; i < count; ++i) colours[first + i] = c.Int(1 + i);
}
void SetVehicleColoursHandler(const NativeCall& c) { SetColours(c, 0, 2); }
void SetVehicleExtraColoursHandler(const NativeCall& c) { SetColours(c, 2, 2); }
void SetVehicleColour5Handler(const NativeCall& c) { SetColours(c, 4, 1); }
void SetVehicleColour6Handler(const NativeCall& c) { SetColours(c, 5, 1); }
void SetBoatAnchorHandler(const NativeCall& c) {
    if (LiveEntity(c, 0)) Details(c.Int(0)).anchored = c.Bool(1);
}

const NativeDef kEntityNatives[] = {
    {0x6B9BBD38AB0796DF, "AttachEntityToEntity", "eeiffffffbbbbibi", AttachEntityToEntityHandler},
    {0x961AC54BF0613F5D, "DetachEntity", "ebb", DetachEntityHandler},
    {0x8E2530AA8ADA980E, "SetEntityHeading", "ef", SetEntityHeadingHandler},
    {0x1718DE8E3F2823CA, "SetEntityDynamic", "eb", SetEntityDynamicHandler},
    {0xEA1C610A04DB6BBB, "SetEntityVisible", "ebb", SetEntityVisibleHandler},
    {0x1A9205C1B9EE827F, "SetEntityCollision", "ebb", SetEntityCollisionHandler},
    {0x1760FFA8AB074D66, "SetEntityCanBeDamaged", "eb", SetEntityCanBeDamagedHandler},
    {0x346D81500D088F42, "GetEntityAnimTime", "ess", GetEntityAnimTimeHandler},
    {0x1F0B79228E461EC9, "IsEntityPlayingAnim", "essi", IsEntityPlayingAnimHandler},
    {0x509D5878EB39E842, "CreateObject", "hfffbbb", CreateObjectHandler},
    {0x9A294B2138ABB884, "CreateObjectNoOffset", "hfffbbb", CreateObjectHandler},
    {0xE143FA2249364369, "GetClosestObjectOfType", "ffffhbbb", GetClosestObjectOfTypeHandler},
    {0x971DA0055324D033, "SetObjectTintIndex", "ei", SetObjectTintIndexHandler},
    {0xB365FC0C4E27FFA7, "VisiblePartCall", "e", VisiblePartCallHandler},
    {0x539E0AE3E6634B9F, "DeleteObject", "p", DeleteObjectHandler},
    {0x963D27A58DF860AC, "RequestModel", "h", RequestModelHandler},
    {0x98A4EB5D89A0C952, "HasModelLoaded", "h", HasModelLoadedHandler},
    {0xE532F5D78798DAAB, "SetModelAsNoLongerNeeded", "h", SetModelAsNoLongerNeededHandler},
    {0xD49F9B0955C367DE, "CreatePed", "ihffffbb", CreatePedHandler},
    {0x9614299DCB53E54B, "DeletePed", "p", DeletePedHandler},
    {0xC9D55B1A358A5BF7, "IsPedModel", "eh", IsPedModelHandler},
    {0xFF059E1E4C01E63C, "GetPedType", "e", GetPedTypeHandler},
    {0xA3EE4A07279BB9DB, "IsPedInVehicle", "eeb", IsPedInVehicleHandler},
    {0xF75B0D629E1C063D, "SetPedIntoVehicle", "eei", SetPedIntoVehicleHandler},
    {0x45EEE61580806D63, "SetPedDefaultComponentVariation", "e", SetPedDefaultComponentVariationHandler},
    {0x262B14F48D29DE80, "SetPedComponentVariation", "eiiii", SetPedComponentVariationHandler},
    {0x67F3780DD425D4FC, "GetPedDrawableVariation", "ei", GetPedDrawableVariationHandler},
    {0x04A355E041E004E6, "GetPedTextureVariation", "ei", GetPedTextureVariationHandler},
    {0x93376B65A266EB5F, "SetPedPropIndex", "eiiibi", SetPedPropIndexHandler},
    {0x02A0C9720B854BFA, "SetPedAsEnemy", "eb", SetPedAsEnemyHandler},
    {0x9F8AA94D6D97DBF4, "SetBlockingOfNonTemporaryEvents", "eb", SetBlockingOfNonTemporaryEventsHandler},
    {0xDF993EE5E90ABA25, "SetPedCanRagdollFromPlayerImpact", "eb", SetPedCanRagdollFromPlayerImpactHandler},
    {0x63F58F7C80513AAD, "SetPedCanBeTargetted", "eb", SetPedCanBeTargettedHandler},
    {0x971D38760FBC02EF, "SetPedKeepTask", "eb", SetPedKeepTaskHandler},
    {0xD3BD40951412FEF6, "RequestAnimDict", "s", RequestAnimDictHandler},
    {0xD031A9162D01088C, "HasAnimDictLoaded", "s", HasAnimDictLoadedHandler},
    {0xF66A602F829E2A06, "RemoveAnimDict", "s", RemoveAnimDictHandler},
    {0xEA47FE3719165B94, "TaskPlayAnim", "essffiifbbb", TaskPlayAnimHandler},
    {0x97FF36A1D40EA00A, "StopAnimTask", "essf", StopAnimTaskHandler},
    {0xAF35D0D2583051B0, "CreateVehicle", "hffffbbb", CreateVehicleHandler},
    {0xEA386986E786A54F, "DeleteVehicle", "p", DeleteVehicleHandler},
    {0x60BF608F1B8CD1B6, "SetVehicleLivery", "ei", SetVehicleLiveryHandler},
    {0x4F1D4BE3A7F24601, "SetVehicleColours", "eii", SetVehicleColoursHandler},
    {0x2036F561ADD12E33, "SetVehicleExtraColours", "eii", SetVehicleExtraColoursHandler},
    {0xF40DD601A65F7F19, "SetVehicleColour5", "ei", SetVehicleColour5Handler},  // SET_VEHICLE_EXTRA_COLOUR_5
    {0x6089CDF6A57F326C, "SetVehicleColour6", "ei", SetVehicleColour6Handler},  // SET_VEHICLE_EXTRA_COLOUR_6
    {0x75DBEC174AEEAD10, "SetBoatAnchor", "eb", SetBoatAnchorHandler},
};

}  // namespace

void FailNextObjectCreates(int count) { loading.failingObjectCreates = count; }

void SetModelLoadFrames(int frames) { loading.modelLoadFrames = frames; }
void SetModelMissing(uint32_t model, bool missing) {
    if (missing)
        loading.missingModels.insert(model);
    else
        loading.missingModels.erase(model);
}
// A model made missing is gone from memory too, as a dictionary is: the game
// evicts what no script holds, and the soak makes missing only such models.
bool ModelLoaded(uint32_t model) {
    if (loading.missingModels.count(model) != 0) return false;
    auto it = loading.modelReadyFrame.find(model);
    return it != loading.modelReadyFrame.end() && FrameNumber() >= it->second;
}
std::set<uint32_t> ClaimedModels() { return loading.modelClaims; }

void SetAnimDictLoadFrames(int frames) { loading.dictLoadFrames = frames; }
void SetAnimDictMissing(const std::string& dictionary, bool missing) {
    if (missing)
        loading.missingDicts.insert(dictionary);
    else
        loading.missingDicts.erase(dictionary);
}
bool AnimDictLoaded(const std::string& dictionary) {
    if (loading.missingDicts.count(dictionary) != 0) return false;
    auto it = loading.dictReadyFrame.find(dictionary);
    return it != loading.dictReadyFrame.end() && FrameNumber() >= it->second;
}
std::set<std::string> ClaimedAnimDicts() { return loading.dictClaims; }

void SetAnimClipMs(uint64_t ms) { loading.clipMs = ms; }
bool EntityPlayingAnim(int32_t handle, const std::string& dictionary, const std::string& clip) {
    const PlayedAnim* playing = CurrentClip(handle, dictionary, clip);
    if (playing == nullptr || loading.clipMs == 0) return false;
    return playing->flag == 1 || ClockMs() - playing->startMs < loading.clipMs;
}
float EntityAnimTime(int32_t handle, const std::string& dictionary, const std::string& clip) {
    // A clip played once reads 0 once it has run out or been stopped, not 1:
    // the game answers 0 for a clip the entity no longer plays.
    if (!EntityPlayingAnim(handle, dictionary, clip)) return 0.0f;
    const PlayedAnim* playing = CurrentClip(handle, dictionary, clip);
    const uint64_t elapsed = ClockMs() - playing->startMs;
    return static_cast<float>(elapsed % loading.clipMs) / static_cast<float>(loading.clipMs);
}

EntityDetails& Details(int32_t handle) { return loading.details[handle]; }
void ForgetDetails(int32_t handle) { loading.details.erase(handle); }
const EntityDetails* FindDetails(int32_t handle) {
    auto it = loading.details.find(handle);
    return it == loading.details.end() ? nullptr : &it->second;
}

void SetPlayerVehicle(int32_t vehicle) {
    Entity* player = FindEntity(PlayerPed());
    if (player == nullptr) return;
    player->vehicle = vehicle;
    player->seat = -1;
}
int32_t PlayerVehicle() {
    const Entity* player = FindEntity(PlayerPed());
    return player != nullptr && EntityExists(player->vehicle) ? player->vehicle : 0;
}
int32_t PlayerSeat() {
    const Entity* player = FindEntity(PlayerPed());
    return player != nullptr ? player->seat : 0;
}

bool DrivePlayerVehicle(const Vec3& to, float heading) {
    Entity* vehicle = FindEntity(PlayerVehicle());
    if (vehicle == nullptr || PlayerSeat() != -1 || vehicle->frozen || vehicle->attachment.parent != 0) return false;
    vehicle->position = to;
    vehicle->heading = heading;
    return true;
}

void KillPlayer(const Vec3& respawnAt, int framesDead) {
    loading.respawnFrame = FrameNumber() + framesDead;
    loading.respawnAt = respawnAt;
}
bool PlayerDead() { return loading.respawnFrame >= 0; }

namespace entities {
void Reset() { loading = Loading{}; }
// The game's reload frees the script's models and dictionaries; what the
// test made missing or slow stays so.
void Reload() {
    loading.modelReadyFrame.clear();
    loading.modelClaims.clear();
    loading.dictReadyFrame.clear();
    loading.dictClaims.clear();
    loading.respawnFrame = -1;
}
void Advance() {
    if (loading.respawnFrame < 0 || FrameNumber() < loading.respawnFrame) return;
    loading.respawnFrame = -1;
    Entity* player = FindEntity(PlayerPed());
    if (player == nullptr) return;
    player->vehicle = 0;
    player->position = loading.respawnAt;
}
}  // namespace entities

NativeTable EntityNatives() { return TableOf(kEntityNatives); }

}  // namespace sim
