// The procedures every building step of the yacht uses: loading a model,
// creating and attaching one part to yachtRoot, and the create-and-wait loop
// for objects the game may not make live at once. They sit below the
// builders (structure parts, markers, vehicles, crew, the spawn and the
// pilot build), which include this header and nothing of each other's.
#pragma once

#include "host/game_calls.h"
#include "host/game_types.h"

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
