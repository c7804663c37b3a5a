// The payment and the checkout. The record is saved before any money moves:
// a yacht the game folder could not take is neither charged nor owned.
#include "purchase/checkout.h"

#include <cstdint>

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "menu/menu_loop.h"
#include "ownership/name_boards.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "purchase/cash.h"
#include "world/notification.h"
#include "purchase/preview.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

bool notEnoughMoney = false;
bool saveFailed = false;
bool purchaseMade = false;

void ResetCheckout() { notEnoughMoney = saveFailed = purchaseMade = false; }

namespace {

constexpr float kBoardingRaise = 1.0f;

// The purchase is saved with the anchorage the yacht will stand at: the
// showroom's for a new yacht, the mooring for a modified one.
bool SaveAtMooring() { return SaveYachtRecordAt(mooredAnchorage != 0 ? mooredAnchorage : yachtRecord.anchorage); }

}  // namespace

void BuyYacht() {
    if (!FadeOutAndWait()) return;  // nothing charged; the visit ends as without a purchase
    ComputeAmountDue();
    const Hash cashStat = CashStatistic();
    int32_t cash = 0;
    const bool cashRead = ReadCash(cashStat, cash);
    const int64_t left = static_cast<int64_t>(cash) - amountDue;
    if (!cashRead || left <= 0) {
        notEnoughMoney = true;
        return;
    }

    const YachtRecord before = yachtRecord;
    const int32_t dueBefore = amountDue;
    yachtRecord.amountPaid = SumOfPrices();
    amountDue = yachtRecord.amountPaid;
    yachtRecord.owned = 1;
    if (!SaveAtMooring()) {
        yachtRecord = before;
        amountDue = dueBefore;
        // Select held on "BUY YACHT" tries again after a purchase that went
        // through: a try with nothing to charge that cannot be saved leaves
        // that purchase standing, and the player is told of it alone, not
        // that nothing was charged.
        if (!purchaseMade || dueBefore != 0) saveFailed = true;
        return;
    }

    Vector3 boarding = GetEntityCoords(yachtEntities.markers.boardingPoint, false);
    boarding.z += kBoardingRaise;
    PlacePlayer(boarding, true);
    StatSetInt(cashStat, ClampToCash(left), true);
    // Only markers still held: after the first purchase the slots are empty,
    // and the game may have given the old numbers to others.
    RemoveShopMarkers();
    purchaseMade = true;
    // A purchase that went through on a later try (select held on "BUY
    // YACHT") is what the player is told, not the refusal before it.
    notEnoughMoney = false;
    saveFailed = false;
}

void Checkout() {
    FadeOutOnTheWayOut();
    FreezeEntityPosition(PlayerPedId(), false);
    // A yacht whose build was given up is not there to board: back to the shop.
    if (yachtRecord.owned == 1 && yachtSpawned) {
        PlacePlayer(GetEntityCoords(yachtEntities.markers.boardingPoint, false), false);
    } else {
        PlacePlayer(shopExitPoint, false);
        if (yachtSpawned) RemoveBuiltYacht();
        // No yacht comes back for a player who owns none: what the boards
        // still had asked of the game (a model, a movie) goes with the visit.
        if (yachtRecord.owned != 1) ReleaseNameBoardRequests();
    }
    TearDownPreview();
    RecordStep("shop visit ended: paid %d, short of money %d", purchaseMade, notEnoughMoney);

    if (notEnoughMoney) {
        notEnoughMoney = false;
        PostNotification(kNotEnoughMoneyText, kNotEnoughMoneySubject);
    }
    if (saveFailed) {
        saveFailed = false;
        PostNotification(kPurchaseNotSavedText, kYachtNotSavedSubject);
    }
    if (purchaseMade) {
        purchaseMade = false;
        PostNotification(kPurchaseMadeText, kPurchaseMadeSubject);
    }
}
