// The pilot build. The moored build's hull belongs to a map section and
// cannot move, so piloting needs a root and a hull of its own; everything
// else is built by the same steps as the moored yacht.
#include "world/pilot_build.h"

#include "data/anchorages.h"
#include "data/part_catalogue.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/position_markers.h"
#include "world/structure_parts.h"
#include "world/yacht_entities.h"
#include "world/yacht_parts.h"

namespace {

// A create that gives no live object within a frame is made again.
bool CreateLiveObject(Hash model, Object& slot) {
    return KeepTryingUntilLive(slot, WaitFor::Model, [model] {
        return CreateObject(model, anchorPosition.x, anchorPosition.y, anchorPosition.z, false, true, true);
    });
}

}  // namespace

bool SpawnPilotYacht() {
    YachtEntities& y = yachtEntities;
    StartBuild();
    ApplyAnchorage(yachtRecord.anchorage);

    const Hash rootModel = GetHashKey("apa_mp_apa_yacht_win");
    if (!LoadModel(rootModel)) return false;
    const bool rootMade = CreateLiveObject(rootModel, y.yachtRoot);
    SetModelAsNoLongerNeeded(rootModel);
    if (!rootMade || !LoadModel(kHullModel)) return false;
    const bool hullMade = CreateLiveObject(kHullModel, y.pilotHull);
    SetModelAsNoLongerNeeded(kHullModel);
    if (!hullMade) return false;
    SetObjectTintIndex(y.pilotHull, yachtRecord.color);
    AttachEntityToEntity(y.pilotHull, y.yachtRoot, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, 2,
                         true);

    BuildStructureParts(true);
    BuildPositionMarkers(kPilotMarkerRowCount);
    return !BuildGivenUp();
}
