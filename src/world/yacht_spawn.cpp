// SpawnYacht: the frame of the build (map sections, the hull search, the
// navigation box) and the order of the building steps. Owns no state: it
// writes yachtEntities.
#include "world/yacht_spawn.h"

#include "data/anchorages.h"
#include "data/part_catalogue.h"
#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/position_markers.h"
#include "world/structure_parts.h"
#include "world/yacht_crew.h"
#include "world/yacht_entities.h"
#include "world/yacht_parts.h"
#include "world/yacht_vehicles.h"

namespace {

constexpr float kHullSearchRadius = 100.0f;

// The navigation box keeps the game's traffic from routing through the hull.
// Its length runs along its own y axis, the hull's along the hull's own x
// axis (bow to stern, as the markers lie): the box stands a quarter turn from
// the hull's heading. The game takes this heading in radians.
constexpr float kNavBoxWidth = 16.17f;
constexpr float kNavBoxLength = 120.0f;
constexpr float kNavBoxHeight = 34.0f;
constexpr float kNavBoxTurn = 90.0f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr int32_t kNavBoxFlags = 7;

}  // namespace

Object ClosestHull() {
    return GetClosestObjectOfType(anchorPosition.x, anchorPosition.y, anchorPosition.z, kHullSearchRadius, kHullModel,
                                  false, false, false);
}

bool SpawnYacht() {
    RecordStep("yacht build begun: model %d at anchorage %d", yachtRecord.model, yachtRecord.anchorage);
    StartBuild();
    ApplyAnchorage(yachtRecord.anchorage);
    RequestIpl(yachtIpl);
    RequestIpl(interiorIpl);

    if (!LoadModel(kHullModel)) return false;
    // The map section places the hull some time after the request; a frame
    // passes before each look, even when the first answer is already live.
    const bool hullCame = KeepTryingUntilLive(yachtEntities.yachtRoot, WaitFor::Hull, ClosestHull);
    SetModelAsNoLongerNeeded(kHullModel);
    if (!hullCame) return false;
    SetObjectTintIndex(yachtEntities.yachtRoot, yachtRecord.color);

    const float hullHeading = GetEntityHeading(yachtEntities.yachtRoot);
    const float boxHeading = (hullHeading + kNavBoxTurn) * kDegreesToRadians;
    yachtEntities.navBlocker = AddNavBlockingBox(anchorPosition.x, anchorPosition.y, anchorPosition.z, kNavBoxWidth,
                                                 kNavBoxLength, kNavBoxHeight, boxHeading, false, kNavBoxFlags);

    BuildStructureParts(false);
    BuildPositionMarkers(kMarkerRowCount);
    if (BuildGivenUp()) return false;
    BuildYachtCheckpoints();

    BuildYachtVehicles(hullHeading);
    BuildYachtCrew();
    if (BuildGivenUp()) return false;
    BuildDelivered();
    return true;
}
