// RefreshYacht: the rebuild protocol (name boards released first, then
// removal and build from the record and anchorPosition) behind a screen fade.
#include "menu/refresh_yacht.h"

#include "host/game_calls.h"
#include "menu/menu_loop.h"
#include "world/game_wait.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/yacht_spawn.h"

// A rebuild that cannot be shown, or whose build gave up, ends the visit: the
// menus close and the checkout sets the player down without a purchase. Until
// then (an option list may still be open over it) nothing is rebuilt.
void RefreshYacht() {
    if (VisitRebuildsGivenUp()) return;
    if (!FadeOutAndWait()) {
        GiveUpVisitRebuilds();
        closeMenus = true;
        return;
    }
    TearDownYacht();
    if (!BuildOrUndo()) {
        GiveUpVisitRebuilds();
        closeMenus = true;
    }
    DoScreenFadeIn(kFadeMs);
}
