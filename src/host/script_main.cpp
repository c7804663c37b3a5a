// Start-up order matters: the online map sections must be loaded before
// anything touches the world, and the record (with its anchorage) before the
// shop's markers and the first pass, which both depend on ownership.
//
// The host starts the main function again when the game reloads (a save
// loaded, the story reloaded after a failed mission): the DLL stays loaded,
// so every global keeps the value it had, while the game has removed
// everything the script made. Start-up therefore first puts every global that
// describes the world back to its start value, so nothing made before is
// deleted or used again. Script runtimes on this host read the second start
// the same way (Community Script Hook V .NET, source/core/Main.cpp,
// sGameReloaded).
#include "host/script_main.h"

#include "data/anchorages.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/keyboard_state.h"
#include "host/next_frame.h"
#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "onboard/jacuzzi.h"
#include "onboard/onboard_controller.h"
#include "ownership/buy_prompt.h"
#include "ownership/name_boards.h"
#include "ownership/piloting.h"
#include "ownership/yacht_blip.h"
#include "persistence/event_log.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "purchase/checkout.h"
#include "purchase/preview.h"
#include "purchase/preview_cameras.h"
#include "world/map_data.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

int32_t scriptStarts = 0;
uint32_t mainLoopPasses = 0;

// Anything added that describes the world (what is built, shown, held,
// frozen or open) joins this list.
void ResetWorldGlobals() {
    ForgetHeldControls();
    ResetAnchorage();
    ResetWorldState();
    ResetYachtEntities();
    ResetNameBoards();
    ResetPiloting();
    ResetBlips();
    ResetMenuLoop();
    ResetBuyPrompt();
    ResetCheckout();
    ResetPreview();
    ResetPreviewCameras();
    ResetJacuzzi();
    ResetOnBoard();
    ResetMapData();
}

void ScriptStartUp() {
    ++scriptStarts;
    LogStartUp();
    const bool reloaded = scriptStarts > 1;
    if (reloaded) LogEvent("the game was reloaded: the script starts again (start %d)", scriptStarts);
    RecordStep("script started (start %d)", scriptStarts);
    ResetWorldGlobals();
    SwitchOnMapDataAtStart(reloaded);
    LoadSettings();
    ResetMenuRows();
    LoadYachtRecordAtStart();
    CreateShopMarkers();
}

void MainLoopPass() {
    ++mainLoopPasses;
    UpdateMapData();
    if (yachtRecord.owned != 1) {
        ShowBuyPrompt();
        if (yachtBlipShown) RemoveYachtBlip();
    } else {
        UpdateYachtBlip();
        StreamYacht();
        UpdateOnBoard();
        UpdateNameBoards();
        UpdatePiloting();
    }
}

void ScriptMain() {
    ScriptStartUp();
    for (;;) {
        MainLoopPass();
        // A press the pass answered is still the script's while held.
        NextFrame(kDutyHeldControls);
    }
}
