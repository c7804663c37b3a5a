// RefreshYacht: the rebuild protocol (name boards released first, then
// removal and build from the record and anchorPosition) behind a screen fade.
#include "menu/refresh_yacht.h"

#include "host/game_calls.h"
#include "ownership/name_boards.h"
#include "world/screen_fade.h"
#include "world/world_state.h"
#include "world/yacht_despawn.h"
#include "world/yacht_spawn.h"

void RefreshYacht() {
    FadeOutAndWait();
    teardownRequested = true;
    UpdateNameBoards();  // with the flag set: releases the boards instead of drawing them
    DespawnYacht();
    SpawnYacht();
    teardownRequested = false;
    DoScreenFadeIn(kFadeMs);
}
