// The soak: a seeded random player in the simulated game, driving the real
// script (loaded through DllMain as the game loads it, the whole main loop)
// for a number of frames, with the game's invariants checked as it goes.
//
//   brinecrest_soak --seed N --frames M [--progress K] [--trace] [--watch F] [--calls C]
//
// --progress prints the counts every K frames, --trace every action of the
// player as it is taken, --watch one line per frame from frame F on (the
// menu shown, the fade, the calls that move the player or change the world),
// --calls the last frame's C calls with a failure: the tools for reading a
// replayed failure.
//
// Every frame goes through Step(), which first rolls the game's hard moments
// (moments.cpp: deaths, reloads, missions, the map data, hulls and fades that
// do not come, a save folder that refuses files), then runs it and makes the
// per-frame checks; every thousand frames, at the first quiet moment, the world, the
// save file and the cash are checked whole. A failure prints the seed and
// the frame, so `--seed N --frames M` replays it exactly, and exits 1.
//
// Index: the run | the player's dice | what the player sees | the checks |
//        the game's hard moments | the player | the coverage table
#pragma once

#include <cstdint>
#include <string>

#include "sim/world.h"
#include "world/game_wait.h"

namespace soak {

// ---- the run (run.cpp) ---------------------------------------------------------------
// What the progress line tells besides the coverage table's rows.
struct RunCounts {
    int missions = 0;
    int troubles = 0;      // the game withholding something for a while (see moments.cpp)
    int unsaved = 0;       // "could not be saved" notifications: a purchase, sale or move called off
    int teleports = 0;
    int worldChecks = 0;
    int escapes = 0;       // times the player got out of everything on demand
};
extern RunCounts counts;

// One frame of the game, then every per-frame check. When the run's frames
// are spent it ends the run (and the process); it never returns then.
void Step();
void Steps(int frames);
int Frame();
int FrameBudget();  // the frames the run plays
[[noreturn]] void Fail(const std::string& what);
// What the player did, kept for the failure report.
void Note(const std::string& action);

// ---- the player's dice (run.cpp) -------------------------------------------------------
// One generator seeded by the run's seed; the sim's own (GetRandomIntInRange)
// is seeded from it too, so a seed replays exactly.
uint32_t Roll(uint32_t n);              // 0..n-1
int32_t RollBetween(int32_t low, int32_t high);  // low..high
float RollFloat(float low, float high);
bool Chance(int percent);

// ---- what the player sees (run.cpp) ----------------------------------------------------
std::string MenuTitle();                // "" when no menu is drawn
bool PurchaseMenuOpen();                // "BRINECREST" with its cost line
bool ManagementMenuOpen();              // "BRINECREST" without one
int32_t MenuRowCount();                 // rows of the open menu, 0 when none
bool HelpShown(const std::string& text);  // in the frame that just ended
bool MenuActedThisFrame();              // the navigation sound played in the last frame
bool ScreenClear();                     // no fade under way and nothing black
bool PlayerFrozen();
bool PlayerAttached();
sim::Vec3 At(int32_t entity);
// Where the player stood when the script last ran: the game may move them at
// the end of a frame (a respawn), which the script sees only in the next.
sim::Vec3 PlaceSeenByTheScript();
std::string Where(const sim::Vec3& p);  // "(x, y, z)" for the reports

// ---- the checks (checks.cpp) -----------------------------------------------------------
void StartChecks();
// Before every frame: what the checks of the frame's end compare with.
void BeforeFrame();
// Around the game's reload: what the world held before, and after it the
// player's book set to what the reload kept (a purchase paid and saved before
// it stands; one half made must not); the whole world is checked once the
// restarted script has settled, and no call may name an entity of before.
void BeforeReload();
void AfterReload();
// The frame that just ended was one of a wait for the game: the script
// showed nothing and answered nothing.
bool ScriptWaiting();
// After every frame: the script yielded once, the game saw no error, the
// screen came back, the cash moved only as the menus said, the save file
// parses whenever it changed; and, once due and quiet, the whole world.
void CheckFrame();
// After every frame (player.cpp): while a Brinecrest menu or prompt shows,
// what the player holds to drive it did nothing else in the game.
void CheckHeldInputsDidNothingElse();
// The cash the player gives a character, which the ledger then expects.
void GiveCash(uint32_t statHash, int32_t amount);
// A record the player already owns when the game starts: what they paid for it.
void StartOwning(int32_t paid);
// The free state an escape must reach: nothing open, nothing black, the
// player alive, on their own feet and free to move.
bool PlayerFree();
// From time to time the player must get out of whatever is open: while an
// escape runs the player only heads for the way out, and one that has not
// reached PlayerFree within a bound of frames is a failure (a wait that no
// input ends).
bool Escaping();
// What holds the player now, in words: "the menu \"...\", a black screen".
std::string Situation();

// ---- the game's hard moments (moments.cpp) ------------------------------------------
// What the game does to the script unasked, rolled before every frame: a
// death or an arrest in whatever the player is doing (a menu, a fade, a
// passage, the helm, the jacuzzi), a save folder that for a while takes no
// file.
void GameMoments();
// After every frame: what the script asked the game to stream, which a
// trouble may then withhold.
void SeeWhatIsAsked();
// The player dies or is arrested where they stand; the game brings them back
// at a hospital, a police station or where they fell, some frames later.
void Die();
// The player asked for a shop visit (the shop's prompt, "Modify yacht").
void VisitBegun();
bool SaveFolderBlocked();
// The last frame something the game did could make a wait give up (a death,
// a reload, a hull, the map data or a fade that does not come).
int LastFrameOfTrouble();
bool MapOffByAnotherMod();
bool NoTroubleOfOthers();  // no map data, hull or screen held by another mod or script
bool ScreenHeldByAnotherScript();
// From the moment removed hulls began to stay until the reload that clears
// them: a hull the script no longer holds may stand in the world.
bool HullsMayBeStranded();
// The player restarts the game (a reload) before the next frame, as a
// give-up told them to.
void RestartTheGame();
int LastFrameSavesRefused();  // the last frame the save folder refused files, -1e9 when never

// ---- the player (player.cpp) -----------------------------------------------------------
void StartPlayer();
// One decision and the frames it takes.
void PlayerTurn();
// A change of character where the player stands (or, now and then, elsewhere,
// the old one left as it was); no frame passes.
void SwitchNow();

// ---- the coverage table (coverage.cpp) ------------------------------------------------
// What the run played, row by row, each row with a floor of so many a
// million frames and at least one in any run: the run fails when a row ends
// below it. The player and the game's moments lean towards a row that is
// behind the pace its floor sets for the frames played so far.
enum class Played : int32_t {
    Visit,         // shop visits begun (new purchases and modifications)
    Purchase,      // "Thank you for your purchase" with nothing owned before
    Refusal,       // "not enought money"
    Modification,  // "Thank you for your purchase" in a modify visit
    Sale,
    Relocation,    // choices in the location menu
    Piloting,      // the helm taken
    Docking,       // dock prompts answered
    WayOut,        // the game took the player from the helm
    Passage,       // a passage that set the player at its landing
    JacuzziStay,   // the player sat down
    JacuzziExit,   // the player got up by the prompt
    GuestClip,     // a guest's next idle clip
    Count
};
// What held the player when the game struck: a reload, a death, a change of character.
enum class Moment : int32_t {
    Free, Mission, PurchaseMenu, OptionList, BridgeMenu, Keyboard, BlackScreen, Helm, Jacuzzi, Vehicle, Dead, Count
};
Moment MomentNow();
void Count(Played what);
int32_t Counted(Played what);
void CountGiveUp(WaitFor what);
void CountReload(Moment m);
void CountDeath(Moment m);
void CountSwitch(Moment m);
bool Behind(Played what);
bool GiveUpBehind(WaitFor what);
// These three only in every other stretch of frames, so the strikes they
// bring leave the flows time to run their course in between.
bool ReloadBehind(Moment m);
bool DeathBehind(Moment m);
bool SwitchBehind(Moment m);
// How many times as often the game strikes in this moment while it is behind.
int32_t MomentLean(Moment m);
// Any of the moment's rows behind, whatever the stretch: where the player heads.
bool MomentBehind(Moment m);
// After every frame: what the frame's calls show played (the guests' clips).
void CoverFrame();
// The table with each row's floor for `frames`; false when a row is below it.
bool PrintCoverage(int frames);

// ---- reloads beside a first start (reload_twin.cpp) --------------------------------------------
// Forks the twins before the script first runs (before any other thread).
void ForkFirstStartTwins();
// The game's reload; where the twin can have the same world, played beside a
// first start and compared with it (a difference fails the soak).
void ReloadTheGame(const sim::Vec3& at, int loadingScreenFrames);
int ReloadsCompared();
// After frames the soak did not step (a reload compared with a first start):
// the per-frame checks start again from the world as it now is (checks.cpp).
void ResumeChecks();

}  // namespace soak
