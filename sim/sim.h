// The simulated game: the host library (script fiber, frames, keyboard
// callback), the game functions the script calls, and a small model of the
// world those functions act on. Tests, the demo and the Windows runner drive
// it through this header; the product never includes it.
//
// The model is the game as the product relies on it and no more. Each piece
// is documented where it is declared (sim/world.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/call_log.h"
#include "sim/world.h"

namespace sim {

// ---- lifecycle -------------------------------------------------------------
// A fresh game: empty world, empty log, clock at its start value. Stops a
// running script first.
void Reset();

// ---- the game's reload ---------------------------------------------------------
// A save loaded (or the story reloaded after a failed mission), between two
// frames: the script's fiber is dropped wherever it waits and never runs
// again; the game removes everything scripts made (entities, blips,
// checkpoints, cameras, calming areas, navigation boxes, map sections, render
// targets, movies, model and dictionary requests), clears any fade, puts the
// map back to its story state and shows the loading screen for the frames
// given; the player is a new ped of the same model standing at `playerAt`,
// where the loaded save puts them. On the next frame the host starts the
// registered entry again on a new fiber; the DLL stays loaded, so the
// script's globals keep their values. Statistics, the feed, keys and the
// call log stay.
void ReloadGame(const Vec3& playerAt, int loadingScreenFrames = 0);
int ReloadCount();

// ---- frames ----------------------------------------------------------------
constexpr uint64_t kClockStartMs = 10'000'000;  // the machine has been up a while
constexpr uint64_t kDefaultFrameMs = 16;

// One frame: the script (if any) runs until it waits, then the world advances
// by one frame and one clock step.
void RunFrame();
void RunFrames(int count);
// Runs frames until the predicate holds (checked before each frame) or the
// limit is spent; false when the limit ran out.
bool RunUntil(const std::function<bool()>& condition, int frameLimit);
int FrameNumber();
uint64_t ClockMs();
void SetFrameStepMs(uint64_t stepMs);
// Frames the script has waited so far (calls of scriptWait).
int ScriptWaitCount();

// ---- host ------------------------------------------------------------------
bool ScriptRegistered();
bool ScriptRunning();            // its fiber has started and not been stopped
bool KeyboardHandlerRegistered();
void* RegisteredModule();
// Registrations and unregistrations in the order the script made them.
const std::vector<std::string>& HostEvents();
// How often the script read the asynchronous key state.
int AsyncKeyReads();
// The script's own code (native build): whether it runs now, outside the
// host functions and the platform calls, and a hook told each time it stops
// (false: a call into the host) and starts again (true: the return), on the
// script's fiber, so a benchmark can count its work apart from the sim's.
bool ScriptOwnCodeRunning();
using ScriptBoundaryHook = void (*)(bool ownCodeRuns);
void SetScriptBoundaryHook(ScriptBoundaryHook hook);

// What the host's getGameVersion answers, in Script Hook V's numbering (Legacy
// builds from 0, the Enhanced edition's from 1000); the sim plays no build in
// particular and answers a Legacy number unless told. With
// kNoGameVersionExport the host is an older or another one that does not
// export the function (native build; the stand-in DLL then answers -1).
constexpr int kSimGameVersion = 80;
constexpr int kNoGameVersionExport = -1;
void SetHostGameVersion(int version);

// ---- keyboard and controls ---------------------------------------------------
// Delivers a keyboard message to the registered callback and updates the key's
// asynchronous state (down until its up message).
void SendKey(uint32_t key, bool up);
void HoldKey(uint32_t key);      // a down message now
void ReleaseKey(uint32_t key);   // an up message now
// Only the asynchronous key state, without a message (as a key pressed while
// the game window did not deliver messages).
void SetAsyncKey(int virtualKey, bool down);
void SetControlPressed(int group, int control, bool pressed);

// ---- call log and errors -----------------------------------------------------
const CallLog& Log();
CallLog& MutableLog();
// Loud failures of the script against the game: unknown hashes, malformed
// arguments, calls the model does not cover. A test ends by checking it is empty.
const std::vector<std::string>& Errors();
void ClearErrors();
void ReportError(const std::string& message);

}  // namespace sim
