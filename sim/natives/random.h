// GetRandomIntInRange answers from a queue a test fills (to force seat and
// clip choices), then from a seeded generator, always within [min, max).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace sim::random {

void Reset(uint32_t seed = 12345);
void Queue(std::initializer_list<int32_t> values);  // answered first, in order
int32_t Next(int32_t min, int32_t max);

}  // namespace sim::random
