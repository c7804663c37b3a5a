// ManagementMenu and SellYacht.
#include "ownership/management_menu.h"

#include <cstdint>

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "ownership/name_boards.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "purchase/cash.h"
#include "purchase/checkout.h"
#include "purchase/location_menu.h"
#include "purchase/modify_yacht.h"
#include "world/notification.h"
#include "purchase/preview.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

constexpr const char* kManagementRows[] = {"Change location", "Modify yacht", "Pilot yacht", "Sell yacht", "Exit"};
constexpr int32_t kManagementRowCount = 5;

// Behind a black screen: sets the player down beside the bridge point,
// outside the radius in which the menu opens, lets them go and fades back in.
void SetDownOnTheBridge() {
    FreezeEntityPosition(PlayerPedId(), false);
    PlacePlayer(GetEntityCoords(yachtEntities.markers.bridgeArrival, false), false);
    DoScreenFadeIn(kFadeMs);
}

void StepOffTheBridge() {
    FadeOutOnTheWayOut();
    SetDownOnTheBridge();
}

void SelectManagementRow(int32_t row) {
    switch (row) {
        case 0:
            LocationMenu();
            closeMenus = true;
            break;
        case 1:
            ModifyYacht();  // sets closeMenus itself
            break;
        case 2:
            // Piloting starts on the main loop's next pass, the player still frozen.
            pilotRequested = true;
            closeMenus = true;
            break;
        case 3:
            SellYacht();
            closeMenus = true;
            break;
        default:
            StepOffTheBridge();
            closeMenus = true;
            break;
    }
}

constexpr MenuDefinition kManagementMenu = {
    "BRINECREST", 42, kManagementRows, kManagementRowCount, kManagementRowCount,
    false,  // no cost line
    false,  // the name boards wait (the main loop does not run meanwhile)
    true,   // every row ends by closing it
    &managementRow, SelectManagementRow,
};

// The sale that did not happen: nothing of the yacht was touched, and the
// owner is set down on its bridge, free, as "Exit" leaves them.
void CallOffTheSale(const char* body) {
    SetDownOnTheBridge();
    PostNotification(body, kYachtNotSoldSubject);
}

}  // namespace

void ManagementMenu() {
    closeMenus = false;
    RunMenu(kManagementMenu);
}

void SellYacht() {
    if (yachtRecord.owned != 1) return;
    if (!FadeOutAndWait()) {
        FreezeEntityPosition(PlayerPedId(), false);  // not sold; let go on the bridge
        return;
    }

    // The yacht and the owner stay where they are until the sale has gone through.
    const Hash cashStat = CashStatistic();
    int32_t cash = 0;
    if (!ReadCash(cashStat, cash)) {
        // Writing the refund alone over cash we could not read would lose it.
        CallOffTheSale(kCashNotReadText);
        return;
    }
    const int32_t refund = yachtRecord.amountPaid;
    yachtRecord.amountPaid = 0;
    yachtRecord.owned = 0;
    if (!SaveYachtRecord()) {
        // The file still says owned: paying now would hand the yacht's price
        // out again at every start.
        yachtRecord.amountPaid = refund;
        yachtRecord.owned = 1;
        CallOffTheSale(kSaleNotSavedText);
        return;
    }
    // Paid the moment the file says sold: the removal below may wait on the
    // game, and a reload or a quit then must not find the yacht sold unpaid.
    StatSetInt(cashStat, ClampToCash(static_cast<int64_t>(cash) + refund), true);
    RemoveBuiltYacht();
    // The yacht does not come back this session: what a teardown keeps for
    // the next build (a name movie still loading, a board model's claim) goes too.
    ReleaseNameBoardRequests();
    PlacePlayer(shopExitPoint, false);
    DoScreenFadeIn(kFadeMs);
    CreateShopMarkers();
    FreezeEntityPosition(PlayerPedId(), false);
    RecordStep("yacht sold");
    PostNotification(kYachtSoldText, kYachtSoldSubject);
}
