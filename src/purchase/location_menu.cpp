#include "purchase/location_menu.h"

#include "data/anchorages.h"
#include "host/game_calls.h"
#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "world/streaming.h"
#include "world/world_state.h"

namespace {

// Row r is anchorage r + 1; its label is the anchorage table's.
const char* LocationLabel(int32_t row) { return AnchorageRow(row + 1).areaLabel; }

void SelectLocation(int32_t row) {
    relocationTarget = row + 1;
    closeMenus = true;
    FreezeEntityPosition(PlayerPedId(), false);
    RelocateYacht();
}

constexpr MenuDefinition kLocationMenu = {
    "Choose location", 25, nullptr, kAnchorageCount, kAnchorageCount / 2,
    false,  // no cost line
    false,  // the name boards are not drawn meanwhile
    true,   // a choice closes the enclosing menus
    &locationRow, SelectLocation, LocationLabel,
};

}  // namespace

void LocationMenu() {
    closeMenus = false;
    ComputeAmountDue();
    RunMenu(kLocationMenu);
}
