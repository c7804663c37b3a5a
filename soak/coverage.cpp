// The coverage table: what the run played, row by row, each with a floor of
// so many a million frames (at least one in any run). A row below its floor
// at the end fails the run: a change that keeps the random player from a
// state (today's jacuzzi, tomorrow's passage) shows as a failure, not as a
// quieter soak. A row behind the pace its floor sets is one the player and
// the game's moments lean towards.
//
// Index: rows and floors | moments | counting | the pace | the end
#include <cinttypes>
#include <cstdio>
#include <string>

#include "sim/entities.h"
#include "sim/map.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "soak/soak.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace soak {

namespace {

// ---- rows and floors --------------------------------------------------------------------------
// Floors a million frames, below what each of seeds 1..14 plays in a million
// frames: a seed plays each row several times at the least, and a row that
// stops being reached fails the run.
struct PlayedRow {
    Played what;
    const char* name;
    int32_t perMillion;
};
constexpr PlayedRow kPlayedRows[] = {
    {Played::Visit, "shop visits", 150},
    {Played::Purchase, "purchases", 20},
    {Played::Refusal, "refusals", 10},
    {Played::Modification, "modifications", 15},
    {Played::Sale, "sales", 15},
    {Played::Relocation, "relocations", 15},
    {Played::Piloting, "pilotings", 30},
    {Played::Docking, "dockings", 15},
    {Played::WayOut, "ways out of piloting", 10},
    {Played::Passage, "passages", 20},
    {Played::JacuzziStay, "jacuzzi stays", 20},
    {Played::JacuzziExit, "jacuzzi exits", 8},
    {Played::GuestClip, "guests' clips", 100},
};
static_assert(sizeof kPlayedRows / sizeof kPlayedRows[0] == static_cast<size_t>(Played::Count), "a row each");

constexpr int32_t kGiveUpsPerMillion = 5;

struct MomentRow {
    Moment moment;
    const char* name;
    int32_t reloadsPerMillion;
    int32_t deathsPerMillion;   // 0: the game cannot strike there (the dead die no more)
    int32_t switchesPerMillion;
    // How many times as often the game strikes there while its row is
    // behind: much for the short moments, little where a strike would cut
    // the flows short that other rows wait for.
    int32_t lean;
};
constexpr MomentRow kMomentRows[] = {
    {Moment::Free, "free", 20, 20, 20, 4},
    {Moment::Mission, "a mission", 5, 5, 5, 6},
    {Moment::PurchaseMenu, "the purchase menu", 10, 10, 5, 3},
    {Moment::OptionList, "an option list", 10, 10, 5, 3},
    {Moment::BridgeMenu, "the bridge menu", 5, 5, 5, 20},
    {Moment::Keyboard, "the keyboard", 5, 5, 5, 40},
    {Moment::BlackScreen, "a black screen", 10, 10, 5, 3},
    {Moment::Helm, "the helm", 10, 5, 5, 10},
    {Moment::Jacuzzi, "the jacuzzi", 5, 5, 5, 30},
    {Moment::Vehicle, "a yacht vehicle", 3, 3, 3, 60},  // rides are few and short
    {Moment::Dead, "death's respawn", 10, 0, 0, 10},
};
static_assert(sizeof kMomentRows / sizeof kMomentRows[0] == static_cast<size_t>(Moment::Count), "a row each");

constexpr int32_t kPlayed = static_cast<int32_t>(Played::Count);
constexpr int32_t kWaits = static_cast<int32_t>(WaitFor::Count);
constexpr int32_t kMoments = static_cast<int32_t>(Moment::Count);

int32_t played[kPlayed] = {};
int32_t giveUps[kWaits] = {};
int32_t reloads[kMoments] = {};
int32_t deaths[kMoments] = {};
int32_t switches[kMoments] = {};

const char* const kGiveUpNames[kWaits] = {
    "a model", "the hull", "the hull's removal", "a fade", "the showroom camera", "an animation", "the name boards",
};

// A floor for a run of `frames`: at least one, wherever the game can be there.
int32_t FloorFor(int32_t perMillion, int frames) {
    if (perMillion == 0) return 0;
    const int64_t floor = int64_t{perMillion} * frames / 1000000;
    return floor < 1 ? 1 : static_cast<int32_t>(floor);
}

// Behind the pace: fewer than the share of the run's aim that the frames
// played so far call for. The aim is twice the floor: leaning stops once a
// row keeps its pace, so a pace of the floor itself would end many rows
// just short of it.
constexpr int64_t kAimOverFloor = 2;
bool IsBehind(int32_t count, int32_t perMillion) {
    const int32_t floor = FloorFor(perMillion, FrameBudget());
    return floor > 0 && int64_t{count} * FrameBudget() < kAimOverFloor * floor * (Frame() + 1);
}

int32_t Index(Played p) { return static_cast<int32_t>(p); }
int32_t Index(WaitFor w) { return static_cast<int32_t>(w); }
int32_t Index(Moment m) { return static_cast<int32_t>(m); }

}  // namespace

// ---- moments -------------------------------------------------------------------------------------
Moment MomentNow() {
    if (sim::PlayerDead()) return Moment::Dead;
    if (dockingActive) return Moment::Helm;
    if (sim::KeyboardOpen()) return Moment::Keyboard;
    if (ManagementMenuOpen()) return Moment::BridgeMenu;
    if (PurchaseMenuOpen()) return Moment::PurchaseMenu;
    if (!MenuTitle().empty()) return Moment::OptionList;
    if (!ScreenClear()) return Moment::BlackScreen;
    if (PlayerAttached()) return Moment::Jacuzzi;
    if (sim::PlayerVehicle() != 0) return Moment::Vehicle;
    if (sim::MissionRunning()) return Moment::Mission;
    return Moment::Free;
}


// ---- counting ----------------------------------------------------------------------------------
void Count(Played what) { ++played[Index(what)]; }
void CountGiveUp(WaitFor what) { ++giveUps[Index(what)]; }
void CountReload(Moment m) { ++reloads[Index(m)]; }
void CountDeath(Moment m) { ++deaths[Index(m)]; }
void CountSwitch(Moment m) { ++switches[Index(m)]; }
int32_t Counted(Played what) { return played[Index(what)]; }

namespace {
int allReachedAt = -1;  // the first frame every row had been played at least once
bool AllReached() {
    for (int32_t p = 0; p < kPlayed; ++p)
        if (played[p] == 0) return false;
    for (int32_t w = 0; w < kWaits; ++w)
        if (giveUps[w] == 0) return false;
    for (const MomentRow& row : kMomentRows) {
        const int32_t m = Index(row.moment);
        if (reloads[m] == 0 || (row.deathsPerMillion != 0 && deaths[m] == 0) ||
            (row.switchesPerMillion != 0 && switches[m] == 0))
            return false;
    }
    return true;
}
}  // namespace

// A guest plays a new idle clip: the script's clip checks saw the last one end.
void CoverFrame() {
    if (allReachedAt < 0 && Frame() % 100 == 0 && AllReached()) allReachedAt = Frame();
    for (const sim::Call& call : sim::Log().All()) {
        if (call.role != "TaskPlayAnim" || call.args.empty()) continue;
        for (int32_t seat = 1; seat <= kJacuzziSeatCount; ++seat)
            if (yachtEntities.jacuzziGuests[seat] != 0 && call.args[0].Int() == yachtEntities.jacuzziGuests[seat])
                Count(Played::GuestClip);
    }
}

// ---- the pace ----------------------------------------------------------------------------------
bool Behind(Played what) { return IsBehind(played[Index(what)], kPlayedRows[Index(what)].perMillion); }
bool GiveUpBehind(WaitFor what) { return IsBehind(giveUps[Index(what)], kGiveUpsPerMillion); }
// The game's strikes cut the player's flows short, so they lean only in
// every other stretch of frames: in between, visits and stays run their course.
constexpr int kStrikeStretch = 3000;
bool StrikesLean() { return Frame() / kStrikeStretch % 2 == 1; }
bool ReloadBehind(Moment m) {
    return StrikesLean() && IsBehind(reloads[Index(m)], kMomentRows[Index(m)].reloadsPerMillion);
}
bool DeathBehind(Moment m) {
    return StrikesLean() && IsBehind(deaths[Index(m)], kMomentRows[Index(m)].deathsPerMillion);
}
bool SwitchBehind(Moment m) {
    return StrikesLean() && IsBehind(switches[Index(m)], kMomentRows[Index(m)].switchesPerMillion);
}
int32_t MomentLean(Moment m) { return kMomentRows[Index(m)].lean; }
bool MomentBehind(Moment m) {
    const MomentRow& row = kMomentRows[Index(m)];
    return IsBehind(reloads[Index(m)], row.reloadsPerMillion) || IsBehind(deaths[Index(m)], row.deathsPerMillion) ||
           IsBehind(switches[Index(m)], row.switchesPerMillion);
}

// ---- the end --------------------------------------------------------------------------------------
namespace {

int rowsShort = 0;

void PrintRow(const std::string& name, int32_t count, int32_t perMillion, int frames) {
    const int32_t floor = FloorFor(perMillion, frames);
    if (floor == 0) return;
    const bool shortOfIt = count < floor;
    if (shortOfIt) ++rowsShort;
    std::printf("  %-44s %7" PRId32 "  floor %5" PRId32 "%s\n", name.c_str(), count, floor,
                shortOfIt ? "  BELOW ITS FLOOR" : "");
}

}  // namespace

bool PrintCoverage(int frames) {
    rowsShort = 0;
    std::printf("soak: what %d frames played (floors for that many frames; every row reached by frame %d):\n",
                frames, allReachedAt);
    for (const PlayedRow& row : kPlayedRows) PrintRow(row.name, played[Index(row.what)], row.perMillion, frames);
    for (int32_t w = 0; w < kWaits; ++w)
        PrintRow(std::string("waits given up: ") + kGiveUpNames[w], giveUps[w], kGiveUpsPerMillion, frames);
    for (const MomentRow& row : kMomentRows)
        PrintRow(std::string("reloads in ") + row.name, reloads[Index(row.moment)], row.reloadsPerMillion, frames);
    for (const MomentRow& row : kMomentRows)
        PrintRow(std::string("deaths in ") + row.name, deaths[Index(row.moment)], row.deathsPerMillion, frames);
    for (const MomentRow& row : kMomentRows)
        PrintRow(std::string("switches in ") + row.name, switches[Index(row.moment)], row.switchesPerMillion, frames);
    return rowsShort == 0;
}

}  // namespace soak
