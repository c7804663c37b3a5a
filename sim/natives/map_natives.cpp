// The map and the sea: map sections, navigation blocking, water calming, checkpoints and blips.
// Rows with a null handler are calls the model does not cover yet: making
// one fails the test that made it.
#include "sim/native_table.h"
#include "sim/sim.h"

namespace sim {

namespace {

const NativeDef kMapNatives[] = {
    {0x41B4893843BBDB74, "RequestIpl", "s", nullptr},
    {0xEE6C5AD3ECE0A82D, "RemoveIpl", "s", nullptr},
    {0xFCD5C8E06E502F5A, "AddNavBlockingBox", "fffffffbi", nullptr},
    {0x46399A7895957C0E, "RemoveNavBlockingBox", "i", nullptr},
    {0xFDBF4CDBC07E1706, "AddWaterCalmingQuad", "fffff", nullptr},
    {0xB1252E3E59A82AAF, "RemoveWaterCalmingQuad", "i", nullptr},
    {0x9737FDBFEED94CB9, "SetWaveScale", "f", nullptr},
    {0x8EE6B53CE13A9794, "GetWaterHeight", "fffp", nullptr},
    {0x0134F0835AB6BFCB, "CreateCheckpoint", "iffffffiiiiii", nullptr},
    {0x2707AAE9D9297D89, "SetCheckpointCylinderHeight", "efff", nullptr},
    {0xF5ED37F54CD4D52E, "DeleteCheckpoint", "e", nullptr},
};

}  // namespace

NativeTable MapNatives() { return TableOf(kMapNatives); }

}  // namespace sim
