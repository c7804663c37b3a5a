// Driving, as a player at the wheel does it: the vehicle goes in a straight
// line towards a point, facing the way it goes, one step a frame, while the
// script runs every frame.
#pragma once

#include <functional>

#include "sim/world.h"

namespace harness {

// The game's heading (degrees, 0 north, turning anticlockwise) of a move by (dx, dy).
float HeadingOf(float dx, float dy);

// Drives the player's vehicle to the point at the given speed, calling
// afterEachFrame (when given) after every frame. False, at once, when the
// player is not at the wheel of a vehicle that can move.
bool DrivePlayerTo(const sim::Vec3& target, float metresPerFrame, const std::function<void()>& afterEachFrame = {});

}  // namespace harness
