// The game's hard moments: what the game does to the script without the
// player's hands. A death or an arrest may strike in any state the player is
// in; the save folder may refuse files for a while, so that every purchase,
// sale and move meets a save that fails; the map data, a hull or a fade may
// not come for a while; the game reloads (a save loaded) in
// the middle of anything, behind its loading screen; missions start and end,
// each of which may put the story map back.
//
// Index: fixed values | death and arrest | the save folder | troubles |
//        reloads | missions | every frame
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/anchorages.h"
#include "onboard/jacuzzi.h"
#include "persistence/yacht_record.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/render.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "soak/soak.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace soak {

namespace {

// ---- fixed values ---------------------------------------------------------------------
// A death while the player is held by something (a menu, a fade, the helm,
// a seat, a vehicle): about one in this many such frames. More often, a
// shop visit seldom lived to its purchase; the moments behind lean for more.
constexpr uint32_t kHeldDeathOdds = 4000;
// Every wait of the script ends (its bounds in game time): a death inside a
// shop visit (whose respawn leaves the showroom's hull waiting for a player
// who is gone) and a mission that starts in a menu or at the helm may then
// strike too. Switch off to play only what no wait needs to give up for.
constexpr bool kWaitsGiveUp = true;
constexpr bool kDeathInShopVisits = kWaitsGiveUp;
// Death in a menu and in the bridge's flows (a move, the helm, a sale, begun
// from the bridge menu), and a respawn where the player fell at the helm:
// the menus and the helm must let go of a player the game took away. Off, the
// dice keep death away from menus, from the bridge menu's flows and point, and
// from a player held frozen outside a shop visit.
constexpr bool kDeathInMenus = true;
constexpr int kBridgeFlowFrames = 600;
constexpr float kNearTheBridge = 5.0f;
int bridgeMenuSeen = -1000000;

// The save folder refuses files now and then, for a few hundred to a few
// thousand frames: about a fifth of the run.
constexpr uint32_t kBlockOdds = 4000;
constexpr int kBlockLow = 300;
constexpr int kBlockHigh = 2000;

// Reloads: about one in this many frames while the player is held by
// something (a menu, a fade, a visit, the helm, a seat), and in this many
// while they are free; more often in a moment whose row is behind its pace
// (MomentLean); the loading screen stays up to this many frames.
constexpr uint32_t kHeldReloadOdds = 4000;
constexpr uint32_t kHelmReloadOdds = 400;  // the helm is held for few frames
constexpr uint32_t kFreeReloadOdds = 9000;
constexpr int kLoadingScreenHigh = 400;

// A change of character while something holds the player (the player's own
// turns switch where they are free, at the helm and in the jacuzzi).
constexpr uint32_t kHeldSwitchOdds = 4000;

// Missions: one starts about one in this many frames and lasts a few
// hundred to a few thousand frames; most put the story map back at their
// start or end, in whatever holds the player (a menu, a visit, a build).
constexpr uint32_t kMissionOdds = 9000;
constexpr uint32_t kMissionOddsBehind = 1500;  // while a row of a mission's moment is behind
constexpr int kMissionLow = 300;
constexpr int kMissionHigh = 4000;

// Troubles: the game withholding what a wait of the script waits for (the
// online map data switched off by another mod, a hull that never comes or
// never goes, a fade-out another script holds short of black, models,
// dictionaries and movies it can no longer stream, script cameras that never
// show); one at a time, about one in this many frames (far fewer while a
// kind of give-up is behind its pace), for a few hundred to a few thousand.
constexpr uint32_t kTroubleOdds = 5000;
constexpr uint32_t kTroubleOddsBehind = 2500;
constexpr int kTroubleLow = 300;
constexpr int kTroubleHigh = 3000;
constexpr int kHullFrames = 3;  // the sim's usual delivery

// ---- death and arrest ---------------------------------------------------------------------
const sim::Vec3 kHospitals[] = {
    {340.0f, -1396.0f, 32.5f}, {-449.0f, -340.0f, 34.5f}, {1839.0f, 3672.0f, 34.3f}, {-247.0f, 6331.0f, 32.4f}};
const sim::Vec3 kPoliceStations[] = {{432.0f, -981.0f, 30.7f}, {1855.0f, 3683.0f, 34.3f}, {-449.0f, 6012.0f, 31.7f}};

// A shop visit from the moment the player asked for it (the fade before its
// cameras) to the moment the screen is clear again after them.
bool visitUnderWay = false;
bool visitCamerasSeen = false;
int clearSince = 0;

void FollowTheVisit() {
    if (!visitUnderWay) return;
    if (!sim::LiveCameras().empty()) visitCamerasSeen = true;
    if (!sim::LiveCameras().empty() || !ScreenClear()) clearSince = Frame();
    if (sim::LiveCameras().empty() && ScreenClear() && (visitCamerasSeen || Frame() - clearSince > 120))
        visitUnderWay = false;
}

bool HeldBySomething() {
    return !MenuTitle().empty() || sim::KeyboardOpen() || !ScreenClear() || PlayerFrozen() || PlayerAttached() ||
           sim::PlayerVehicle() != 0;
}

void MaybeStrike() {
    if (ManagementMenuOpen()) bridgeMenuSeen = Frame();
    if (sim::PlayerDead() || !HeldBySomething()) return;
    if (!kDeathInShopVisits && (visitUnderWay || !sim::LiveCameras().empty())) return;
    if (!kDeathInMenus) {
        if (!MenuTitle().empty() || sim::KeyboardOpen() || Frame() - bridgeMenuSeen < kBridgeFlowFrames) return;
        if (PlayerFrozen() && !visitUnderWay && sim::LiveCameras().empty()) return;
    }
    const Moment m = MomentNow();
    if (Roll(DeathBehind(m) ? kHeldDeathOdds / MomentLean(m) : kHeldDeathOdds) != 0) return;
    Note("struck in " + Situation() + ":");
    Die();
}

// The character wheel is the player's in whatever holds them.
void MaybeSwitch() {
    if (sim::PlayerDead() || !HeldBySomething() || dockingActive || PlayerAttached()) return;
    const Moment m = MomentNow();
    if (Roll(SwitchBehind(m) ? kHeldSwitchOdds / (MomentLean(m) * 4) : kHeldSwitchOdds) != 0) return;
    Note("changes character in " + Situation() + ":");
    SwitchNow();
}

// ---- the save folder ------------------------------------------------------------------------
// A folder where the save's temporary file goes: the save cannot make its
// file, as in a folder the player may not write to (the soak runs as root,
// whom file modes do not stop).
const std::string kBlocker = std::string(kSaveFilePath) + ".tmp";
int blockedUntil = -1;  // the frame the folder takes files again, -1 while it does
int lastBlocked = -1000000000;

void RollTheSaveFolder() {
    if (blockedUntil >= 0) {
        lastBlocked = Frame();
        if (Frame() < blockedUntil) return;
        if (rmdir(kBlocker.c_str()) != 0) Fail("the blocker in the save folder could not be removed");
        blockedUntil = -1;
        Note("the save folder takes files again");
        return;
    }
    if (Roll(kBlockOdds) != 0) return;
    if (mkdir(kBlocker.c_str(), 0755) != 0) return;  // the script's own file stands there this moment
    blockedUntil = Frame() + RollBetween(kBlockLow, kBlockHigh);
    Note("the save folder refuses files until frame " + std::to_string(blockedUntil));
}

int missionEndsAt = -1;
int lastTrouble = -1000000000;


// ---- troubles ---------------------------------------------------------------------------------------
enum class Trouble { kNone, kMapOff, kHullNever, kFadeNever, kHullStays, kModelsGone, kDictsGone, kMoviesGone, kCamerasOff };
// Each trouble and the wait it makes give up.
struct TroubleRow {
    Trouble trouble;
    WaitFor givesUp;
    const char* what;
};
constexpr TroubleRow kTroubleRows[] = {
    {Trouble::kMapOff, WaitFor::Hull, "another mod switches the online map data off"},
    {Trouble::kHullNever, WaitFor::Hull, "the hulls do not come"},
    {Trouble::kFadeNever, WaitFor::Fade, "another script holds the screen short of black"},
    {Trouble::kHullStays, WaitFor::HullRemoval, "removed hulls stay"},
    {Trouble::kModelsGone, WaitFor::Model, "the game cannot stream the models it has let go"},
    {Trouble::kDictsGone, WaitFor::AnimDict, "the game cannot stream the dictionaries it has let go"},
    {Trouble::kMoviesGone, WaitFor::NameMovie, "the game cannot load the name movies"},
    {Trouble::kCamerasOff, WaitFor::Camera, "script cameras do not show"},
};
Trouble trouble = Trouble::kNone;
int troubleEndsAt = 0;
// Since removed hulls stayed, until the reload that clears them.
bool hullsStranded = false;
bool restartDue = false;

// What the script has asked the game to stream, so a trouble can withhold it.
std::set<uint32_t> modelsAsked;
std::set<std::string> dictsAsked;
std::set<std::string> moviesAsked;

}  // namespace

void SeeWhatIsAsked() {
    for (const sim::Call& call : sim::Log().All()) {
        if (call.args.empty()) continue;
        if (call.role == "RequestModel") modelsAsked.insert(call.args[0].Hash());
        if (call.role == "RequestAnimDict") dictsAsked.insert(call.args[0].text);
        if (call.role == "RequestScaleformMovie") moviesAsked.insert(call.args[0].text);
    }
}

namespace {

// What the script holds stays in memory; what it has let go may not come again.
void WithholdStreaming(Trouble t, bool withhold) {
    if (t == Trouble::kModelsGone) {
        const std::set<uint32_t> held = sim::ClaimedModels();
        for (uint32_t m : modelsAsked)
            if (!withhold || held.count(m) == 0) sim::SetModelMissing(m, withhold);
    } else if (t == Trouble::kDictsGone) {
        const std::set<std::string> held = sim::ClaimedAnimDicts();
        for (const std::string& d : dictsAsked)
            if (!withhold || held.count(d) == 0) sim::SetAnimDictMissing(d, withhold);
    } else if (t == Trouble::kMoviesGone) {
        for (const std::string& m : moviesAsked) sim::SetMovieMissing(m, withhold);
    }
}

void SetTrouble(Trouble t, bool on) {
    switch (t) {
        case Trouble::kMapOff:
            if (on) sim::SetOnlineMapsLoaded(false);
            else if (!sim::MissionRunning()) sim::SetOnlineMapsLoaded(true);
            break;
        case Trouble::kHullNever:
            sim::SetHullPlacementFrames(on ? sim::kNeverFrames : kHullFrames);
            break;
        case Trouble::kFadeNever:
            sim::SetFadeOutsNeverComplete(on);
            break;
        case Trouble::kHullStays:
            sim::SetHullRemovalFrames(on ? sim::kNeverFrames : kHullFrames);
            // The player does as the give-up says: restarts the game, which
            // clears a hull the game left standing.
            if (on) hullsStranded = true;
            else restartDue = true;
            break;
        case Trouble::kModelsGone:
        case Trouble::kDictsGone:
        case Trouble::kMoviesGone:
            WithholdStreaming(t, on);
            break;
        case Trouble::kCamerasOff:
            sim::SetScriptCamerasNeverRender(on);
            break;
        case Trouble::kNone:
            break;
    }
}

const TroubleRow& RowOf(Trouble t) {
    for (const TroubleRow& row : kTroubleRows)
        if (row.trouble == t) return row;
    return kTroubleRows[0];
}

void RollTrouble() {
    if (trouble != Trouble::kNone) {
        lastTrouble = Frame();
        if (Frame() < troubleEndsAt) return;
        Note(std::string("it ends: ") + RowOf(trouble).what);
        SetTrouble(trouble, false);
        trouble = Trouble::kNone;
        return;
    }
    std::vector<Trouble> behind;
    for (const TroubleRow& row : kTroubleRows)
        if (GiveUpBehind(row.givesUp)) behind.push_back(row.trouble);
    if (Roll(behind.empty() ? kTroubleOdds : kTroubleOddsBehind) != 0) return;
    const Trouble next = behind.empty() ? kTroubleRows[Roll(sizeof kTroubleRows / sizeof kTroubleRows[0])].trouble
                                        : behind[Roll(static_cast<uint32_t>(behind.size()))];
    trouble = next;
    troubleEndsAt = Frame() + RollBetween(kTroubleLow, kTroubleHigh);
    lastTrouble = Frame();
    ++counts.troubles;
    Note(std::string(RowOf(trouble).what) + " until frame " + std::to_string(troubleEndsAt) + ", in " + Situation());
    SetTrouble(trouble, true);
}

// ---- reloads ------------------------------------------------------------------------------------
// Where the loaded save puts the player: where they stand, by the shop, near
// the yacht's anchorage, or at one of the story's safehouses.
const sim::Vec3 kSafehouses[] = {{-14.0f, -1441.0f, 31.1f}, {1974.0f, 3819.0f, 33.4f}, {-815.0f, 178.0f, 72.2f}};
const sim::Vec3 kShopSide{-712.0f, -1300.0f, 5.1f};

sim::Vec3 WhereTheSavePutsThem() {
    const uint32_t r = Roll(100);
    if (r < 35) return sim::PlayerPosition();
    if (r < 55) return kShopSide;
    if (r < 80) {
        const Vector3 a = AnchoragePosition(yachtRecord.anchorage >= 1 && yachtRecord.anchorage <= kAnchorageCount
                                                ? yachtRecord.anchorage
                                                : RollBetween(1, kAnchorageCount));
        return sim::Vec3{a.x + RollFloat(-300.0f, 300.0f), a.y + RollFloat(-300.0f, 300.0f), 12.0f};
    }
    return kSafehouses[Roll(3)];
}

void MaybeReload() {
    const uint32_t odds = dockingActive                             ? kHelmReloadOdds
                          : HeldBySomething() || sim::PlayerDead() ? kHeldReloadOdds
                                                                   : kFreeReloadOdds;
    const bool restart = restartDue;
    const Moment m = MomentNow();
    if (!restart && Roll(ReloadBehind(m) ? odds / MomentLean(m) : odds) != 0) return;
    const sim::Vec3 at = WhereTheSavePutsThem();
    const int loading = RollBetween(0, kLoadingScreenHigh);
    Note("the game reloads in " + Situation() + ": the player at " + Where(at) + ", the loading screen for " +
         std::to_string(loading) + " frames");
    CountReload(MomentNow());
    restartDue = false;
    hullsStranded = trouble == Trouble::kHullStays;
    lastTrouble = Frame() + loading;
    BeforeReload();
    ReloadTheGame(at, loading);
    missionEndsAt = -1;  // a loaded save runs no mission
    sim::SetMissionRunning(false, false);
    AfterReload();
}

// ---- missions ------------------------------------------------------------------------------------
void MaybeRunAMission() {
    if (missionEndsAt >= 0) {
        if (Frame() < missionEndsAt) return;
        missionEndsAt = -1;
        const bool story = Chance(70);
        Note(std::string("the mission ends") + (story ? ", the story map back" : ""));
        sim::SetMissionRunning(false, story);
        lastTrouble = Frame();
        return;
    }
    const Moment m = Moment::Mission;
    if (Roll(ReloadBehind(m) || DeathBehind(m) || SwitchBehind(m) ? kMissionOddsBehind : kMissionOdds) != 0) return;
    lastTrouble = Frame();
    const bool story = Chance(60);
    missionEndsAt = Frame() + RollBetween(kMissionLow, kMissionHigh);
    if (Chance(30)) sim::SetLoadingScreenFrames(RollBetween(10, 200));
    Note(std::string("a mission starts") + (story ? ", the story map back" : "") + ", until frame " +
         std::to_string(missionEndsAt));
    ++counts.missions;
    sim::SetMissionRunning(true, story);
}

}  // namespace

void Die() {
    // (Nor at the bridge point, where the bridge menu would open over the death.)
    const Vector3& bridge = yachtPositions.bridgePointPos;
    if (!kDeathInMenus && yachtSpawned &&
        sim::Distance(sim::PlayerPosition(), sim::Vec3{bridge.x, bridge.y, bridge.z}) < kNearTheBridge)
        return;
    const bool arrest = Chance(25);
    // With death kept from menus, not where they fell while a menu is open
    // (the helm may yet be chosen from it) or the helm is asked for or taken.
    const bool helm = pilotRequested || piloting || dockingActive || !MenuTitle().empty();
    const sim::Vec3 respawn = Chance(20) && (kDeathInMenus || !helm) ? sim::PlayerPosition()
                              : arrest    ? kPoliceStations[Roll(3)]
                                          : kHospitals[Roll(4)];
    Note(std::string(arrest ? "is arrested" : "dies") + ", to come back at " + Where(respawn));
    CountDeath(MomentNow());
    const int framesDead = RollBetween(30, 300);
    lastTrouble = Frame() + framesDead;
    sim::KillPlayer(respawn, framesDead);
}

void VisitBegun() {
    visitUnderWay = true;
    visitCamerasSeen = false;
    clearSince = Frame();
}

bool SaveFolderBlocked() { return blockedUntil >= 0; }
int LastFrameOfTrouble() { return lastTrouble; }
bool MapOffByAnotherMod() { return trouble == Trouble::kMapOff; }
bool NoTroubleOfOthers() { return trouble == Trouble::kNone; }
bool ScreenHeldByAnotherScript() { return trouble == Trouble::kFadeNever; }
bool HullsMayBeStranded() { return hullsStranded; }
void RestartTheGame() { restartDue = true; }
int LastFrameSavesRefused() { return blockedUntil >= 0 ? Frame() : lastBlocked; }

// ---- other scripts' entities ------------------------------------------------------------------
// Other scripts make and delete entities of their own all the time, and the
// game hands them the numbers it freed: a handle the script kept after its
// entity went then names one of theirs (the sim fails a call on it). A few
// are held at a time, near the player; the game's reload takes them too.
constexpr uint32_t kOtherEntityOdds = 40;
constexpr size_t kOtherEntitiesHeld = 6;
std::vector<std::pair<int32_t, uint64_t>> otherEntities;  // handle, serial

void PlayOtherScripts() {
    if (Roll(kOtherEntityOdds) != 0) return;
    if (otherEntities.size() < kOtherEntitiesHeld && Chance(60)) {
        sim::Vec3 at = sim::PlayerPosition();
        at.x += RollFloat(-200.0f, 200.0f);
        at.y += RollFloat(-200.0f, 200.0f);
        const sim::Entity& e = sim::CreateAnotherScriptsEntity(at);
        otherEntities.emplace_back(e.handle, e.serial);
        return;
    }
    if (otherEntities.empty()) return;
    const size_t which = Roll(static_cast<uint32_t>(otherEntities.size()));
    const auto [handle, serial] = otherEntities[which];
    if (sim::EntityExists(handle) && sim::SerialOf(handle) == serial) sim::DeleteEntity(handle);
    otherEntities.erase(otherEntities.begin() + static_cast<std::ptrdiff_t>(which));
}

// ---- every frame ------------------------------------------------------------------------------
void GameMoments() {
    PlayOtherScripts();
    FollowTheVisit();
    MaybeStrike();
    MaybeSwitch();
    RollTheSaveFolder();
    if (kWaitsGiveUp) RollTrouble();
    MaybeRunAMission();
    MaybeReload();
}

}  // namespace soak
