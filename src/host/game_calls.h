// Game calls: the one place that knows the game's function hashes and the
// host's call protocol. Every other file calls these named, typed functions.
//
// Protocol of one call: nativeInit(hash); one nativePush64 per argument in
// order; nativeCall. Arguments go in 64-bit slots: 32-bit integers, booleans,
// model hashes and handles in the low half with the high half zero (so -1 goes
// as 0x00000000FFFFFFFF); floats as their 32-bit pattern, high half zero; text
// and out-parameters as addresses. Results are read at once through the
// returned pointer: a 32-bit value or float at byte 0, a text address at byte
// 0, a position as three floats at bytes 0, 8 and 16.
//
// To add a call: one line under the banner of its kind, with the role name,
// the hash and typed parameters; the simulated game needs the same role in its
// own table (sim/natives/) before a test can make it. Push every parameter the
// game declares: the host's argument slots keep what the previous call left in
// them, so one left out is read as junk. A trailing parameter the system has no
// use for is pushed here as the game's own scripts pass it (0 or false).
//
// Index: entities and models | peds | vehicles | map and world | screen,
//        fades and controls | text and drawing | blips and checkpoints |
//        cameras | render targets and movies | statistics and feed |
//        keyboard | clock
#pragma once

#include <cstdint>
#include <cstring>

#include "host/game_types.h"
#include "host/host_library.h"

namespace game_call {

inline uint64_t Pack(int32_t value) { return static_cast<uint32_t>(value); }
inline uint64_t Pack(uint32_t value) { return value; }
inline uint64_t Pack(bool value) { return value ? 1u : 0u; }
inline uint64_t Pack(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline uint64_t Pack(const char* text) { return reinterpret_cast<uintptr_t>(text); }
template <typename T>
inline uint64_t Pack(T* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

// The slots are packed before the call opens: as integers they wait in
// registers the host's functions keep, where a float would have to go to the
// stack and come back for each push.
template <typename... Slots>
inline const uint64_t* InvokePacked(uint64_t hash, Slots... slots) {
    nativeInit(hash);
    (nativePush64(slots), ...);
    return nativeCall();
}
template <typename... Args>
inline const uint64_t* Invoke(uint64_t hash, Args... args) {
    return InvokePacked(hash, Pack(args)...);
}

inline int32_t ReadInt(const uint64_t* result) {
    int32_t value = 0;
    std::memcpy(&value, result, sizeof value);
    return value;
}
inline uint32_t ReadUnsigned(const uint64_t* result) { return static_cast<uint32_t>(ReadInt(result)); }
inline bool ReadBool(const uint64_t* result) { return ReadInt(result) != 0; }
inline float ReadFloat(const uint64_t* result) {
    float value = 0.0f;
    std::memcpy(&value, result, sizeof value);
    return value;
}
inline const char* ReadText(const uint64_t* result) {
    uint64_t address = 0;
    std::memcpy(&address, result, sizeof address);
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(address));
}
inline Vector3 ReadVector(const uint64_t* result) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(result);
    Vector3 v;
    std::memcpy(&v.x, bytes + 0, sizeof v.x);
    std::memcpy(&v.y, bytes + 8, sizeof v.y);
    std::memcpy(&v.z, bytes + 16, sizeof v.z);
    return v;
}

}  // namespace game_call

// ---- entities and models ---------------------------------------------------
inline bool DoesEntityExist(Entity e) { return game_call::ReadBool(game_call::Invoke(0x7239B21A38F536BA, e)); }
inline Vector3 GetEntityCoords(Entity e, bool alive) { return game_call::ReadVector(game_call::Invoke(0x3FEF770D40960D5A, e, alive)); }
inline float GetEntityHeading(Entity e) { return game_call::ReadFloat(game_call::Invoke(0xE83D4F9BA2A38914, e)); }
inline void SetEntityHeading(Entity e, float heading) { game_call::Invoke(0x8E2530AA8ADA980E, e, heading); }
inline void SetEntityCoordsNoOffset(Entity e, float x, float y, float z, bool keepX, bool keepY, bool keepZ) { game_call::Invoke(0x239A3351AC1DA385, e, x, y, z, keepX, keepY, keepZ); }
inline void SetEntityDynamic(Entity e, bool dynamic) { game_call::Invoke(0x1718DE8E3F2823CA, e, dynamic); }
inline void SetEntityVisible(Entity e, bool visible, bool unknown) { game_call::Invoke(0xEA1C610A04DB6BBB, e, visible, unknown); }
inline void SetEntityCollision(Entity e, bool collision, bool keepPhysics) { game_call::Invoke(0x1A9205C1B9EE827F, e, collision, keepPhysics); }
inline void SetEntityCanBeDamaged(Entity e, bool canBeDamaged) { game_call::Invoke(0x1760FFA8AB074D66, e, canBeDamaged); }
inline void FreezeEntityPosition(Entity e, bool frozen) { game_call::Invoke(0x428CA6DBD1094446, e, frozen); }
inline void AttachEntityToEntity(Entity e, Entity target, int32_t bone, float x, float y, float z, float rx, float ry, float rz,
                                 bool p9, bool p10, bool p11, bool isPed, int32_t vertexIndex, bool fixedRotation) {
    game_call::Invoke(0x6B9BBD38AB0796DF, e, target, bone, x, y, z, rx, ry, rz, p9, p10, p11, isPed, vertexIndex, fixedRotation, 0);
}
inline void DetachEntity(Entity e, bool p1, bool p2) { game_call::Invoke(0x961AC54BF0613F5D, e, p1, p2); }
inline float GetEntityAnimTime(Entity e, const char* dictionary, const char* clip) { return game_call::ReadFloat(game_call::Invoke(0x346D81500D088F42, e, dictionary, clip)); }
inline bool IsEntityPlayingAnim(Entity e, const char* dictionary, const char* clip, int32_t taskFlag) { return game_call::ReadBool(game_call::Invoke(0x1F0B79228E461EC9, e, dictionary, clip, taskFlag)); }
inline Object CreateObject(Hash model, float x, float y, float z, bool isNetwork, bool missionEntity, bool door) { return game_call::ReadInt(game_call::Invoke(0x509D5878EB39E842, model, x, y, z, isNetwork, missionEntity, door)); }
inline Object CreateObjectNoOffset(Hash model, float x, float y, float z, bool isNetwork, bool missionEntity, bool door) { return game_call::ReadInt(game_call::Invoke(0x9A294B2138ABB884, model, x, y, z, isNetwork, missionEntity, door)); }
inline Object GetClosestObjectOfType(float x, float y, float z, float radius, Hash model, bool isMission, bool p6, bool p7) { return game_call::ReadInt(game_call::Invoke(0xE143FA2249364369, x, y, z, radius, model, isMission, p6, p7)); }
inline void SetObjectTintIndex(Object o, int32_t tint) { game_call::Invoke(0x971DA0055324D033, o, tint); }
// Made once on every visible yacht part right after it is shown; nothing is read back.
inline void VisiblePartCall(Object o) { game_call::Invoke(0xB365FC0C4E27FFA7, o); }
inline void DeleteObject(Object* o) { game_call::Invoke(0x539E0AE3E6634B9F, o); }
inline void RequestModel(Hash model) { game_call::Invoke(0x963D27A58DF860AC, model); }
inline bool HasModelLoaded(Hash model) { return game_call::ReadBool(game_call::Invoke(0x98A4EB5D89A0C952, model)); }
inline void SetModelAsNoLongerNeeded(Hash model) { game_call::Invoke(0xE532F5D78798DAAB, model); }
inline Hash GetHashKey(const char* name) { return game_call::ReadUnsigned(game_call::Invoke(0xD24D37CC275948CC, name)); }

// ---- peds ------------------------------------------------------------------
inline Ped PlayerPedId() { return game_call::ReadInt(game_call::Invoke(0xD80958FC74E988A6)); }
inline Ped CreatePed(int32_t pedType, Hash model, float x, float y, float z, float heading, bool isNetwork, bool scriptHostPed) { return game_call::ReadInt(game_call::Invoke(0xD49F9B0955C367DE, pedType, model, x, y, z, heading, isNetwork, scriptHostPed)); }
inline void DeletePed(Ped* p) { game_call::Invoke(0x9614299DCB53E54B, p); }
inline bool IsPedModel(Ped p, Hash model) { return game_call::ReadBool(game_call::Invoke(0xC9D55B1A358A5BF7, p, model)); }
inline int32_t GetPedType(Ped p) { return game_call::ReadInt(game_call::Invoke(0xFF059E1E4C01E63C, p)); }
inline bool IsPedInVehicle(Ped p, Vehicle v, bool atGetIn) { return game_call::ReadBool(game_call::Invoke(0xA3EE4A07279BB9DB, p, v, atGetIn)); }
inline void SetPedIntoVehicle(Ped p, Vehicle v, int32_t seat) { game_call::Invoke(0xF75B0D629E1C063D, p, v, seat); }
inline void SetPedDefaultComponentVariation(Ped p) { game_call::Invoke(0x45EEE61580806D63, p); }
inline void SetPedComponentVariation(Ped p, int32_t component, int32_t drawable, int32_t texture, int32_t palette) { game_call::Invoke(0x262B14F48D29DE80, p, component, drawable, texture, palette); }
inline int32_t GetPedDrawableVariation(Ped p, int32_t component) { return game_call::ReadInt(game_call::Invoke(0x67F3780DD425D4FC, p, component)); }
inline int32_t GetPedTextureVariation(Ped p, int32_t component) { return game_call::ReadInt(game_call::Invoke(0x04A355E041E004E6, p, component)); }
inline void SetPedPropIndex(Ped p, int32_t component, int32_t drawable, int32_t texture, bool attach) { game_call::Invoke(0x93376B65A266EB5F, p, component, drawable, texture, attach, 0); }
inline void SetPedAsEnemy(Ped p, bool enemy) { game_call::Invoke(0x02A0C9720B854BFA, p, enemy); }
inline void SetBlockingOfNonTemporaryEvents(Ped p, bool blocking) { game_call::Invoke(0x9F8AA94D6D97DBF4, p, blocking); }
inline void SetPedCanRagdollFromPlayerImpact(Ped p, bool canRagdoll) { game_call::Invoke(0xDF993EE5E90ABA25, p, canRagdoll); }
inline void SetPedCanBeTargetted(Ped p, bool canBeTargetted) { game_call::Invoke(0x63F58F7C80513AAD, p, canBeTargetted); }
inline void SetPedKeepTask(Ped p, bool keep) { game_call::Invoke(0x971D38760FBC02EF, p, keep); }
inline void RequestAnimDict(const char* dictionary) { game_call::Invoke(0xD3BD40951412FEF6, dictionary); }
inline bool HasAnimDictLoaded(const char* dictionary) { return game_call::ReadBool(game_call::Invoke(0xD031A9162D01088C, dictionary)); }
inline void RemoveAnimDict(const char* dictionary) { game_call::Invoke(0xF66A602F829E2A06, dictionary); }
inline void TaskPlayAnim(Ped p, const char* dictionary, const char* clip, float blendIn, float blendOut, int32_t duration, int32_t flag,
                         float playbackRate, bool lockX, bool lockY, bool lockZ) {
    game_call::Invoke(0xEA47FE3719165B94, p, dictionary, clip, blendIn, blendOut, duration, flag, playbackRate, lockX, lockY, lockZ);
}
inline void StopAnimTask(Ped p, const char* dictionary, const char* clip, float p3) { game_call::Invoke(0x97FF36A1D40EA00A, p, dictionary, clip, p3); }

// ---- vehicles --------------------------------------------------------------
inline Vehicle CreateVehicle(Hash model, float x, float y, float z, float heading, bool isNetwork, bool missionEntity) { return game_call::ReadInt(game_call::Invoke(0xAF35D0D2583051B0, model, x, y, z, heading, isNetwork, missionEntity, false)); }
inline void DeleteVehicle(Vehicle* v) { game_call::Invoke(0xEA386986E786A54F, v); }
inline void SetVehicleLivery(Vehicle v, int32_t livery) { game_call::Invoke(0x60BF608F1B8CD1B6, v, livery); }
inline void SetVehicleColours(Vehicle v, int32_t primary, int32_t secondary) { game_call::Invoke(0x4F1D4BE3A7F24601, v, primary, secondary); }
inline void SetVehicleExtraColours(Vehicle v, int32_t pearl, int32_t wheel) { game_call::Invoke(0x2036F561ADD12E33, v, pearl, wheel); }
// SET_VEHICLE_EXTRA_COLOUR_5
inline void SetVehicleColour5(Vehicle v, int32_t colour) { game_call::Invoke(0xF40DD601A65F7F19, v, colour); }
// SET_VEHICLE_EXTRA_COLOUR_6
inline void SetVehicleColour6(Vehicle v, int32_t colour) { game_call::Invoke(0x6089CDF6A57F326C, v, colour); }
inline void SetBoatAnchor(Vehicle v, bool anchored) { game_call::Invoke(0x75DBEC174AEEAD10, v, anchored); }

// ---- map and world ---------------------------------------------------------
inline void LoadOnlineMaps() { game_call::Invoke(0x0888C3502DBBEEF5); }
inline bool GetMissionFlag() { return game_call::ReadBool(game_call::Invoke(0xA33CDCCDA663159E)); }
inline bool GetIsLoadingScreenActive() { return game_call::ReadBool(game_call::Invoke(0x10D0A8F259E93EC9)); }
inline void RequestIpl(const char* name) { game_call::Invoke(0x41B4893843BBDB74, name); }
inline void RemoveIpl(const char* name) { game_call::Invoke(0xEE6C5AD3ECE0A82D, name); }
inline int32_t AddNavBlockingBox(float x, float y, float z, float width, float length, float height, float heading, bool p7, int32_t flags) { return game_call::ReadInt(game_call::Invoke(0xFCD5C8E06E502F5A, x, y, z, width, length, height, heading, p7, flags)); }
inline void RemoveNavBlockingBox(int32_t box) { game_call::Invoke(0x46399A7895957C0E, box); }
inline int32_t AddWaterCalmingQuad(float xLow, float yLow, float xHigh, float yHigh, float height) { return game_call::ReadInt(game_call::Invoke(0xFDBF4CDBC07E1706, xLow, yLow, xHigh, yHigh, height)); }
inline void RemoveWaterCalmingQuad(int32_t quad) { game_call::Invoke(0xB1252E3E59A82AAF, quad); }
// SET_CALMED_WAVE_HEIGHT_SCALER
inline void SetWaveScale(float scale) { game_call::Invoke(0x547237AA71AB44DE, scale); }
inline bool GetWaterHeight(float x, float y, float z, float* height) { return game_call::ReadBool(game_call::Invoke(0x8EE6B53CE13A9794, x, y, z, height)); }
inline float GetDistanceBetweenCoords(float x1, float y1, float z1, float x2, float y2, float z2, bool useZ) { return game_call::ReadFloat(game_call::Invoke(0xF1B760881820C952, x1, y1, z1, x2, y2, z2, useZ)); }
// The 3-D distance every radius of the system is tested with.
inline float Distance3D(const Vector3& a, const Vector3& b) { return GetDistanceBetweenCoords(a.x, a.y, a.z, b.x, b.y, b.z, true); }
inline int32_t GetRandomIntInRange(int32_t min, int32_t max) { return game_call::ReadInt(game_call::Invoke(0xD53343AA4FB7DD28, min, max)); }

// ---- screen, fades and controls --------------------------------------------
inline void DoScreenFadeOut(int32_t ms) { game_call::Invoke(0x891B5B39AC6302AF, ms); }
inline void DoScreenFadeIn(int32_t ms) { game_call::Invoke(0xD4E8E24955024033, ms); }
inline bool IsScreenFadedOut() { return game_call::ReadBool(game_call::Invoke(0xB16FCE9DDC7BA182)); }
inline bool IsControlPressed(int32_t group, int32_t control) { return game_call::ReadBool(game_call::Invoke(0xF3A21BCD95725A4A, group, control)); }
inline void DisableControlAction(int32_t group, int32_t control, bool disable) { game_call::Invoke(0xFE99B66D079CF6BC, group, control, disable); }
// Held or not, also while disabled (IsControlPressed reads a disabled control as released).
inline bool IsDisabledControlPressed(int32_t group, int32_t control) { return game_call::ReadBool(game_call::Invoke(0xE2587F8CBBD87B1D, group, control)); }
inline void PlaySoundFrontend(int32_t soundId, const char* name, const char* soundSet, bool p3) { game_call::Invoke(0x67C540AA08E4A6F5, soundId, name, soundSet, p3); }
inline void GetScreenResolution(int32_t* width, int32_t* height) { game_call::Invoke(0x888D57E407E63624, width, height); }

// ---- text and drawing ------------------------------------------------------
inline void SetTextFont(int32_t font) { game_call::Invoke(0x66E0276CC5F6B9DA, font); }
inline void SetTextScale(float p0, float scale) { game_call::Invoke(0x07C837F9A01C34C9, p0, scale); }
inline void SetTextColour(int32_t r, int32_t g, int32_t b, int32_t a) { game_call::Invoke(0xBE6B23FFA53FB442, r, g, b, a); }
inline void SetTextCentre(bool centre) { game_call::Invoke(0xC02F4DBFB51D988B, centre); }
inline void SetTextDropShadow(int32_t distance, int32_t r, int32_t g, int32_t b, int32_t a) { game_call::Invoke(0x465C84BC39F1C351, distance, r, g, b, a); }
inline void SetTextEdge(int32_t p0, int32_t r, int32_t g, int32_t b, int32_t a) { game_call::Invoke(0x441603240D202FA6, p0, r, g, b, a); }
inline void BeginDisplayText(const char* type) { game_call::Invoke(0x25FBB336DF1804CB, type); }
inline void AddTextComponentString(const char* text) { game_call::Invoke(0x6C188BE134E074AA, text); }
inline void EndDisplayText(float x, float y) { game_call::Invoke(0xCD015E5BB0D96A57, x, y, 0); }
inline void BeginLineCount(const char* type) { game_call::Invoke(0x521FB041D93DD0E4, type); }
inline int32_t EndLineCount(float x, float y) { return game_call::ReadInt(game_call::Invoke(0x9040DFB09BE75706, x, y)); }
inline float GetTextScaleHeight(float scale, int32_t font) { return game_call::ReadFloat(game_call::Invoke(0xDB88A37483346780, scale, font)); }
inline void DrawRect(float x, float y, float width, float height, int32_t r, int32_t g, int32_t b, int32_t a) { game_call::Invoke(0x3A618A217E5154F0, x, y, width, height, r, g, b, a, false); }
inline void BeginHelpText(const char* type) { game_call::Invoke(0x8509B634FBE7DA11, type); }
inline void EndHelpText(int32_t p0, bool loop, bool beep, int32_t shape) { game_call::Invoke(0x238FFE5C7B0498A6, p0, loop, beep, shape); }

// ---- blips and checkpoints -------------------------------------------------
inline Blip AddBlipForCoord(float x, float y, float z) { return game_call::ReadInt(game_call::Invoke(0x5A039BB0BCA604B6, x, y, z)); }
inline void RemoveBlip(Blip* blip) { game_call::Invoke(0x86A652570E5F25DD, blip); }
inline void SetBlipScale(Blip blip, float scale) { game_call::Invoke(0xD38744167B2FA257, blip, scale); }
inline void SetBlipSprite(Blip blip, int32_t sprite) { game_call::Invoke(0xDF735600A4696DAF, blip, sprite); }
inline void SetBlipColour(Blip blip, int32_t colour) { game_call::Invoke(0x03D7FB09E75D6B7E, blip, colour); }
inline void SetBlipAsShortRange(Blip blip, bool shortRange) { game_call::Invoke(0xBE8BE4FE60E27B72, blip, shortRange); }
inline void BeginBlipName(const char* type) { game_call::Invoke(0xF9113A30DE5C6670, type); }
inline void EndBlipName(Blip blip) { game_call::Invoke(0xBC38B49BCB83BC9B, blip); }
inline Vector3 GetBlipCoords(Blip blip) { return game_call::ReadVector(game_call::Invoke(0xFA7C7F0AADF25D09, blip)); }
inline Checkpoint CreateCheckpoint(int32_t type, float x, float y, float z, float toX, float toY, float toZ, float radius,
                                   int32_t r, int32_t g, int32_t b, int32_t a, int32_t reserved) {
    return game_call::ReadInt(game_call::Invoke(0x0134F0835AB6BFCB, type, x, y, z, toX, toY, toZ, radius, r, g, b, a, reserved));
}
inline void SetCheckpointCylinderHeight(Checkpoint c, float nearHeight, float farHeight, float radius) { game_call::Invoke(0x2707AAE9D9297D89, c, nearHeight, farHeight, radius); }
inline void DeleteCheckpoint(Checkpoint c) { game_call::Invoke(0xF5ED37F54CD4D52E, c); }

// ---- cameras ---------------------------------------------------------------
inline Cam CreateCam(const char* name, bool active) { return game_call::ReadInt(game_call::Invoke(0xC3981DCE61D9E13F, name, active)); }
inline void SetCamCoord(Cam cam, float x, float y, float z) { game_call::Invoke(0x4D41783FB745E42E, cam, x, y, z); }
inline void SetCamFov(Cam cam, float fov) { game_call::Invoke(0xB13C14F66A00D047, cam, fov); }
inline void PointCamAtCoord(Cam cam, float x, float y, float z) { game_call::Invoke(0xF75497BB865F0803, cam, x, y, z); }
inline void SetCamActive(Cam cam, bool active) { game_call::Invoke(0x026FB97D0A425F84, cam, active); }
inline void RenderScriptCams(bool render, bool ease, int32_t camera, bool p3, bool p4) { game_call::Invoke(0x07E5B515DB0636FC, render, ease, camera, p3, p4, 0); }
inline bool IsCamRendering(Cam cam) { return game_call::ReadBool(game_call::Invoke(0x02EC0AF5C5A49B7A, cam)); }
inline Cam GetRenderingCam() { return game_call::ReadInt(game_call::Invoke(0x5234F9F10919EABA)); }
inline void DestroyCam(Cam cam, bool p1) { game_call::Invoke(0x865908C81A2C22E9, cam, p1); }

// ---- render targets and movies ---------------------------------------------
inline bool IsNamedRenderTargetRegistered(const char* name) { return game_call::ReadBool(game_call::Invoke(0x78DCDC15C9F116B4, name)); }
inline bool RegisterNamedRenderTarget(const char* name, bool p1) { return game_call::ReadBool(game_call::Invoke(0x57D9C12635E25CE3, name, p1)); }
inline bool IsNamedRenderTargetLinked(Hash model) { return game_call::ReadBool(game_call::Invoke(0x113750538FA31298, model)); }
inline void LinkNamedRenderTarget(Hash model) { game_call::Invoke(0xF6C09E276AEB3F2D, model); }
inline int32_t GetNamedRenderTargetId(const char* name) { return game_call::ReadInt(game_call::Invoke(0x1A6478B61C6BDC3B, name)); }
inline bool ReleaseNamedRenderTarget(const char* name) { return game_call::ReadBool(game_call::Invoke(0xE9F6FFE837354DD4, name)); }
inline int32_t GetDefaultRenderTargetId() { return game_call::ReadInt(game_call::Invoke(0x52F0982D7FD156B6)); }
inline void SetTextRenderId(int32_t renderId) { game_call::Invoke(0x5F15302936E07111, renderId); }
inline void SetGfxDrawOrder(int32_t order) { game_call::Invoke(0x61BB1D9B3A95D802, order); }
inline void SetGfxDrawBehindPauseMenu(bool behind) { game_call::Invoke(0xC6372ECD45D73BCD, behind); }
// REQUEST_SCALEFORM_MOVIE
inline ScaleformMovie RequestScaleformMovie(const char* name) { return game_call::ReadInt(game_call::Invoke(0x11FE353CF9733E6F, name)); }
inline bool HasScaleformMovieLoaded(ScaleformMovie movie) { return game_call::ReadBool(game_call::Invoke(0x85F01B8D5B90570E, movie)); }
inline void ReleaseScaleformMovie(ScaleformMovie* movie) { game_call::Invoke(0x1D132D614DD86811, movie); }
inline bool BeginScaleformMethod(ScaleformMovie movie, const char* method) { return game_call::ReadBool(game_call::Invoke(0xF6E48914C7A8694E, movie, method)); }
// SCALEFORM_MOVIE_METHOD_ADD_PARAM_LITERAL_STRING
inline void AddScaleformParamString(const char* value) { game_call::Invoke(0x77FE3402004CD1B0, value); }
inline void AddScaleformParamBool(bool value) { game_call::Invoke(0xC58424BA936EB458, value); }
inline void BeginScaleformParamText(const char* label) { game_call::Invoke(0x80338406F3475E55, label); }
inline void EndScaleformParamText() { game_call::Invoke(0x362E2D3FE93A9959); }
inline void EndScaleformMethod() { game_call::Invoke(0xC6796A8FFA375E53); }
// SET_SCALEFORM_MOVIE_TO_USE_LARGE_RT
inline void SetNameMovieOption(ScaleformMovie movie, bool option) { game_call::Invoke(0x32F34FF7F617643B, movie, option); }
inline void DrawScaleformMovie(ScaleformMovie movie, float x, float y, float width, float height, int32_t r, int32_t g, int32_t b, int32_t a, int32_t p9) {
    game_call::Invoke(0x54972ADAF0294A93, movie, x, y, width, height, r, g, b, a, p9);
}

// ---- statistics and feed ---------------------------------------------------
inline bool StatGetInt(Hash stat, int32_t* value, int32_t p2) { return game_call::ReadBool(game_call::Invoke(0x767FBC2AC802EF3D, stat, value, p2)); }
inline bool StatSetInt(Hash stat, int32_t value, bool save) { return game_call::ReadBool(game_call::Invoke(0xB3271D7AB655B441, stat, value, save)); }
inline void BeginFeedPost(const char* type) { game_call::Invoke(0x202709F4C58A0424, type); }
inline void EndFeedPostMessageText(const char* dictionary, const char* picture, bool flash, int32_t iconType, const char* sender, const char* subject) {
    game_call::Invoke(0x1CCD9A37359072CF, dictionary, picture, flash, iconType, sender, subject);
}
inline void EndFeedPostTicker(bool blink, bool p1) { game_call::Invoke(0x2ED7843F8F801023, blink, p1); }

// ---- keyboard ----------------------------------------------------------------
inline void DisplayOnscreenKeyboard(int32_t p0, const char* title, const char* p2, const char* initial, const char* p4,
                                    const char* p5, const char* p6, int32_t maxLength) {
    game_call::Invoke(0x00DC833F2568DBF6, p0, title, p2, initial, p4, p5, p6, maxLength);
}
inline int32_t UpdateOnscreenKeyboard() { return game_call::ReadInt(game_call::Invoke(0x0CF2B696BBF945AE)); }
inline const char* GetOnscreenKeyboardResult() { return game_call::ReadText(game_call::Invoke(0x8362B09B91893647)); }
inline bool IsStringNullOrEmpty(const char* text) { return game_call::ReadBool(game_call::Invoke(0xCA042B6957743895, text)); }

// ---- clock -------------------------------------------------------------------
// Milliseconds of game time; every wait for the game is bounded by it.
inline int32_t GetGameTimer() { return game_call::ReadInt(game_call::Invoke(0x9CD27B0045628463)); }
