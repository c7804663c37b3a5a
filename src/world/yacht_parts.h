// The procedures every building step of the yacht uses: loading a model,
// creating and attaching one part to yachtRoot, and the create-and-wait loop
// for objects the game may not make live at once. They sit below the
// builders (structure parts, markers, vehicles, crew, the spawn and the
// pilot build), which include this header and nothing of each other's.
//
// A build whose wait for the game gave up is given up whole (see the build
// under way in game_wait): each builder stops at its next wait.
#pragma once

#include "host/game_calls.h"
#include "host/game_types.h"
#include "world/game_wait.h"

// Makes an attempt, stores its answer in the slot, lets a frame pass and
// asks whether the slot names a live object; tries again until it does, or
// until the bound of `what` passes (false, and the build is given up).
// The earlier answers are dropped (the game never made them live).
template <typename Attempt>
bool KeepTryingUntilLive(Object& slot, WaitFor what, Attempt attempt) {
    if (BuildGivenUp()) return false;
    WaitClock clock;
    Object answer = attempt();
    for (;;) {
        slot = answer;
        NextFrame(kDutyHeldControls);
        if (DoesEntityExist(slot)) {
            WaitDelivered(what);
            return true;
        }
        if (WaitBoundPassed(what, clock)) {
            GiveUpCurrentBuild();
            return false;
        }
        answer = attempt();
    }
}

// Requests the model and waits frame by frame until it has loaded: true. On
// a give-up the request is taken back and the build given up: false, and the
// caller makes nothing of the model. Callers never pass 0 (no model).
bool LoadModel(Hash model);
// The same for an animation dictionary of the build.
bool LoadAnimDict(const char* dictionary);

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
