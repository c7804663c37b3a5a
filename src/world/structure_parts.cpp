// The table of the seven structure groups and the one loop that builds them.
// Each group loads its model right before its first part and releases it
// after its last; a group whose model changes from slot to slot (the hull
// parts) loads and releases each slot's model in turn. The flags load too:
// the game makes nothing from a model that is not in memory.
#include "world/structure_parts.h"

#include "data/part_catalogue.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/yacht_entities.h"
#include "world/yacht_parts.h"

namespace {

// ---- models and counts, by slot and by the current record ---------------------
Hash HullPart(int32_t slot) { return HullPartModel(yachtRecord.model, static_cast<uint32_t>(slot)); }
Hash JacuzziPart(int32_t) { return kJacuzziPartModel; }
Hash FixturePart(int32_t) { return kFixturePartModel; }
Hash LightingPart(int32_t) { return LightingModel(yachtRecord.model, yachtRecord.lighting); }
Hash FittingsPart(int32_t) { return FittingsPartModel(yachtRecord.model, yachtRecord.fittings); }
Hash FlagPart(int32_t) { return FlagModel(yachtRecord.country); }
Hash TrimPart(int32_t) { return TrimPartModel(yachtRecord.fittings); }
int32_t HullParts() { return HullPartCount(yachtRecord.model); }

int32_t UnlessOrion() { return yachtRecord.model != 0 ? 1 : 0; }
int32_t One() { return 1; }
int32_t Three() { return 3; }

// ---- the groups ------------------------------------------------------------------
enum class Placed {
    AllAlike,     // every slot at at[0]
    PerSlot,      // slot i at at[i]
    ByCatalogue,  // at[0]'s bone and flags; offset and rz from FixturePlacement
};

constexpr int kMaxPlacements = 3;

struct StructureGroup {
    const char* group;
    Hash (*model)(int32_t slot);  // 0: the record names no part for the slot
    int32_t (*count)();           // parts for the current record
    Object* slots;                // the group's first slot in yachtEntities
    bool tinted;                  // SetObjectTintIndex with color
    Placed placed;
    PartPlacement at[kMaxPlacements];
};

//                                   bone  x            y          z          ry       rz      p9     p10    p11
constexpr PartPlacement kOnHull   = {0,    0.0f,        0.0f,      14.57f,    0.0f,    0.0f,   true,  true,  true};
constexpr PartPlacement kJacuzzi  = {0,    -50.8065f,   -1.98013f, 0.136816f, 0.0f,    0.0f,   true,  true,  false};
constexpr PartPlacement kFixture  = {0,    0.0f,        0.0f,      0.0f,      0.0f,    0.0f,   true,  true,  true};
constexpr PartPlacement kFlag0    = {0,    -56.565f,    -2.0f,     1.54f,     -49.68f, 0.0f,   false, false, false};
constexpr PartPlacement kFlag1    = {0,    -2.83f,      -3.545f,   10.62f,    -49.68f, 0.0f,   false, false, false};
constexpr PartPlacement kFlag2    = {0,    -2.83f,      -0.445f,   10.62f,    -49.68f, 0.0f,   false, false, false};
constexpr PartPlacement kTrim0    = {1,    -36.841534f, -1.285f,   0.65f,     0.0f,    -90.0f, true,  true,  true};
constexpr PartPlacement kTrim1    = {1,    0.0f,        -0.605f,   6.65f,     0.0f,    -90.0f, true,  true,  true};
constexpr PartPlacement kTrim2    = {1,    0.0f,        -3.395f,   6.65f,     0.0f,    90.0f,  true,  true,  true};

constexpr StructureGroup kStructureGroups[] = {
    // group           model         count          slots                         tinted placed
    {"hull parts",     HullPart,     HullParts,     yachtEntities.hullParts,      true,  Placed::AllAlike,    {kOnHull}},
    {"jacuzzi part",   JacuzziPart,  UnlessOrion,   &yachtEntities.jacuzziPart,   true,  Placed::AllAlike,    {kJacuzzi}},
    {"fixture parts",  FixturePart,  Three,         yachtEntities.fixtureParts,   true,  Placed::ByCatalogue, {kFixture}},
    {"lighting part",  LightingPart, One,           &yachtEntities.lightingPart,  false, Placed::AllAlike,    {kOnHull}},
    {"fittings part",  FittingsPart, One,           &yachtEntities.fittingsPart,  false, Placed::AllAlike,    {kOnHull}},
    {"flag parts",     FlagPart,     Three,         yachtEntities.flagParts,      false, Placed::PerSlot,     {kFlag0, kFlag1, kFlag2}},
    {"trim parts",     TrimPart,     Three,         yachtEntities.trimParts,      true,  Placed::PerSlot,     {kTrim0, kTrim1, kTrim2}},
};

// The counts above must stay within the slots yachtEntities has.
static_assert(sizeof yachtEntities.hullParts / sizeof(Object) == kHullSlotCount, "hull part slots");
static_assert(sizeof yachtEntities.fixtureParts / sizeof(Object) == 3, "fixture part slots");
static_assert(sizeof yachtEntities.flagParts / sizeof(Object) == 3, "flag part slots");
static_assert(sizeof yachtEntities.trimParts / sizeof(Object) == 3, "trim part slots");

PartPlacement PlacementOf(const StructureGroup& g, int32_t slot) {
    switch (g.placed) {
        case Placed::PerSlot:
            return g.at[slot];
        case Placed::ByCatalogue: {
            // A model outside the catalogue has no placement: the part stays at the origin.
            PartPlacement p = g.at[0];
            FixturePlacement(yachtRecord.model, slot, p.x, p.y, p.z, p.rz);
            return p;
        }
        case Placed::AllAlike:
            break;
    }
    return g.at[0];
}

void BuildGroup(const StructureGroup& g, bool dynamic) {
    const int32_t count = g.count();
    Hash claimed = 0;  // the model this group holds a claim on
    for (int32_t slot = 0; slot < count; ++slot) {
        const Hash model = g.model(slot);
        // An edited record can name no part; waiting for model 0 would never end.
        if (model == 0) continue;
        if (model != claimed) {
            if (claimed != 0) SetModelAsNoLongerNeeded(claimed);
            if (!LoadModel(model)) return;
            claimed = model;
        }
        AttachPart(model, g.slots[slot], PlacementOf(g, slot), true, g.tinted, dynamic);
    }
    if (claimed != 0) SetModelAsNoLongerNeeded(claimed);
}

}  // namespace

void BuildStructureParts(bool dynamic) {
    for (const StructureGroup& g : kStructureGroups) BuildGroup(g, dynamic);
}
