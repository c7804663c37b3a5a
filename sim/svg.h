// Pictures of what the script drew: a captured frame written as an SVG at the
// screen's resolution, rectangles first and texts over them, each at its
// screen position in its colour, over a plain sea-blue backdrop that stands
// for the game world.
#pragma once

#include <string>

#include "sim/screen.h"

namespace sim {

std::string FrameSvg(const ScreenFrame& frame, int32_t width, int32_t height);

// The last complete frame at the current resolution; false when the file
// could not be written.
bool WriteFrameSvg(const ScreenFrame& frame, const std::string& path);
bool WriteLastFrameSvg(const std::string& path);

}  // namespace sim

namespace sim {

// A top-down map of the world around `centre` (north up, `halfSize` metres
// each way, `pixels` wide and high): the calm water, the checkpoints, every
// live entity at its world position (objects grey, hidden objects such as
// the markers as small red dots, vehicles blue, peds green, each hull as a
// long shape along its heading) and the player as a yellow ring.
std::string WorldMapSvg(const Vec3& centre, float halfSize, int32_t pixels);
bool WriteWorldMapSvg(const Vec3& centre, float halfSize, const std::string& path);

}  // namespace sim
