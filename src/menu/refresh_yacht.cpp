// RefreshYacht: the rebuild protocol (name boards released first, then
// removal and build from the record and anchorPosition) behind a screen fade.
#include "menu/refresh_yacht.h"

#include "host/game_calls.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/yacht_spawn.h"

void RefreshYacht() {
    FadeOutAndWait();
    TearDownYacht();
    SpawnYacht();
    FinishRebuild();
    DoScreenFadeIn(kFadeMs);
}
