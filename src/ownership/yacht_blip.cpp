// AddNamedBlip, the shop's markers and the owned yacht's blip.
#include "ownership/yacht_blip.h"

#include "data/anchorages.h"
#include "data/player_texts.h"
#include "host/game_calls.h"
#include "host/game_text.h"
#include "persistence/yacht_record.h"
#include "world/streaming.h"
#include "world/yacht_despawn.h"

Blip yachtBlip = 0;
bool yachtBlipShown = false;
Blip shopBlip = 0;
Checkpoint shopCheckpoint = 0;

void ResetBlips() {
    yachtBlip = 0;
    yachtBlipShown = false;
    shopBlip = 0;
    shopCheckpoint = 0;
}

namespace {

constexpr float kBlipScale = 1.2f;
constexpr int32_t kBlipSprite = 455;
constexpr int32_t kShopBlipColour = 5;
constexpr int32_t kYachtBlipColour = 60;

// A cylinder on the ground under the shop point.
constexpr int32_t kShopCheckpointType = 45;
constexpr float kShopCheckpointDiameter = 1.5f;
constexpr float kShopCheckpointHeight = 1.0f;

}  // namespace

Blip AddNamedBlip(float x, float y, float z, int32_t colour, bool shortRange, const char* name) {
    const Blip blip = AddBlipForCoord(x, y, z);
    SetBlipScale(blip, kBlipScale);
    SetBlipSprite(blip, kBlipSprite);
    SetBlipColour(blip, colour);
    if (shortRange) SetBlipAsShortRange(blip, true);
    BeginText(BeginBlipName, name);
    EndBlipName(blip);
    return blip;
}

void RemoveBlipIfHeld(Blip& blip) {
    if (blip == 0) return;
    RemoveBlip(&blip);
    blip = 0;
}

void CreateShopMarkers() {
    // Whatever is not exactly 1 is not owned, as the main loop reads it.
    if (yachtRecord.owned == 1) return;
    shopBlip = AddNamedBlip(shopPoint.x, shopPoint.y, shopPoint.z, kShopBlipColour, true, kShopBlipName);
    shopCheckpoint = CreateCheckpoint(kShopCheckpointType, shopPoint.x, shopPoint.y, shopPoint.z - kShopCheckpointDrop,
                                      0.0f, 0.0f, 0.0f, kShopCheckpointDiameter, 245, 245, 112, 180, 0);
    SetCheckpointCylinderHeight(shopCheckpoint, kShopCheckpointHeight, kShopCheckpointHeight, kShopCheckpointHeight);
}

void RemoveShopMarkers() {
    DeleteCheckpointIfHeld(shopCheckpoint);
    RemoveBlipIfHeld(shopBlip);
}

void RemoveYachtBlip() {
    RemoveBlipIfHeld(yachtBlip);
    yachtBlipShown = false;
}

void HideYachtBlip() { RemoveBlipIfHeld(yachtBlip); }

namespace {

// The relocation is the world's and cannot name the blip: it is handed its
// removal as the library loads, before any script runs.
[[maybe_unused]] const bool removedWhenMoved = (afterYachtMoved = RemoveYachtBlip, true);

}  // namespace

void UpdateYachtBlip() {
    if (yachtBlipShown) return;
    ApplyAnchorage(yachtRecord.anchorage);
    yachtBlip = AddNamedBlip(anchorPosition.x, anchorPosition.y, anchorPosition.z, kYachtBlipColour, false, kYachtBlipName);
    yachtBlipShown = true;
}
