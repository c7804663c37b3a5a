// LoadModel and AttachPart: AttachPart writes the slot it is given and reads
// anchorPosition, yachtRoot and the record's color.
#include "world/yacht_parts.h"

#include "data/anchorages.h"
#include "persistence/yacht_record.h"
#include "world/yacht_entities.h"

bool LoadModel(Hash model) {
    if (BuildGivenUp()) return false;
    RequestModel(model);
    if (WaitForGame(WaitFor::Model, [model] { return HasModelLoaded(model); })) return true;
    // The request is taken back: a model that may still come is not held.
    SetModelAsNoLongerNeeded(model);
    GiveUpCurrentBuild();
    return false;
}

bool LoadAnimDict(const char* dictionary) {
    if (BuildGivenUp()) return false;
    RequestAnimDict(dictionary);
    if (WaitForGame(WaitFor::AnimDict, [dictionary] { return HasAnimDictLoaded(dictionary); })) return true;
    RemoveAnimDict(dictionary);
    GiveUpCurrentBuild();
    return false;
}

void AttachPart(Hash model, Object& slot, const PartPlacement& p, bool visible, bool tinted, bool dynamic) {
    slot = CreateObjectNoOffset(model, anchorPosition.x, anchorPosition.y, anchorPosition.z, false, false, false);
    AttachEntityToEntity(slot, yachtEntities.yachtRoot, p.bone, p.x, p.y, p.z, 0.0f, p.ry, p.rz, p.p9, p.p10, p.p11,
                         false, 2, true);
    SetEntityDynamic(slot, dynamic);
    SetEntityVisible(slot, visible, false);
    if (visible) VisiblePartCall(slot);
    if (tinted) SetObjectTintIndex(slot, yachtRecord.color);
}
