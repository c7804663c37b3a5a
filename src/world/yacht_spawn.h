// Building the yacht into the world at its anchorage, and the two procedures
// every building step uses. The spawn keeps no state of its own: what it
// builds lives in yachtEntities (world/yacht_entities.h).
#pragma once

#include "host/game_calls.h"
#include "host/game_types.h"

// Precondition: the previous build was removed (or none exists). Spans
// several frames; does not touch yachtSpawned or the calm water.
void SpawnYacht();

// Makes an attempt, stores its answer in the slot, lets a frame pass and
// asks whether the slot names a live object; tries again until it does.
// The earlier answers are dropped (the game never made them live).
template <typename Attempt>
void KeepTryingUntilLive(Object& slot, Attempt attempt) {
    Object answer = attempt();
    for (;;) {
        slot = answer;
        scriptWait(0);
        if (DoesEntityExist(slot)) return;
        answer = attempt();
    }
}

// Requests the model and waits frame by frame until it has loaded. Callers
// never pass 0 (no model): it would never load.
void LoadModel(Hash model);

// Where a part goes on yachtRoot: bone, offset (metres in the root's frame),
// rotation (0, ry, rz) in degrees and the three attachment flags.
struct PartPlacement {
    int32_t bone;
    float x, y, z;
    float ry, rz;
    bool p9, p10, p11;
};
// Creates an object of a loaded model at the anchorage, stores it in its slot
// at once, attaches it to yachtRoot and sets it up; dynamic is false for the
// moored build and for markers, true for the pilot build's visible parts.
void AttachPart(Hash model, Object& slot, const PartPlacement& placement, bool visible, bool tinted, bool dynamic);
