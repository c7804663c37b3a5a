// ShowBuyPrompt and interactionBusy.
#include "ownership/buy_prompt.h"

#include "data/player_texts.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/keyboard_state.h"
#include "menu/help_text.h"
#include "ownership/yacht_blip.h"
#include "purchase/checkout.h"
#include "purchase/preview.h"
#include "purchase/purchase_menu.h"
#include "world/map_data.h"

bool interactionBusy = false;

void ResetBuyPrompt() { interactionBusy = false; }

void ShowBuyPrompt() {
    const Vector3 player = GetEntityCoords(PlayerPedId(), false);
    if (!(Distance3D(shopPoint, player) < kPromptRadius)) return;
    // The showroom needs the yacht's map sections: no visit opens while a
    // mission runs or the map data is not back yet.
    if (!MapDataReady()) return;
    ShowContextPrompt(kBuyPrompt);
    // A held-state test: the checkout sets the visitor down outside the
    // radius, so a key still held does not open the shop again at once.
    if (!IsContextKeyPressed() || interactionBusy) return;
    interactionBusy = true;
    RecordStep("buy prompt answered: the shop opens");
    PlaySoundFrontend(-1, "NAV_UP_DOWN", "HUD_FRONTEND_DEFAULT_SOUNDSET", false);
    if (PreparePreview()) PurchaseMenu();
    Checkout();
    interactionBusy = false;
}
