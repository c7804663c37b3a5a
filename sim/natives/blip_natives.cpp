// Map blips. A removed blip's number goes to the next blip made, so removing
// one that no longer exists (or never did) is an error: in the game it takes
// away whichever blip, perhaps another script's, now has the number.
#include <map>

#include "sim/blips.h"
#include "sim/handle_pool.h"
#include "sim/native_table.h"
#include "sim/screen.h"
#include "sim/sim.h"

namespace sim {

namespace {

struct BlipState {
    std::map<int32_t, BlipInfo> blips;
    int32_t firstHandle = 500;
};
BlipState state;

BlipInfo* Live(const NativeCall& c, size_t argument) {
    auto it = state.blips.find(c.Int(argument));
    if (it == state.blips.end() || !it->second.exists) {
        ReportError(c.call.role + " on blip " + std::to_string(c.Int(argument)) + ", which does not exist");
        return nullptr;
    }
    return &it->second;
}

void AddBlipForCoordHandler(const NativeCall& c) {
    BlipInfo b;
    b.handle = LowestFreeHandle(state.blips, state.firstHandle);
    b.position = c.Position(0);
    state.blips[b.handle] = b;
    c.ReturnInt(b.handle);
}
void RemoveBlipHandler(const NativeCall& c) {
    if (c.IsNull(0)) {
        ReportError("RemoveBlip with a null pointer");
        return;
    }
    int32_t* handle = c.Out<int32_t>(0);
    auto it = state.blips.find(*handle);
    if (it == state.blips.end() || !it->second.exists) {
        ReportError("RemoveBlip of blip " + std::to_string(*handle) + ", which does not exist");
        return;
    }
    it->second.exists = false;
}
void SetBlipScaleHandler(const NativeCall& c) {
    if (BlipInfo* b = Live(c, 0)) b->scale = c.Float(1);
}
void SetBlipSpriteHandler(const NativeCall& c) {
    if (BlipInfo* b = Live(c, 0)) b->sprite = c.Int(1);
}
void SetBlipColourHandler(const NativeCall& c) {
    if (BlipInfo* b = Live(c, 0)) b->colour = c.Int(1);
}
void SetBlipAsShortRangeHandler(const NativeCall& c) {
    if (BlipInfo* b = Live(c, 0)) b->shortRange = c.Bool(1);
}
void BeginBlipNameHandler(const NativeCall& c) { screen::BeginBlipName(c); }
void EndBlipNameHandler(const NativeCall& c) {
    std::string name;
    const bool named = screen::EndBlipName(c, name);
    BlipInfo* b = Live(c, 0);  // asked even when unnamed, for its report of a stale blip
    if (named && b != nullptr) b->name = name;
}
void GetBlipCoordsHandler(const NativeCall& c) {
    if (BlipInfo* b = Live(c, 0)) c.ReturnVector(b->position);
}

const NativeDef kBlipNatives[] = {
    {0x5A039BB0BCA604B6, "AddBlipForCoord", "fff", AddBlipForCoordHandler},
    {0x86A652570E5F25DD, "RemoveBlip", "p", RemoveBlipHandler},
    {0xD38744167B2FA257, "SetBlipScale", "xf", SetBlipScaleHandler},
    {0xDF735600A4696DAF, "SetBlipSprite", "xi", SetBlipSpriteHandler},
    {0x03D7FB09E75D6B7E, "SetBlipColour", "xi", SetBlipColourHandler},
    {0xBE8BE4FE60E27B72, "SetBlipAsShortRange", "xb", SetBlipAsShortRangeHandler},
    {0xF9113A30DE5C6670, "BeginBlipName", "s", BeginBlipNameHandler},
    {0xBC38B49BCB83BC9B, "EndBlipName", "x", EndBlipNameHandler},
    {0xFA7C7F0AADF25D09, "GetBlipCoords", "x", GetBlipCoordsHandler},
};

}  // namespace

std::vector<const BlipInfo*> LiveBlips() {
    std::vector<const BlipInfo*> live;
    for (const auto& [handle, b] : state.blips)
        if (b.exists) live.push_back(&b);
    return live;
}

std::vector<const BlipInfo*> LiveBlipsNamed(const std::string& name) {
    std::vector<const BlipInfo*> live;
    for (const BlipInfo* b : LiveBlips())
        if (b->name == name) live.push_back(b);
    return live;
}

const BlipInfo* FindBlip(int32_t handle) {
    auto it = state.blips.find(handle);
    return it == state.blips.end() ? nullptr : &it->second;
}

void MoveBlip(int32_t handle, const Vec3& position) {
    auto it = state.blips.find(handle);
    if (it == state.blips.end() || !it->second.exists) {
        ReportError("MoveBlip of blip " + std::to_string(handle) + ", which does not exist");
        return;
    }
    it->second.position = position;
}

namespace blips {
void Reset() { state = BlipState{}; }
}  // namespace blips

NativeTable BlipNatives() { return TableOf(kBlipNatives); }

}  // namespace sim
