#include "tests/support/driving.h"

#include <cmath>

#include "sim/entities.h"
#include "sim/sim.h"

namespace harness {

float HeadingOf(float dx, float dy) {
    const double degrees = std::atan2(-static_cast<double>(dx), static_cast<double>(dy)) * 180.0 / 3.14159265358979323846;
    return static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
}

bool DrivePlayerTo(const sim::Vec3& target, float metresPerFrame, const std::function<void()>& afterEachFrame) {
    for (;;) {
        const sim::Vec3 at = sim::WorldPosition(sim::PlayerVehicle());
        const float left = sim::Distance(at, target);
        const bool last = left <= metresPerFrame;
        const float t = last ? 1.0f : metresPerFrame / left;
        const sim::Vec3 next{at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t, at.z + (target.z - at.z) * t};
        const float heading = left > 0.0f ? HeadingOf(target.x - at.x, target.y - at.y) : sim::WorldHeading(sim::PlayerVehicle());
        if (!sim::DrivePlayerVehicle(next, heading)) return false;
        sim::RunFrame();
        if (afterEachFrame) afterEachFrame();
        if (last) return true;
    }
}

}  // namespace harness
