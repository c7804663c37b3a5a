// The game's value types as the product sees them: handles are opaque 32-bit
// values whose liveness is always asked of the game.
#pragma once

#include <cstdint>

using Entity = int32_t;
using Ped = int32_t;
using Vehicle = int32_t;
using Object = int32_t;
using Blip = int32_t;
using Cam = int32_t;
using Checkpoint = int32_t;
using ScaleformMovie = int32_t;
using Hash = uint32_t;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
