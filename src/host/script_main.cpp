// Start-up order matters: the online map sections must be loaded before
// anything touches the world, and the record (with its anchorage) before the
// shop's markers and the first pass, which both depend on ownership.
#include "host/script_main.h"

#include "host/game_calls.h"
#include "menu/menu_rows.h"
#include "ownership/name_boards.h"
#include "ownership/yacht_blip.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "world/streaming.h"

void ScriptStartUp() {
    LoadOnlineMaps();
    LoadPriceSetting();
    LoadKeySettings();
    ResetMenuRows();
    LoadYachtRecord();
    CreateShopMarkers();
}

void MainLoopPass() {
    if (yachtRecord.owned != 1) {
        if (yachtBlipShown) {
            RemoveBlip(&yachtBlip);
            yachtBlipShown = false;
        }
    } else {
        UpdateYachtBlip();
        StreamYacht();
        UpdateNameBoards();
    }
}

void ScriptMain() {
    ScriptStartUp();
    for (;;) {
        MainLoopPass();
        scriptWait(0);
    }
}
