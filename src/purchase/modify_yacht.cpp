// The visit leaves the world as a relocation to the mooring would: one yacht
// there, built from the save file, with its calm water and the player on
// board; nothing of the showroom stays.
#include "purchase/modify_yacht.h"

#include "data/anchorages.h"
#include "host/game_calls.h"
#include "menu/menu_loop.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "purchase/checkout.h"
#include "purchase/preview.h"
#include "purchase/purchase_menu.h"
#include "world/game_wait.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_spawn.h"

namespace {

// A rebuild from the showroom to the mooring, as a relocation rebuilds.
void ReturnToMooring() {
    FadeOutOnTheWayOut();
    // The showroom goes while the record still names its anchorage, so its
    // map sections are the ones removed (a showroom given up is gone already).
    if (yachtSpawned) {
        TearDownYacht();
        CalmWaterOff();
    }
    LoadYachtRecord();  // what was bought is in the file; unpaid changes are dropped
    // A hull the game has not placed since it last failed to (the map data
    // is off) would not come at the mooring either: the streaming builds it
    // there later, and the player is spared a second wait behind the black.
    if (!HullWithheld()) BuildAtRecordAnchorage();
}

}  // namespace

void ModifyYacht() {
    if (!FadeOutAndWait()) {
        FreezeEntityPosition(PlayerPedId(), false);  // let go on the bridge, nothing changed
        closeMenus = true;
        return;
    }
    if (yachtSpawned) RemoveBuiltYacht();  // the mooring's yacht and calm water
    RemoveYachtBlip();

    LoadYachtRecord();
    ComputeAmountDue();
    if (PreparePreview()) PurchaseMenu();
    ReturnToMooring();
    Checkout();
    mooredAnchorage = 0;
    closeMenus = true;
}
