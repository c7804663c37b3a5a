// The map's blips: made at a point, styled, named, and removed by pointer.
// A blip's name is the text added between BeginBlipName and EndBlipName
// (a text command, sim/screen.h). A removed blip's number is handed out again
// (sim/handle_pool.h); removing one that is not live is an error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/world.h"

namespace sim {

struct BlipInfo {
    int32_t handle = 0;
    Vec3 position;
    float scale = 1.0f;
    int32_t sprite = 0;
    int32_t colour = 0;
    bool shortRange = false;
    std::string name;
    bool exists = true;
};

std::vector<const BlipInfo*> LiveBlips();
std::vector<const BlipInfo*> LiveBlipsNamed(const std::string& name);
const BlipInfo* FindBlip(int32_t handle);
// Puts a live blip somewhere else, as the game would for a script that moves
// it; GetBlipCoords then answers the new place.
void MoveBlip(int32_t handle, const Vec3& position);

namespace blips {
void Reset();
}  // namespace blips

}  // namespace sim
