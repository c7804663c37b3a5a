#include "purchase/purchase_menu.h"

#include <cstdint>

#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "menu/option_menus.h"
#include "menu/refresh_yacht.h"
#include "persistence/yacht_record.h"
#include "purchase/checkout.h"
#include "purchase/flag_and_name.h"
#include "purchase/preview_cameras.h"

namespace {

// With the ORION there is no pad for a second helicopter: nothing opens, and
// the row is refreshed all the same.
void SecondChopperMenu() {
    if (yachtRecord.model != 0) Chopper2Menu();
}

void BuyAndClose() {
    BuyYacht();
    closeMenus = true;
}

void Close() { closeMenus = true; }

struct PurchaseRow {
    const char* label;
    void (*action)();
    bool refresh;  // the cost line and the yacht are rebuilt once the action returns
};

constexpr PurchaseRow kPurchaseRows[] = {
    {"Model", ModelMenu, true},
    {"Fittings", FittingsMenu, true},
    {"Lighting", LightingMenu, true},
    {"Color", ColorMenu, true},
    {"Country", CountryMenu, true},
    {"Yacht Name", EnterYachtName, true},
    {"Chopper 1", Chopper1Menu, true},
    {"Chopper 2", SecondChopperMenu, true},
    {"Boat 1", Boat1Menu, true},
    {"Boat 2", Boat2Menu, true},
    {"Seashark 1", Seashark1Menu, true},
    {"Seashark 2", Seashark2Menu, true},
    {"Seashark 3", Seashark3Menu, true},
    {"Seashark 4", Seashark4Menu, true},
    {"Change camera", CycleCamera, false},
    {"BUY YACHT", BuyAndClose, false},
    {"Exit", Close, false},
};
constexpr int32_t kPurchaseRowCount = sizeof kPurchaseRows / sizeof kPurchaseRows[0];

struct PurchaseLabels {
    const char* text[kPurchaseRowCount];
};
constexpr PurchaseLabels LabelsOfRows() {
    PurchaseLabels labels{};
    for (int32_t i = 0; i < kPurchaseRowCount; ++i) labels.text[i] = kPurchaseRows[i].label;
    return labels;
}
constexpr PurchaseLabels kPurchaseLabels = LabelsOfRows();

void SelectPurchaseRow(int32_t row) {
    const PurchaseRow& chosen = kPurchaseRows[row];
    chosen.action();
    if (!chosen.refresh) return;
    ComputeAmountDue();
    BuildCostText();
    RefreshYacht();
}

constexpr MenuDefinition kPurchaseMenu = {
    "BRINECREST", 42, kPurchaseLabels.text, kPurchaseRowCount, kPurchaseRowCount,
    true,  // cost line
    true,  // keeps the name boards
    true,  // leaves once "BUY YACHT" or "Exit" set closeMenus
    &purchaseRow, SelectPurchaseRow,
};

}  // namespace

void PurchaseMenu() {
    closeMenus = false;
    ComputeAmountDue();
    BuildCostText();
    RunMenu(kPurchaseMenu);
}
