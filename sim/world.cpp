#include "sim/world.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include "sim/entities.h"
#include "sim/handle_pool.h"

namespace sim {

namespace {

constexpr int32_t kFirstEntityHandle = 1000;

}  // namespace

namespace world {

State& Get() {
    static State state;
    return state;
}

void Reset() {
    State& s = Get();
    s = State{};
    Entity& player = CreateEntity(EntityKind::Ped, Joaat("player_zero"), kPlayerStart, 0.0f, "player");
    s.playerPed = player.handle;
    s.playerModel = player.model;
}

void Reload(const Vec3& playerAt) {
    State& s = Get();
    const std::set<int32_t> live = s.liveEntities;
    for (int32_t handle : live) DeleteEntity(handle);
    // The loaded save brings a new player ped: a handle kept from before is
    // a deleted entity. The screen shows again, fades and all forgotten.
    Entity& player = CreateEntity(EntityKind::Ped, s.playerModel, playerAt, 0.0f, "player");
    s.playerPed = player.handle;
    s.fade = Fade{};
}

void StartFade(bool towardsBlack, uint64_t durationMs) {
    State& s = Get();
    s.fade.fromBlackness = ScreenBlackness();
    s.fade.towardsBlack = towardsBlack;
    s.fade.startMs = ClockMs();
    s.fade.durationMs = durationMs;
}

}  // namespace world

float Distance(const Vec3& a, const Vec3& b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

uint32_t Joaat(const std::string& name) {
    uint32_t hash = 0;
    for (char c : name) {
        hash += static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)));
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    hash += hash << 15;
    return hash;
}

Entity* FindEntity(int32_t handle) {
    auto& entities = world::Get().entities;
    auto it = entities.find(handle);
    return it == entities.end() ? nullptr : &it->second;
}

bool EntityExists(int32_t handle) {
    const Entity* e = FindEntity(handle);
    return e != nullptr && e->exists;
}

Entity& CreateEntity(EntityKind kind, uint32_t model, const Vec3& position, float heading, const std::string& role) {
    world::State& s = world::Get();
    Entity e;
    e.handle = LowestFreeHandle(s.entities, kFirstEntityHandle);
    e.serial = s.nextSerial++;
    ForgetDetails(e.handle);
    e.kind = kind;
    e.model = model;
    e.position = position;
    e.heading = heading;
    e.frameCreated = FrameNumber();
    e.createdBy = role;
    s.liveEntities.insert(e.handle);
    return s.entities[e.handle] = e;
}

Entity& CreateAnotherScriptsEntity(const Vec3& at, uint32_t model) {
    return CreateEntity(EntityKind::Object, model != 0 ? model : Joaat("prop_bin_01a"), at, 0.0f, kAnotherScript);
}

void HandToScript(int32_t handle) {
    const Entity* e = FindEntity(handle);
    if (e == nullptr) return;
    world::Get().handedToScript[handle] = e->serial;
    world::Get().knownGoneToScript.erase(handle);
}

void ScriptLearnsGone(int32_t handle) {
    if (world::Get().handedToScript.count(handle) != 0) world::Get().knownGoneToScript.insert(handle);
}

bool StaleForScript(int32_t handle) {
    const auto& handed = world::Get().handedToScript;
    auto it = handed.find(handle);
    if (it == handed.end()) return false;
    if (world::Get().knownGoneToScript.count(handle) != 0) return true;
    return SerialOf(handle) != it->second;
}

uint64_t SerialOf(int32_t handle) {
    const Entity* e = FindEntity(handle);
    return e == nullptr ? 0 : e->serial;
}

bool SerialExists(uint64_t serial) {
    for (int32_t handle : world::Get().liveEntities)
        if (FindEntity(handle)->serial == serial) return true;
    return false;
}

void DeleteEntity(int32_t handle) {
    Entity* e = FindEntity(handle);
    if (e != nullptr) e->exists = false;
    world::Get().liveEntities.erase(handle);
}

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// Depth guard: an attachment cycle would otherwise recurse for ever.
constexpr int kMaxAttachmentDepth = 16;
// Where a fade-out that never completes stops: dark, but never "faded out".
constexpr float kStalledBlackness = 0.95f;

void Resolve(int32_t handle, int depth, Vec3& position, float& heading) {
    const Entity* e = FindEntity(handle);
    if (e == nullptr) return;
    if (e->vehicle != 0 && depth < kMaxAttachmentDepth && EntityExists(e->vehicle)) {
        Resolve(e->vehicle, depth + 1, position, heading);
        return;
    }
    if (e->attachment.parent == 0 || depth >= kMaxAttachmentDepth || !EntityExists(e->attachment.parent)) {
        position = e->position;
        heading = e->heading;
        return;
    }
    Vec3 parentPosition;
    float parentHeading = 0.0f;
    Resolve(e->attachment.parent, depth + 1, parentPosition, parentHeading);
    const double angle = parentHeading * kDegreesToRadians;
    const double c = std::cos(angle), s = std::sin(angle);
    const Vec3& o = e->attachment.offset;
    position.x = static_cast<float>(parentPosition.x + o.x * c - o.y * s);
    position.y = static_cast<float>(parentPosition.y + o.x * s + o.y * c);
    position.z = parentPosition.z + o.z;
    heading = std::fmod(parentHeading + e->attachment.rotation.z, 360.0f);
    if (heading < 0.0f) heading += 360.0f;
}

}  // namespace

Vec3 WorldPosition(int32_t handle) {
    Vec3 position;
    float heading = 0.0f;
    Resolve(handle, 0, position, heading);
    return position;
}

float WorldHeading(int32_t handle) {
    Vec3 position;
    float heading = 0.0f;
    Resolve(handle, 0, position, heading);
    return heading;
}

std::vector<const Entity*> LiveEntities() {
    std::vector<const Entity*> live;
    for (int32_t handle : world::Get().liveEntities)
        if (handle != world::Get().playerPed) live.push_back(FindEntity(handle));
    return live;
}

std::vector<const Entity*> LiveEntitiesOfModel(uint32_t model) {
    std::vector<const Entity*> live;
    for (const Entity* e : LiveEntities())
        if (e->model == model) live.push_back(e);
    return live;
}

int32_t PlayerPed() { return world::Get().playerPed; }

void SetPlayerPosition(const Vec3& position) {
    Entity* player = FindEntity(PlayerPed());
    if (player == nullptr) return;
    player->vehicle = 0;
    player->position = position;
}


Vec3 PlayerPosition() { return WorldPosition(PlayerPed()); }

void SetPlayerModel(uint32_t model) {
    world::Get().playerModel = model;
    Entity* player = FindEntity(PlayerPed());
    if (player != nullptr) player->model = model;
}

int32_t SwitchPlayerCharacter(uint32_t model, const Vec3& at) {
    world::State& s = world::Get();
    s.playerPed = CreateEntity(EntityKind::Ped, model, at, 0.0f, "player").handle;
    s.playerModel = model;
    return s.playerPed;
}

int32_t SwitchPlayerCharacter(uint32_t model) {
    const int32_t old = PlayerPed();
    const Vec3 at = WorldPosition(old);
    const float heading = WorldHeading(old);
    const int32_t next = SwitchPlayerCharacter(model, at);
    FindEntity(next)->heading = heading;
    DeleteEntity(old);
    return next;
}

float ScreenBlackness() {
    const world::Fade& f = world::Get().fade;
    const bool stalled = f.towardsBlack && world::Get().fadeOutsNeverComplete;
    const float target = f.towardsBlack ? (stalled ? kStalledBlackness : 1.0f) : 0.0f;
    if (f.durationMs == 0) return target;
    const uint64_t now = ClockMs();
    const uint64_t elapsed = now > f.startMs ? now - f.startMs : 0;
    if (elapsed >= f.durationMs) return target;
    const float t = static_cast<float>(elapsed) / static_cast<float>(f.durationMs);
    return f.fromBlackness + (target - f.fromBlackness) * t;
}

void SetFadeOutsNeverComplete(bool never) { world::Get().fadeOutsNeverComplete = never; }

bool ScreenFadedOut() { return ScreenBlackness() >= 1.0f; }
bool ScreenFadingOrFadedOut() { return world::Get().fade.towardsBlack; }

int32_t ScreenWidth() { return world::Get().screenWidth; }
int32_t ScreenHeight() { return world::Get().screenHeight; }
void SetScreenResolution(int32_t width, int32_t height) {
    world::Get().screenWidth = width;
    world::Get().screenHeight = height;
}

namespace {

// The keyboard's default binds, as the public control list gives them
// (docs.fivem.net/docs/game-references/controls, "Default QWERTY"), a row a
// control as the list has them: a held key presses each control whose row
// names it, in the group the scripts here ask. The game presses some only in
// a vehicle (the horn, leaving it) or only on foot (entering one); the sim
// presses them wherever the player is, so a script cannot count on the
// player's situation to spare it a claim. A key no row names presses no
// control. Messages report either Alt as Alt (0x12); the list binds Left Alt.
constexpr int kKeyControlGroup = 2;
constexpr int kLeftMouse = 0x01, kBackspace = 0x08, kEnter = 0x0D, kAlt = 0x12, kLeftAlt = 0xA4, kSpace = 0x20;
constexpr int kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr int kNumpad4 = 0x64, kNumpad5 = 0x65, kNumpad6 = 0x66, kNumpad8 = 0x68;
struct ControlKeysRow {
    int control;
    std::initializer_list<int> keys;
};
const ControlKeysRow kControlKeys[] = {
    {18, {kEnter, kLeftMouse, kSpace}},  // INPUT_SKIP_CUTSCENE
    {19, {kAlt, kLeftAlt}},              // INPUT_CHARACTER_WHEEL
    {22, {kSpace}},                      // INPUT_JUMP
    {23, {'F'}},                         // INPUT_ENTER
    {24, {kLeftMouse}},                  // INPUT_ATTACK
    {27, {kUp}},                         // INPUT_PHONE
    {38, {'E'}},                         // INPUT_PICKUP
    {45, {'R'}},                         // INPUT_RELOAD
    {46, {'E'}},                         // INPUT_TALK
    {47, {'G'}},                         // INPUT_DETONATE
    {51, {'E'}},                         // INPUT_CONTEXT
    {54, {'E'}},                         // INPUT_WEAPON_SPECIAL_TWO
    {55, {kSpace}},                      // INPUT_DIVE
    {58, {'G'}},                         // INPUT_THROW_GRENADE
    {69, {kLeftMouse}},                  // INPUT_VEH_ATTACK
    {74, {'H'}},                         // INPUT_VEH_HEADLIGHT
    {75, {'F'}},                         // INPUT_VEH_EXIT
    {76, {kSpace}},                      // INPUT_VEH_HANDBRAKE
    {80, {'R'}},                         // INPUT_VEH_CIN_CAM
    {86, {'E'}},                         // INPUT_VEH_HORN
    {92, {kLeftMouse}},                  // INPUT_VEH_PASSENGER_ATTACK
    {101, {'H'}},                        // INPUT_VEH_ROOF
    {102, {kSpace}},                     // INPUT_VEH_JUMP
    {104, {'H'}},                        // INPUT_VEH_SHUFFLE
    {108, {kNumpad4}},                   // INPUT_VEH_FLY_ROLL_LEFT_ONLY
    {109, {kNumpad6}},                   // INPUT_VEH_FLY_ROLL_RIGHT_ONLY
    {110, {kNumpad5}},                   // INPUT_VEH_FLY_PITCH_UD
    {111, {kNumpad8}},                   // INPUT_VEH_FLY_PITCH_UP_ONLY
    {112, {kNumpad5}},                   // INPUT_VEH_FLY_PITCH_DOWN_ONLY
    {113, {'G'}},                        // INPUT_VEH_FLY_UNDERCARRIAGE
    {124, {kNumpad4}},                   // INPUT_VEH_SUB_TURN_LEFT_ONLY
    {125, {kNumpad6}},                   // INPUT_VEH_SUB_TURN_RIGHT_ONLY
    {126, {kNumpad5}},                   // INPUT_VEH_SUB_PITCH_UD
    {127, {kNumpad8}},                   // INPUT_VEH_SUB_PITCH_UP_ONLY
    {128, {kNumpad5}},                   // INPUT_VEH_SUB_PITCH_DOWN_ONLY
    {140, {'R'}},                        // INPUT_MELEE_ATTACK_LIGHT
    {142, {kLeftMouse}},                 // INPUT_MELEE_ATTACK_ALTERNATE
    {143, {kSpace}},                     // INPUT_MELEE_BLOCK
    {172, {kUp}},                        // INPUT_CELLPHONE_UP
    {173, {kDown}},                      // INPUT_CELLPHONE_DOWN
    {174, {kLeft}},                      // INPUT_CELLPHONE_LEFT
    {175, {kRight}},                     // INPUT_CELLPHONE_RIGHT
    {176, {kEnter, kLeftMouse}},         // INPUT_CELLPHONE_SELECT
    {177, {kBackspace}},                 // INPUT_CELLPHONE_CANCEL
    {183, {'G'}},                        // INPUT_CELLPHONE_CAMERA_GRID
    {187, {kDown}},                      // INPUT_FRONTEND_DOWN
    {188, {kUp}},                        // INPUT_FRONTEND_UP
    {189, {kLeft}},                      // INPUT_FRONTEND_LEFT
    {190, {kRight}},                     // INPUT_FRONTEND_RIGHT
    {191, {kEnter}},                     // INPUT_FRONTEND_RDOWN
    {194, {kBackspace}},                 // INPUT_FRONTEND_RRIGHT
    {201, {kEnter}},                     // INPUT_FRONTEND_ACCEPT
    {202, {kBackspace}},                 // INPUT_FRONTEND_CANCEL
    {206, {'E'}},                        // INPUT_FRONTEND_RB
    {215, {kEnter}},                     // INPUT_FRONTEND_ENDSCREEN_ACCEPT
    {257, {kLeftMouse}},                 // INPUT_ATTACK2
    {263, {'R'}},                        // INPUT_MELEE_ATTACK1
};

bool HeldByAKey(const ControlKeysRow& row) {
    for (int key : row.keys)
        if (AsyncKeyDown(key)) return true;
    return false;
}

bool HeldKeyPresses(int control) {
    for (const ControlKeysRow& row : kControlKeys)
        if (row.control == control && HeldByAKey(row)) return true;
    return false;
}

}  // namespace

bool ControlPressed(int group, int control) {
    return world::Get().controlsPressed.count({group, control}) != 0 ||
           (group == kKeyControlGroup && HeldKeyPresses(control));
}
bool ControlDisabled(int group, int control) { return world::Get().controlsDisabled.count({group, control}) != 0; }
bool EnabledControlPressed(int group, int control) {
    return ControlPressed(group, control) && !ControlDisabled(group, control);
}
void DisableControl(int group, int control) { world::Get().controlsDisabled.insert({group, control}); }

namespace {

// The jobs of the controls a script here reads or locks, as the public
// control list names them (docs.fivem.net/docs/game-references/controls):
// 18 also answers Enter, the left mouse button and Space, 19 Left Alt and the
// D-pad down, 27 the Up arrow, 45 R and the pad's B, 74 H and the D-pad right.
struct GameActionRow {
    int control;
    const char* name;
};
constexpr GameActionRow kGameActions[] = {
    {18, "skip cutscene"}, {19, "character wheel"}, {21, "sprint"},     {22, "jump"},
    {23, "enter vehicle"}, {24, "attack"},          {27, "phone"},      {38, "pickup"},
    {45, "reload"},        {46, "talk"},            {51, "context action"}, {55, "dive"},
    {74, "headlights"},    {75, "leave vehicle"},   {76, "handbrake"},  {86, "horn"},
    {140, "melee attack"}, {176, "phone select"},   {177, "phone cancel"}, {202, "frontend cancel"},
};

}  // namespace

std::string GameActionName(int control) {
    for (const GameActionRow& row : kGameActions)
        if (row.control == control) return row.name;
    return "control " + std::to_string(control);
}

const std::vector<GameAction>& GameActions() { return world::Get().gameActions; }
void ClearGameActions() { world::Get().gameActions.clear(); }

size_t GameActionsOf(int control) {
    size_t count = 0;
    for (const GameAction& action : GameActions()) count += action.control == control ? 1 : 0;
    return count;
}

namespace world {
void EndFrameControls(int frame) {
    State& s = Get();
    // Every control has a job; one no row names still counts, so that a
    // careless script is seen whichever control it leaves enabled.
    std::set<std::pair<int, int>> pressedNow = s.controlsPressed;
    for (const ControlKeysRow& row : kControlKeys)
        if (HeldByAKey(row)) pressedNow.insert({kKeyControlGroup, row.control});
    for (const auto& pressed : pressedNow)
        if (s.controlsDisabled.count(pressed) == 0)
            s.gameActions.push_back(GameAction{frame, pressed.second, GameActionName(pressed.second)});
    s.controlsDisabled.clear();
}
}  // namespace world

bool AsyncKeyDown(int virtualKey) { return world::Get().asyncKeysDown.count(virtualKey) != 0; }

}  // namespace sim
