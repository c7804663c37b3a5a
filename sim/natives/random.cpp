#include "sim/natives/random.h"

#include <deque>
#include <string>

#include "sim/sim.h"

namespace sim::random {

namespace {
std::deque<int32_t> queued;
uint32_t state = 12345;
}  // namespace

void Reset(uint32_t seed) {
    queued.clear();
    state = seed;
}

void Queue(std::initializer_list<int32_t> values) { queued.insert(queued.end(), values.begin(), values.end()); }

int32_t Next(int32_t min, int32_t max) {
    if (max <= min) {
        ReportError("GetRandomIntInRange(" + std::to_string(min) + ", " + std::to_string(max) + "): empty range");
        return min;
    }
    if (!queued.empty()) {
        const int32_t value = queued.front();
        queued.pop_front();
        if (value < min || value >= max)
            ReportError("queued random value " + std::to_string(value) + " outside [" + std::to_string(min) + ", " +
                        std::to_string(max) + ")");
        return value;
    }
    state = state * 1664525u + 1013904223u;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>((state >> 8) % span));
}

}  // namespace sim::random
