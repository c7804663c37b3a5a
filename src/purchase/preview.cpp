// The preview's set-up and tear-down, and the configuration a new buyer
// starts from.
#include "purchase/preview.h"

#include <cstring>

#include "data/anchorages.h"
#include "host/game_calls.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "purchase/preview_cameras.h"
#include "world/screen_fade.h"
#include "world/game_wait.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_spawn.h"

int32_t mooredAnchorage = 0;

void ResetPreview() { mooredAnchorage = 0; }

namespace {

// Where the player waits on the beach while the showroom is shown.
constexpr Vector3 kPreviewWaitPoint = {-1618.47f, -1828.24f, 5.89f};

// What a player who owns no yacht starts from, whatever an earlier visit
// without a purchase had chosen.
void GiveDefaultConfiguration() {
    YachtRecord& r = yachtRecord;
    r.model = static_cast<int32_t>(kOrionOption.value);
    r.fittings = 0;
    r.lighting = 3;
    r.color = 0;
    r.country = 1;
    std::strncpy(r.yachtName, "Yacht Name", sizeof r.yachtName);
    r.chopper1 = r.chopper2 = r.boat1 = r.boat2 = 0;
    r.seashark1 = r.seashark2 = r.seashark3 = r.seashark4 = 0;
    r.priceModel = PriceFor(kOrionOption.basePrice);
    r.priceFittings = r.priceLighting = r.priceColor = 0;
    r.priceChopper1 = r.priceChopper2 = r.priceBoat1 = r.priceBoat2 = 0;
    r.priceSeashark1 = r.priceSeashark2 = r.priceSeashark3 = r.priceSeashark4 = 0;
    r.amountPaid = 0;
}

}  // namespace

bool PreparePreview() {
    const bool owner = yachtRecord.owned == 1;
    mooredAnchorage = owner ? yachtRecord.anchorage : 0;
    yachtRecord.anchorage = kShowroomAnchorage;
    if (!owner) GiveDefaultConfiguration();
    return SetUpPreview();
}

bool SetUpPreview() {
    StartVisitRebuilds();
    // The cameras are made only once black, so a screen that never went
    // black leaves nothing for the checkout to take down but the player.
    if (!FadeOutAndWait()) {
        previewRenderCam = 0;
        return false;
    }
    ApplyAnchorage(yachtRecord.anchorage);

    PlacePlayer(kPreviewWaitPoint, false);
    FreezeEntityPosition(PlayerPedId(), true);

    CreatePreviewCameras(anchorPosition);
    SetCamActive(previewCam1, true);
    RenderScriptCams(true, false, previewCam1, false, false);

    // A visit whose build or camera gave up ends at once: the checkout takes
    // down what is left, as when the player leaves without buying.
    previewRenderCam = previewCam1;
    if (!BuildOrUndo()) return false;
    yachtSpawned = true;
    CalmWaterOn();

    if (!WaitForGame(WaitFor::Camera, [] { return IsCamRendering(previewCam1); })) return false;
    previewRenderCam = GetRenderingCam();
    DoScreenFadeIn(kFadeMs);
    return true;
}

void TearDownPreview() {
    if (previewRenderCam != 0) {
        RenderScriptCams(false, false, previewRenderCam, false, false);
        // With the game's own camera showing when the view was last asked
        // for, there is no camera of that number to deactivate.
        if (previewRenderCam != kNoRenderingCam) SetCamActive(previewRenderCam, false);
        DestroyPreviewCameras();
    }
    DoScreenFadeIn(kFadeMs);
}
