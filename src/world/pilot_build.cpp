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
void CreateLiveObject(Hash model, Object& slot) {
    KeepTryingUntilLive(slot, [model] {
        return CreateObject(model, anchorPosition.x, anchorPosition.y, anchorPosition.z, false, true, true);
    });
}

}  // namespace

void SpawnPilotYacht() {
    YachtEntities& y = yachtEntities;
    ApplyAnchorage(yachtRecord.anchorage);

    const Hash rootModel = GetHashKey("apa_mp_apa_yacht_win");
    LoadModel(rootModel);
    CreateLiveObject(rootModel, y.yachtRoot);
    SetModelAsNoLongerNeeded(rootModel);

    LoadModel(kHullModel);
    CreateLiveObject(kHullModel, y.pilotHull);
    SetModelAsNoLongerNeeded(kHullModel);
    SetObjectTintIndex(y.pilotHull, yachtRecord.color);
    AttachEntityToEntity(y.pilotHull, y.yachtRoot, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, 2,
                         true);

    BuildStructureParts(true);
    BuildPositionMarkers(kPilotMarkerRowCount);
}
