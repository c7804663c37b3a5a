// The benchmarks' worlds. Index: the start of a run | the shop's menu frames
// | the owned branch near the yacht | piloting | the record's save and load |
// operations | the tables
#include "bench/scenarios.h"

#include <cmath>
#include <cstdint>

#include "data/anchorages.h"
#include "host/host_library.h"
#include "host/script_main.h"
#include "ownership/name_boards.h"
#include "ownership/piloting.h"
#include "persistence/yacht_record.h"
#include "purchase/flag_and_name.h"
#include "purchase/preview.h"
#include "purchase/purchase_menu.h"
#include "sim/entities.h"
#include "sim/render.h"
#include "sim/sim.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace bench {

namespace {

int benchModule;  // its address stands in for the DLL's module handle

// ---- the start of a run -------------------------------------------------------------
// The world was made anew for this run: forget any handles of an earlier one.
// Each run starts as the script does after a reload: every world global at
// its start value, the record at its defaults.
void ForgetTheLastWorld() {
    ResetWorldGlobals();
    yachtRecord = YachtRecord{};
}

// ---- the shop's menu frames ------------------------------------------------------------
// The shop's menus open at the showroom, the yacht built and its three name
// boards drawn (both menus keep them). Nothing pressed: every frame draws the
// menu, updates the boards and polls. The country menu is the largest: its
// title and 46 rows in two columns.

void PurchaseMenuScript() {
    ForgetTheLastWorld();
    PreparePreview();
    PurchaseMenu();
}

void CountryMenuScript() {
    ForgetTheLastWorld();
    PreparePreview();
    CountryMenu();
}

bool BoardsDrawn() { return nameBoardState == 3 && sim::DrawsLastFrame().size() == 3; }

// ---- the owned branch near the yacht ---------------------------------------------------
// One steady pass of the owned branch with the player 30 m from an AQUARIUS
// and the three name boards drawn. The yacht's build takes the warm-up; the
// measured frames only stream (nothing to do) and draw the boards.

void OwnTheAquarius() {
    yachtRecord.owned = 1;
    yachtRecord.model = 2;
    yachtRecord.chopper1 = static_cast<int32_t>(0x9D0450CAu);
    ApplyAnchorage(yachtRecord.anchorage);
}

void NearTheAnchorage() {
    OwnTheAquarius();
    sim::SetPlayerPosition(sim::Vec3{anchorPosition.x + 30.0f, anchorPosition.y, anchorPosition.z});
}

void OwnedScript() {
    ForgetTheLastWorld();
    NearTheAnchorage();
    for (;;) {
        MainLoopPass();
        scriptWait(0);
    }
}

// ---- piloting ------------------------------------------------------------------------------
// One steady frame at the helm: the AQUARIUS rebuilt on its boat, the boards
// drawn, the player driving round a wide circle far out at sea, so every
// frame moves the calm water with the yacht, locks the exit and looks at all
// 36 docks, none of them near. The moored build, the start of piloting and
// the pilot build take the warm-up.

void BuiltWithItsBoards() {
    OwnTheAquarius();
    sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z + 10.0f});
    while (!(yachtSpawned && nameBoardState == 3)) {
        MainLoopPass();
        scriptWait(0);
    }
}

void TakeTheHelm() {
    pilotRequested = true;
    while (!(dockingActive && sim::PlayerVehicle() == pilotVehicle)) {
        MainLoopPass();
        scriptWait(0);
    }
}

void PilotingScript() {
    ForgetTheLastWorld();
    BuiltWithItsBoards();
    TakeTheHelm();
    for (;;) {
        MainLoopPass();
        scriptWait(0);
    }
}

// West of Vespucci Beach, over a kilometre from the nearest dock.
constexpr float kCircleX = -3500.0f;
constexpr float kCircleY = -1500.0f;
constexpr float kCircleRadius = 150.0f;
double circleAngle = 0.0;

void DriveInCircles() {
    if (!dockingActive || sim::PlayerVehicle() == 0) return;
    circleAngle += 0.01;
    const float x = kCircleX + kCircleRadius * static_cast<float>(std::cos(circleAngle));
    const float y = kCircleY + kCircleRadius * static_cast<float>(std::sin(circleAngle));
    // The heading along the circle, anticlockwise (the game's 0 is north).
    const float heading = static_cast<float>(std::fmod(circleAngle * 180.0 / 3.14159265358979323846, 360.0));
    sim::DrivePlayerVehicle(sim::Vec3{x, y, 0.0f}, heading);
}

bool AtTheHelmWithTheBoards() {
    return dockingActive && sim::PlayerVehicle() == pilotVehicle && nameBoardState == 3 &&
           sim::DrawsLastFrame().size() == 3;
}

// ---- the record's save and load --------------------------------------------------------
// A frame that saves the record (all 29 keys over a full save file, then the
// file replaced on disk: written, flushed, renamed), and one that loads it
// (read, 29 keys, the start-up's log line).

// Every field away from its default, so that every key is written out.
void WriteFullSave() {
    yachtRecord = YachtRecord{1, 12345600, 2, 1, 7, 15, 45, "Sea Breeze II", 36,
                              static_cast<int32_t>(0x9D0450CAu), 744705981, -1043459709, 867467158, 1, 1, 1, 1,
                              8000000, 750000, 600000, 650000, 5150000, 5150000, 1750000, 1750000,
                              17000, 17000, 17000, 17000};
    SaveYachtRecord();
}

void SaveScript() {
    ForgetTheLastWorld();
    WriteFullSave();
    for (;;) {
        SaveYachtRecord();
        scriptWait(0);
    }
}

void LoadScript() {
    ForgetTheLastWorld();
    WriteFullSave();
    for (;;) {
        LoadYachtRecord();
        scriptWait(0);
    }
}

bool RecordSaved() { return yachtRecord.owned == 1 && yachtRecord.anchorage == 36; }

// ---- operations ------------------------------------------------------------------------
// A spawn: the AQUARIUS with a helicopter built at its anchorage as the
// player comes within range, over the frames the models and the hull take.
// A relocation: from the built yacht to Lago Zancudo 1, behind the fade, the
// record saved. The start of piloting: from "Pilot yacht" on the moored yacht
// until the player is at the helm of the pilot build.

void Relocate() {
    relocationTarget = 1;
    RelocateYacht();
}

const Operation* currentOperation = nullptr;
bool operationReady = false;
bool operationDone = false;

void OperationScript() {
    ForgetTheLastWorld();
    currentOperation->setUp();
    operationReady = true;
    scriptWait(0);
    currentOperation->run();
    operationDone = true;
    for (;;) scriptWait(0);
}

}  // namespace

// ---- the tables ------------------------------------------------------------------------

void StandStill() {}

const SteadyFrame kSteadyFrames[] = {
    {"PurchaseMenuFrame", PurchaseMenuScript, 600, BoardsDrawn, StandStill},
    {"CountryMenuFrame47Lines", CountryMenuScript, 600, BoardsDrawn, StandStill},
    {"OwnedFrameNearTheYacht", OwnedScript, 600, BoardsDrawn, StandStill},
    {"PilotingFrame", PilotingScript, 1500, AtTheHelmWithTheBoards, DriveInCircles},
};
const int kSteadyFrameCount = sizeof kSteadyFrames / sizeof kSteadyFrames[0];

const Operation kOperations[] = {
    {"SaveRecordFrame", nullptr, nullptr, {"SaveRecordFrame", SaveScript, 10, RecordSaved, StandStill}},
    {"LoadRecordFrame", nullptr, nullptr, {"LoadRecordFrame", LoadScript, 10, RecordSaved, StandStill}},
    {"SpawnAtAnAnchorage", NearTheAnchorage, StreamYacht, {}},
    {"Relocation", BuiltWithItsBoards, Relocate, {}},
    {"StartOfPiloting", BuiltWithItsBoards, TakeTheHelm, {}},
};
const int kOperationCount = sizeof kOperations / sizeof kOperations[0];

void* Module() { return &benchModule; }

bool StartSteadyFrame(const SteadyFrame& frame) {
    sim::Reset();
    scriptRegister(&benchModule, frame.script);
    sim::RunFrames(frame.warmUpFrames);
    sim::MutableLog().Clear();
    return frame.ready == nullptr || frame.ready();
}

uint64_t RunSteadyFrame(const SteadyFrame& frame) {
    frame.player();
    sim::RunFrame();
    const uint64_t calls = sim::Log().Size();
    sim::MutableLog().Clear();
    return calls;
}

bool StartOperation(const Operation& operation) {
    currentOperation = &operation;
    operationReady = operationDone = false;
    sim::Reset();
    scriptRegister(&benchModule, OperationScript);
    // Ready once the set-up waits; the next frame starts the operation.
    const bool ready = sim::RunUntil([] { return operationReady; }, 5000);
    sim::MutableLog().Clear();
    return ready;
}

bool OperationDone() { return operationDone; }

FramesRun RunOperationFrames() {
    FramesRun run;
    while (!operationDone && sim::FrameNumber() <= 100000) {
        sim::RunFrame();
        run.gameCalls += sim::Log().Size();
        sim::MutableLog().Clear();
        ++run.frames;
    }
    return run;
}

}  // namespace bench
