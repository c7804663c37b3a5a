// Core game functions: the player, entity existence and position, the name
// hash, distances, random numbers, screen fades and controls.
#include <algorithm>

#include "sim/native_table.h"
#include "sim/natives/random.h"
#include "sim/sim.h"

namespace sim {

namespace {

void PlayerPedIdHandler(const NativeCall& c) {
    c.ReturnEntity(PlayerPed());
}
void DoesEntityExistHandler(const NativeCall& c) {
    const bool exists = EntityExists(c.Int(0));
    if (!exists) ScriptLearnsGone(c.Int(0));
    c.ReturnBool(exists);
}
void GetEntityCoordsHandler(const NativeCall& c) {
    if (FindEntity(c.Int(0)) == nullptr) ReportError("GetEntityCoords of an entity that never existed");
    c.ReturnVector(WorldPosition(c.Int(0)));
}
void GetEntityHeadingHandler(const NativeCall& c) { c.ReturnFloat(WorldHeading(c.Int(0))); }
void GetHashKeyHandler(const NativeCall& c) { c.ReturnInt(static_cast<int32_t>(Joaat(c.Text(0)))); }
void GetDistanceBetweenCoordsHandler(const NativeCall& c) {
    Vec3 a = c.Position(0), b = c.Position(3);
    if (!c.Bool(6)) a.z = b.z = 0.0f;
    c.ReturnFloat(Distance(a, b));
}
void GetRandomIntInRangeHandler(const NativeCall& c) { c.ReturnInt(random::Next(c.Int(0), c.Int(1))); }
void DoScreenFadeOutHandler(const NativeCall& c) { world::StartFade(true, static_cast<uint64_t>(std::max(0, c.Int(0)))); }
void DoScreenFadeInHandler(const NativeCall& c) { world::StartFade(false, static_cast<uint64_t>(std::max(0, c.Int(0)))); }
void IsScreenFadedOutHandler(const NativeCall& c) { c.ReturnBool(ScreenFadedOut()); }
// A control disabled in this frame reads as released here and as held through
// IsDisabledControlPressed, which answers whether or not a disable is in
// force (sim/world.h cites the sources).
void IsControlPressedHandler(const NativeCall& c) { c.ReturnBool(EnabledControlPressed(c.Int(0), c.Int(1))); }
void IsDisabledControlPressedHandler(const NativeCall& c) { c.ReturnBool(ControlPressed(c.Int(0), c.Int(1))); }
// The third argument (also disable the related actions) changes nothing the
// model keeps: the one control is disabled for the rest of this frame.
void DisableControlActionHandler(const NativeCall& c) { DisableControl(c.Int(0), c.Int(1)); }
void SetEntityCoordsNoOffsetHandler(const NativeCall& c) {
    Entity* e = FindEntity(c.Int(0));
    if (e == nullptr || !e->exists) return;
    e->position = c.Position(1);
    e->vehicle = 0;  // a ped moved out of its seat stands there
}
void FreezeEntityPositionHandler(const NativeCall& c) {
    Entity* e = FindEntity(c.Int(0));
    if (e != nullptr && e->exists) e->frozen = c.Bool(1);
}
// 1280 x 720 whatever the display (sim/world.h); only the "actual" call gives the display.
void GetScreenResolutionHandler(const NativeCall& c) {
    if (!c.IsNull(0)) *c.Out<int32_t>(0) = kReportedScreenWidth;
    if (!c.IsNull(1)) *c.Out<int32_t>(1) = kReportedScreenHeight;
}
void GetActualScreenResolutionHandler(const NativeCall& c) {
    if (!c.IsNull(0)) *c.Out<int32_t>(0) = ScreenWidth();
    if (!c.IsNull(1)) *c.Out<int32_t>(1) = ScreenHeight();
}

// Game time: what the game has run since it started, so it starts near 0.
void GetGameTimerHandler(const NativeCall& c) { c.ReturnInt(static_cast<int32_t>(ClockMs() - kClockStartMs)); }

const NativeDef kCoreNatives[] = {
    {0xD80958FC74E988A6, "PlayerPedId", "", PlayerPedIdHandler},
    {0x7239B21A38F536BA, "DoesEntityExist", "e", DoesEntityExistHandler},
    {0x3FEF770D40960D5A, "GetEntityCoords", "eb", GetEntityCoordsHandler},
    {0xE83D4F9BA2A38914, "GetEntityHeading", "e", GetEntityHeadingHandler},
    {0x239A3351AC1DA385, "SetEntityCoordsNoOffset", "efffbbb", SetEntityCoordsNoOffsetHandler},
    {0x428CA6DBD1094446, "FreezeEntityPosition", "eb", FreezeEntityPositionHandler},
    {0xD24D37CC275948CC, "GetHashKey", "s", GetHashKeyHandler},
    {0xF1B760881820C952, "GetDistanceBetweenCoords", "ffffffb", GetDistanceBetweenCoordsHandler},
    {0xD53343AA4FB7DD28, "GetRandomIntInRange", "ii", GetRandomIntInRangeHandler},
    {0x891B5B39AC6302AF, "DoScreenFadeOut", "i", DoScreenFadeOutHandler},
    {0xD4E8E24955024033, "DoScreenFadeIn", "i", DoScreenFadeInHandler},
    {0xB16FCE9DDC7BA182, "IsScreenFadedOut", "", IsScreenFadedOutHandler},
    {0xF3A21BCD95725A4A, "IsControlPressed", "ii", IsControlPressedHandler},
    {0xE2587F8CBBD87B1D, "IsDisabledControlPressed", "ii", IsDisabledControlPressedHandler},
    {0xFE99B66D079CF6BC, "DisableControlAction", "iib", DisableControlActionHandler},
    {0x67C540AA08E4A6F5, "PlaySoundFrontend", "issb", RecordOnly},
    {0x888D57E407E63624, "GetScreenResolution", "pp", GetScreenResolutionHandler},
    {0x873C9F3104101DD3, "GetActualScreenResolution", "pp", GetActualScreenResolutionHandler},
    {0x9CD27B0045628463, "GetGameTimer", "", GetGameTimerHandler},
};

}  // namespace

NativeTable CoreNatives() { return TableOf(kCoreNatives); }

}  // namespace sim
