// The world model: what the game functions act on. Small and explicit: each
// field is something the script creates, moves or asks about.
//
// Index: value types | entities | player | screen fades | input | clock
//
// Domain models that later grow (drawing, blips, render targets...) live in
// headers of their own beside this one and are reset by sim::Reset().
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sim {

// ---- value types -------------------------------------------------------------
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
float Distance(const Vec3& a, const Vec3& b);

// The game's name hash (Jenkins one-at-a-time over the lower-cased name), as
// GetHashKey answers it.
uint32_t Joaat(const std::string& name);

// ---- entities ------------------------------------------------------------------
enum class EntityKind { Object, Ped, Vehicle };

struct Attachment {
    int32_t parent = 0;  // 0: not attached
    int32_t bone = 0;
    Vec3 offset;         // metres in the parent's frame
    Vec3 rotation;       // degrees; rotation.z adds to the parent's heading
    bool p9 = false, p10 = false, p11 = false, isPed = false, fixedRotation = false;
    int32_t vertexIndex = 0;
    int32_t p15 = 0;  // the last declared argument; the game's scripts pass 0
};

struct Entity {
    int32_t handle = 0;
    EntityKind kind = EntityKind::Object;
    uint32_t model = 0;
    bool exists = true;      // false once deleted; the next entity made may get its handle
    uint64_t serial = 0;     // which entity this is: a handle handed out again names a new serial
    Vec3 position;           // own position when not attached
    float heading = 0.0f;    // own heading when not attached
    Attachment attachment;
    bool visible = true;
    bool dynamic = false;
    bool frozen = false;
    int32_t vehicle = 0;     // peds: the vehicle it sits in, 0 for none; it is wherever that vehicle is
    int32_t seat = 0;        // its seat there, -1 the driver's
    int32_t tint = -1;       // -1: never tinted
    int frameCreated = 0;
    std::string createdBy;   // the role that made it
};

// World position and heading, following attachments: an attached entity
// stands at its parent's position plus the offset turned by the parent's
// heading, and faces the parent's heading plus its rotation about z. A ped
// in a vehicle stands and faces as the vehicle does.
Vec3 WorldPosition(int32_t handle);
float WorldHeading(int32_t handle);

// Entity handles are slots of the game's pools: a deleted entity's handle is
// the one the next entity made gets (the lowest free, sim/handle_pool.h),
// whoever makes it, so a script that keeps a stale handle names another's
// entity. The sim remembers which entity each handle named when the game
// handed it to the script (a create, PlayerPedId, the hull search); a call
// that names a handle now held by another entity fails the test.
Entity* FindEntity(int32_t handle);     // the entity the handle names now (live or the last deleted), or null
bool EntityExists(int32_t handle);      // made and not deleted
Entity& CreateEntity(EntityKind kind, uint32_t model, const Vec3& position, float heading, const std::string& role);
// Another script makes an object (a litter bin unless a model is given): it
// takes the lowest free number, which may be one the script's entity had.
constexpr const char* kAnotherScript = "another script";  // the role its entities are made by
Entity& CreateAnotherScriptsEntity(const Vec3& at = Vec3{}, uint32_t model = 0);
void DeleteEntity(int32_t handle);
// The game hands the entity the handle names now to the script.
void HandToScript(int32_t handle);
// The script has learned that its entity of this handle is gone (it deleted
// it, or the game answered that it does not exist): from now on it may name
// the handle only once the game hands it over again.
void ScriptLearnsGone(int32_t handle);
// Whether the script may no longer name the handle: it was handed to the
// script for an entity that is no longer the one it names, or the script has
// learned that entity is gone. False when it may (never handed, or still the
// same entity and not known gone).
bool StaleForScript(int32_t handle);
// For tests that follow one entity through handles handed out again.
uint64_t SerialOf(int32_t handle);           // 0 when the handle never named an entity
bool SerialExists(uint64_t serial);          // that entity is still live
std::vector<const Entity*> LiveEntities();  // the player's ped excluded
std::vector<const Entity*> LiveEntitiesOfModel(uint32_t model);

// ---- player ------------------------------------------------------------------
// Where the player stands after a reset: on the shore at Vespucci Beach, a
// few hundred metres from anchorage 12 (the record's default), so a hull
// requested there streams in; a test that needs the player elsewhere puts
// them there.
constexpr Vec3 kPlayerStart{-1618.47f, -1828.24f, 5.89f};
int32_t PlayerPed();
// The player stands there, out of any vehicle.
void SetPlayerPosition(const Vec3& position);
Vec3 PlayerPosition();
void SetPlayerModel(uint32_t model);  // default: Joaat("player_zero")
// A change of character: the player is a new ped of the model standing at
// `at`; the old one stays in the world as it was (seated, frozen...), no
// longer the player's. Returns the new ped.
int32_t SwitchPlayerCharacter(uint32_t model, const Vec3& at);
// A character switch where the player stood: the game removes the old ped
// (a later call on it is an error) and the new one is out of any vehicle.
int32_t SwitchPlayerCharacter(uint32_t model);

// ---- screen fades --------------------------------------------------------------
// A fade runs over its duration in simulated time; the screen counts as faded
// out only once a fade-out has fully completed.
bool ScreenFadedOut();
bool ScreenFadingOrFadedOut();
// From now on a fade-out stops just short of black and never completes (as
// when another script holds the screen); fading in still works.
void SetFadeOutsNeverComplete(bool never);
// 0 fully visible .. 1 black, at the current clock.
float ScreenBlackness();

// ---- screen ------------------------------------------------------------------------
// The display the game renders to, as GetActualScreenResolution reports it.
// GetScreenResolution answers 1280 x 720 whatever the display: the public
// native database notes it as hard-coded to 1280 x 720 (alloc8or's
// gta5-nativedb-data, GET_SCREEN_RESOLUTION), so a script that lays out in
// its pixels lays out on a 1280 x 720 grid stretched over the display.
constexpr int32_t kReportedScreenWidth = 1280;
constexpr int32_t kReportedScreenHeight = 720;
int32_t ScreenWidth();   // the actual display: 1920 by default
int32_t ScreenHeight();  // 1080 by default
void SetScreenResolution(int32_t width, int32_t height);  // the actual display

// ---- input -----------------------------------------------------------------------
// A control the player holds does its own job in the game (the phone, the
// character wheel, a reload...) in every frame in which no script disabled it
// before the frame's end, whether or not a script also reads it; a script
// that disables it reads it only as a disabled control. The sim records each
// such job as a game action. Sources: the natives DISABLE_CONTROL_ACTION ("for
// this frame") and IS_DISABLED_CONTROL_PRESSED in the public native database
// (docs.fivem.net/natives, alloc8or's gta5-nativedb-data) and the control list
// (docs.fivem.net/docs/game-references/controls). A keyboard key the player
// holds also holds, in group 2, every control that list binds to it (E is
// context, pickup and the horn; Enter is skip-cutscene and the phone's and
// menus' accept...), and those do their jobs alike (sim/world.cpp's table).
bool ControlPressed(int group, int control);          // held by the player or by a held key
bool ControlDisabled(int group, int control);         // disabled in this frame
bool EnabledControlPressed(int group, int control);   // what IS_CONTROL_PRESSED answers
void DisableControl(int group, int control);          // until the frame ends
bool AsyncKeyDown(int virtualKey);

struct GameAction {
    int frame = 0;
    int control = 0;
    std::string name;  // the control's job: "character wheel", "reload"...
};
// Every job the game did with a held control, in order.
const std::vector<GameAction>& GameActions();
// Forgets the jobs done so far (a long run that reads them frame by frame).
void ClearGameActions();
// How often the game did the job of `control` (held in any group).
size_t GameActionsOf(int control);
// The job a control does when held (its name in the control list, or "control N").
std::string GameActionName(int control);

// ---- clock (sim/host.cpp) ----------------------------------------------------------
uint64_t ClockMs();
int FrameNumber();

namespace world {
// Internal to the sim: the state behind the functions above.
struct Fade {
    bool towardsBlack = false;
    uint64_t startMs = 0;
    uint64_t durationMs = 0;
    float fromBlackness = 0.0f;
};

struct State {
    std::map<int32_t, Entity> entities;
    // The handles of those that exist: passes over the live world stay as
    // short as it is, however many entities a long run has made.
    std::set<int32_t> liveEntities;
    uint64_t nextSerial = 1;
    std::map<int32_t, uint64_t> handedToScript;  // handle -> serial of the entity the script was given
    std::set<int32_t> knownGoneToScript;          // handed, and since learned gone
    int32_t playerPed = 0;
    uint32_t playerModel = 0;
    Fade fade;
    bool fadeOutsNeverComplete = false;
    std::set<std::pair<int, int>> controlsPressed;
    std::set<std::pair<int, int>> controlsDisabled;  // this frame's
    std::vector<GameAction> gameActions;
    std::set<int> asyncKeysDown;
    int32_t screenWidth = 1920;
    int32_t screenHeight = 1080;
};
State& Get();
void Reset();
// The game's reload: every entity gone, the player a new ped of the same
// model at `playerAt`, no fade.
void Reload(const Vec3& playerAt);
void StartFade(bool towardsBlack, uint64_t durationMs);
// The frame ends: each held control not disabled does its job; the disables end.
void EndFrameControls(int frame);
}  // namespace world

}  // namespace sim
