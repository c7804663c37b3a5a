// The map: its story and online states, the yacht map sections, navigation
// blocking and checkpoints (the sea is in water_natives.cpp, blips in
// blip_natives.cpp); the mission flag and the loading screen, which decide
// when the game puts the map back to its story state.
//
// Navigation boxes and checkpoints are pool slots handed out again once
// freed, so removing one that no longer exists (or never did) is an error:
// in the game it removes whatever now holds the number.
#include <algorithm>
#include <cmath>
#include <climits>
#include <map>

#include "sim/handle_pool.h"
#include "sim/map.h"
#include "sim/native_table.h"
#include "sim/sim.h"

namespace sim {

namespace {

// The game's own yacht sections and where it places each hull: its data, kept
// apart from the script's anchorage table so a wrong row there shows.
struct SectionPlace {
    const char* exterior;
    float x;
    float y;
};
constexpr float kSectionZ = 5.42f;
constexpr float kPlacementRadius = 1000.0f;
constexpr SectionPlace kSections[] = {
    {"apa_yacht_grp01_1", -3542.82f, 1488.24f},  {"apa_yacht_grp01_2", -3148.37f, 2807.55f},
    {"apa_yacht_grp01_3", -3280.5f, 2140.5f},    {"apa_yacht_grp02_1", -2814.48f, 4072.73f},
    {"apa_yacht_grp02_2", -3254.55f, 3685.67f},  {"apa_yacht_grp02_3", -2368.44f, 4697.87f},
    {"apa_yacht_grp03_1", -3205.34f, -219.01f},  {"apa_yacht_grp03_2", -3448.25f, 311.5f},
    {"apa_yacht_grp03_3", -2697.86f, -540.61f},  {"apa_yacht_grp04_1", -1995.72f, -1523.69f},
    {"apa_yacht_grp04_2", -2117.58f, -2543.34f}, {"apa_yacht_grp04_3", -1605.07f, -1872.46f},
    {"apa_yacht_grp05_1", -753.07f, -3919.06f},  {"apa_yacht_grp05_2", -351.06f, -3553.32f},
    {"apa_yacht_grp05_3", -1460.53f, -3761.4f},  {"apa_yacht_grp06_1", 1546.89f, -3045.62f},
    {"apa_yacht_grp06_2", 2490.88f, -2428.84f},  {"apa_yacht_grp06_3", 2049.78f, -2821.62f},
    {"apa_yacht_grp07_1", 3029.01f, -1495.7f},   {"apa_yacht_grp07_2", 3021.25f, -723.39f},
    {"apa_yacht_grp07_3", 2976.62f, -1994.75f},  {"apa_yacht_grp08_1", 3404.5f, 1977.04f},
    {"apa_yacht_grp08_2", 3411.1f, 1193.44f},    {"apa_yacht_grp08_3", 3784.8f, 2548.54f},
    {"apa_yacht_grp09_1", 4225.02f, 3988.0f},    {"apa_yacht_grp09_2", 4250.58f, 4576.56f},
    {"apa_yacht_grp09_3", 4204.35f, 3373.7f},    {"apa_yacht_grp10_1", 3751.68f, 5753.5f},
    {"apa_yacht_grp10_2", 3490.1f, 6305.78f},    {"apa_yacht_grp10_3", 3684.85f, 5212.23f},
    {"apa_yacht_grp11_1", 581.59f, 7124.55f},    {"apa_yacht_grp11_2", 2004.46f, 6907.15f},
    {"apa_yacht_grp11_3", 1396.63f, 6860.2f},    {"apa_yacht_grp12_1", -1170.69f, 5980.68f},
    {"apa_yacht_grp12_2", -777.48f, 6566.9f},    {"apa_yacht_grp12_3", -381.77f, 6946.9f},
};

const SectionPlace* FindSection(const std::string& exterior) {
    for (const SectionPlace& s : kSections)
        if (exterior == s.exterior) return &s;
    return nullptr;
}

struct ExteriorState {
    bool loaded = false;
    int placeFrame = -1;  // >= 0 while its hull is still to come
    bool playerCameNear = false;  // the hull streams in only once the player has been near since the request
    int32_t hull = 0;
};

// A removed section's hull stays a few frames: the game unloads it later.
struct LeavingHull {
    std::string exterior;
    int32_t hull = 0;
    int removeFrame = 0;
};

struct MapState {
    std::map<std::string, ExteriorState> exteriors;
    std::map<std::string, bool> interiors;
    std::vector<LeavingHull> leaving;
    int placementFrames = 3;
    int removalFrames = 3;
    float hullHeading = 0.0f;
    std::map<int32_t, NavBlockingBox> boxes;
    std::map<int32_t, CheckpointInfo> checkpoints;
    bool onlineMaps = true;
    bool missionRunning = false;
    int loadingScreenEndFrame = -1;  // the loading screen is up before this frame
};
MapState state;

bool LoadingScreenUp() { return FrameNumber() < state.loadingScreenEndFrame; }

// ---- online map data -----------------------------------------------------------------
// ON_ENTER_MP (the public native database's name for 0x0888C3502DBBEEF5)
// loads the multiplayer map data, the yacht sections among them; ON_ENTER_SP
// is the game's way back. Players of trainers that offer this switch report
// that a loaded save (and missions) put the story map back, so the switch is
// made again afterwards. The save's own switch lands as its loading screen
// ends, so a call made while that screen is up has no lasting effect.
// A mission sets up the map it is played on, and what the switch does to one
// under way is not known: the sim fails a switch made while the mission flag
// is set (the script can always read the flag first).
void LoadOnlineMapsHandler(const NativeCall&) {
    if (state.missionRunning) {
        ReportError("LoadOnlineMaps while a mission runs: the script switched the map under the mission");
        return;
    }
    if (!LoadingScreenUp()) state.onlineMaps = true;
}
void GetMissionFlagHandler(const NativeCall& c) { c.ReturnBool(state.missionRunning); }
void GetIsLoadingScreenActiveHandler(const NativeCall& c) { c.ReturnBool(LoadingScreenUp()); }

const std::string kInteriorSuffix = "_int";

// Splits a name into its exterior section and whether it names the interior;
// false for a section the game does not have.
bool ParseSection(const std::string& name, std::string& exterior, bool& interior) {
    interior = name.size() > kInteriorSuffix.size() &&
               name.compare(name.size() - kInteriorSuffix.size(), kInteriorSuffix.size(), kInteriorSuffix) == 0;
    exterior = interior ? name.substr(0, name.size() - kInteriorSuffix.size()) : name;
    return FindSection(exterior) != nullptr;
}

// ---- map sections ------------------------------------------------------------------
void RequestIplHandler(const NativeCall& c) {
    std::string exterior;
    bool interior = false;
    if (!ParseSection(c.Text(0), exterior, interior)) {
        ReportError("RequestIpl(\"" + c.Text(0) + "\"): the game has no such map section");
        return;
    }
    if (interior) {
        state.interiors[exterior] = true;
        return;
    }
    ExteriorState& s = state.exteriors[exterior];
    if (s.loaded) return;
    s.loaded = true;
    // The story map has no yacht sections: the request stands but never
    // places a hull, even if the online data comes back later.
    s.placeFrame = !state.onlineMaps || state.placementFrames == kNeverFrames ? -1 : FrameNumber() + state.placementFrames;
}

void RemoveIplHandler(const NativeCall& c) {
    std::string exterior;
    bool interior = false;
    if (!ParseSection(c.Text(0), exterior, interior)) {
        ReportError("RemoveIpl(\"" + c.Text(0) + "\"): the game has no such map section");
        return;
    }
    if (interior) {
        state.interiors[exterior] = false;
        return;
    }
    ExteriorState& s = state.exteriors[exterior];
    if (s.hull != 0 && EntityExists(s.hull)) {
        const int removeFrame = state.removalFrames == kNeverFrames ? INT_MAX : FrameNumber() + state.removalFrames;
        state.leaving.push_back(LeavingHull{exterior, s.hull, removeFrame});
    }
    s = ExteriorState{};
}

// ---- navigation blocking -----------------------------------------------------------
void AddNavBlockingBoxHandler(const NativeCall& c) {
    NavBlockingBox b;
    b.handle = LowestFreeHandle(state.boxes, 1);
    b.position = c.Position(0);
    b.width = c.Float(3);
    b.length = c.Float(4);
    b.height = c.Float(5);
    b.heading = c.Float(6);
    b.p7 = c.Bool(7);
    b.flags = c.Int(8);
    state.boxes[b.handle] = b;
    c.ReturnInt(b.handle);
}
void RemoveNavBlockingBoxHandler(const NativeCall& c) {
    auto it = state.boxes.find(c.Int(0));
    if (it == state.boxes.end() || !it->second.exists) {
        ReportError("RemoveNavBlockingBox of box " + std::to_string(c.Int(0)) + ", which does not exist");
        return;
    }
    it->second.exists = false;
}

// ---- checkpoints ---------------------------------------------------------------------
void CreateCheckpointHandler(const NativeCall& c) {
    CheckpointInfo k;
    k.handle = LowestFreeHandle(state.checkpoints, 1);
    k.type = c.Int(0);
    k.position = c.Position(1);
    k.pointAt = c.Position(4);
    k.radius = c.Float(7);
    k.red = c.Int(8);
    k.green = c.Int(9);
    k.blue = c.Int(10);
    k.alpha = c.Int(11);
    k.reserved = c.Int(12);
    state.checkpoints[k.handle] = k;
    c.ReturnInt(k.handle);
}
void SetCheckpointCylinderHeightHandler(const NativeCall& c) {
    auto it = state.checkpoints.find(c.Int(0));
    if (it == state.checkpoints.end() || !it->second.exists) {
        ReportError("SetCheckpointCylinderHeight on checkpoint " + std::to_string(c.Int(0)) + ", which does not exist");
        return;
    }
    it->second.nearHeight = c.Float(1);
    it->second.farHeight = c.Float(2);
    it->second.cylinderRadius = c.Float(3);
}
void DeleteCheckpointHandler(const NativeCall& c) {
    auto it = state.checkpoints.find(c.Int(0));
    if (it == state.checkpoints.end() || !it->second.exists) {
        ReportError("DeleteCheckpoint of checkpoint " + std::to_string(c.Int(0)) + ", which does not exist");
        return;
    }
    it->second.exists = false;
}

const NativeDef kMapNatives[] = {
    {0x0888C3502DBBEEF5, "LoadOnlineMaps", "", LoadOnlineMapsHandler},
    {0xA33CDCCDA663159E, "GetMissionFlag", "", GetMissionFlagHandler},
    {0x10D0A8F259E93EC9, "GetIsLoadingScreenActive", "", GetIsLoadingScreenActiveHandler},
    {0x41B4893843BBDB74, "RequestIpl", "s", RequestIplHandler},
    {0xEE6C5AD3ECE0A82D, "RemoveIpl", "s", RemoveIplHandler},
    {0xFCD5C8E06E502F5A, "AddNavBlockingBox", "fffffffbi", AddNavBlockingBoxHandler},
    {0x46399A7895957C0E, "RemoveNavBlockingBox", "i", RemoveNavBlockingBoxHandler},
    // type, position, point-at, radius, red, green, blue, alpha, reserved
    {0x0134F0835AB6BFCB, "CreateCheckpoint", "ifffffffiiiii", CreateCheckpointHandler},
    {0x2707AAE9D9297D89, "SetCheckpointCylinderHeight", "xfff", SetCheckpointCylinderHeightHandler},
    {0xF5ED37F54CD4D52E, "DeleteCheckpoint", "x", DeleteCheckpointHandler},
};

}  // namespace

void SetHullPlacementFrames(int frames) { state.placementFrames = frames; }
void SetHullRemovalFrames(int frames) { state.removalFrames = frames; }
void SetHullHeading(float degrees) { state.hullHeading = degrees; }

bool IplLoaded(const std::string& name) {
    std::string exterior;
    bool interior = false;
    if (!ParseSection(name, exterior, interior)) return false;
    if (interior) {
        auto it = state.interiors.find(exterior);
        return it != state.interiors.end() && it->second;
    }
    auto it = state.exteriors.find(exterior);
    return it != state.exteriors.end() && it->second.loaded;
}

int32_t PlacedHull(const std::string& exteriorSection) {
    auto it = state.exteriors.find(exteriorSection);
    if (it == state.exteriors.end() || !EntityExists(it->second.hull)) return 0;
    return it->second.hull;
}

bool SectionPosition(const std::string& exteriorSection, Vec3& position) {
    const SectionPlace* s = FindSection(exteriorSection);
    if (s == nullptr) return false;
    position = Vec3{s->x, s->y, kSectionZ};
    return true;
}

std::vector<const NavBlockingBox*> LiveNavBlockingBoxes() {
    std::vector<const NavBlockingBox*> live;
    for (const auto& [handle, b] : state.boxes)
        if (b.exists) live.push_back(&b);
    return live;
}

bool NavBlockingBoxCovers(const NavBlockingBox& box, const Vec3& point) {
    // Into the box's own axes: turned back by its heading about its centre.
    const double dx = point.x - box.position.x, dy = point.y - box.position.y;
    const double c = std::cos(box.heading), s = std::sin(box.heading);
    const double alongWidth = dx * c + dy * s;
    const double alongLength = -dx * s + dy * c;
    return std::fabs(alongWidth) <= box.width / 2.0 && std::fabs(alongLength) <= box.length / 2.0 &&
           std::fabs(point.z - box.position.z) <= box.height / 2.0;
}

std::vector<const CheckpointInfo*> LiveCheckpoints() {
    std::vector<const CheckpointInfo*> live;
    for (const auto& [handle, k] : state.checkpoints)
        if (k.exists) live.push_back(&k);
    return live;
}

const CheckpointInfo* FindCheckpoint(int32_t handle) {
    auto it = state.checkpoints.find(handle);
    return it == state.checkpoints.end() ? nullptr : &it->second;
}

bool OnlineMapsLoaded() { return state.onlineMaps && !LoadingScreenUp(); }
void SetOnlineMapsLoaded(bool loaded) { state.onlineMaps = loaded; }
void SetMissionRunning(bool running, bool mapBackToStory) {
    state.missionRunning = running;
    if (mapBackToStory) state.onlineMaps = false;
}
bool MissionRunning() { return state.missionRunning; }
void SetLoadingScreenFrames(int frames) { state.loadingScreenEndFrame = FrameNumber() + frames; }
bool LoadingScreenActive() { return LoadingScreenUp(); }

namespace map {
void Reset() { state = MapState{}; }
void Reload(int loadingScreenFrames) {
    // Every section, box and checkpoint goes with the world; the hulls went
    // with the entities. The test's settings of the map stay.
    MapState kept = state;
    state = MapState{};
    state.placementFrames = kept.placementFrames;
    state.removalFrames = kept.removalFrames;
    state.hullHeading = kept.hullHeading;
    state.onlineMaps = false;
    SetLoadingScreenFrames(loadingScreenFrames);
}
void Advance() {
    auto& leaving = state.leaving;
    for (auto it = leaving.begin(); it != leaving.end();) {
        if (FrameNumber() < it->removeFrame) {
            ++it;
            continue;
        }
        if (EntityExists(it->hull)) DeleteEntity(it->hull);
        it = leaving.erase(it);
    }
    for (auto& [name, s] : state.exteriors) {
        if (!s.loaded || s.placeFrame < 0) continue;
        if (!OnlineMapsLoaded()) {
            s.placeFrame = -1;  // the data went before the hull came: it never comes
            continue;
        }
        Vec3 position;
        SectionPosition(name, position);
        if (Distance(PlayerPosition(), position) < kPlacementRadius) s.playerCameNear = true;
        if (!s.playerCameNear || FrameNumber() < s.placeFrame) continue;
        // A section requested again while its old hull is still going places
        // the new hull only once the old one has gone.
        const std::string& exterior = name;
        if (std::any_of(leaving.begin(), leaving.end(), [&](const LeavingHull& l) { return l.exterior == exterior; }))
            continue;
        s.hull = CreateEntity(EntityKind::Object, kYachtHullModel, position, state.hullHeading, "map section").handle;
        s.placeFrame = -1;
    }
}
}  // namespace map

NativeTable MapNatives() { return TableOf(kMapNatives); }

}  // namespace sim
