#include "host/flight_recorder.h"

uint32_t scriptFrame = 0;

namespace {

RecorderStep ring[kRecorderSteps] = {};
uint32_t total = 0;

}  // namespace

void RecordNamedStep(const char* what, const char* name, int32_t a, int32_t b) {
    ring[total % kRecorderSteps] = {scriptFrame, what, name, a, b};
    ++total;
}

void RecordStep(const char* what, int32_t a, int32_t b) { RecordNamedStep(what, nullptr, a, b); }

uint32_t RecordedStepTotal() { return total; }

const RecorderStep& RecordedStep(uint32_t n) { return ring[n % kRecorderSteps]; }
