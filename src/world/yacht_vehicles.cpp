// The vehicle rows (helicopters and boats, then the jet-skis), their headings
// and their paint. The helicopters and boats each load their own model; the
// jet-skis share one model, loaded once for all four.
#include "world/yacht_vehicles.h"

#include "data/vehicle_colours.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/yacht_entities.h"
#include "world/yacht_parts.h"

namespace {

constexpr Hash kJetSkiModel = 0xED762D49;
constexpr Hash kLiveryZeroHelicopter = 0xEBC24DF2;  // shows livery 0 only as a helicopter

// How a row's heading follows the hull. The double sums keep the turn's
// full value and round once to a float.
enum class Turn {
    Same,         // the hull's heading, not normalised
    FloatSum,     // NormaliseHeading(hull + turn) in floats
    DoubleSum,    // NormaliseHeading of (hull + turn) in doubles, rounded to a float
};

struct VehicleRow {
    const char* vehicle;
    Vehicle* handle;
    const int32_t* field;   // helicopters, boats: the model hash; jet-skis: 1 = present
    Object* spot;
    Object* spotOnOrion;    // null: the same spot on every model
    bool notOnOrion;
    bool helicopter;
    Turn turn;
    double by;
};

constexpr YachtEntities& y = yachtEntities;
constexpr YachtMarkers& m = yachtEntities.markers;
constexpr YachtRecord& r = yachtRecord;

constexpr VehicleRow kCarried[] = {
    // vehicle           handle              field         spot              on ORION               notOnOrion helicopter turn              by
    {"chopper1Vehicle",  &y.chopper1Vehicle, &r.chopper1,  &m.chopper1Spot,  &m.chopper1SpotOrion,  false,     true,      Turn::FloatSum,   -90.0},
    {"chopper2Vehicle",  &y.chopper2Vehicle, &r.chopper2,  &m.chopper2Spot,  nullptr,               true,      true,      Turn::Same,       0.0},
    {"boat1Vehicle",     &y.boat1Vehicle,    &r.boat1,     &m.boat1Spot,     nullptr,               false,     false,     Turn::DoubleSum,  250.8938903808594},
    {"boat2Vehicle",     &y.boat2Vehicle,    &r.boat2,     &m.boat2Spot,     nullptr,               false,     false,     Turn::FloatSum,   -70.0},
};

constexpr VehicleRow kJetSkis[] = {
    {"seashark1Vehicle", &y.seashark1Vehicle, &r.seashark1, &m.seasharkSpots[1], nullptr, false, false, Turn::DoubleSum, 116.26},
    {"seashark2Vehicle", &y.seashark2Vehicle, &r.seashark2, &m.seasharkSpots[2], nullptr, false, false, Turn::DoubleSum, 116.26},
    {"seashark3Vehicle", &y.seashark3Vehicle, &r.seashark3, &m.seasharkSpots[3], nullptr, false, false, Turn::DoubleSum, 63.74630737304688},
    {"seashark4Vehicle", &y.seashark4Vehicle, &r.seashark4, &m.seasharkSpots[4], nullptr, false, false, Turn::DoubleSum, 63.74630737304688},
};

float RowHeading(const VehicleRow& row, float hullHeading) {
    switch (row.turn) {
        case Turn::FloatSum:
            return NormaliseHeading(hullHeading + static_cast<float>(row.by));
        case Turn::DoubleSum:
            return NormaliseHeading(static_cast<float>(static_cast<double>(hullHeading) + row.by));
        case Turn::Same:
            break;
    }
    return hullHeading;
}

Object RowSpot(const VehicleRow& row) {
    return row.spotOnOrion != nullptr && yachtRecord.model == 0 ? *row.spotOnOrion : *row.spot;
}

// A vehicle still standing from the last build stays, and no second one is made.
bool StillThere(const VehicleRow& row) { return DoesEntityExist(*row.handle); }

void ApplyVehicleColours(Vehicle vehicle, Hash model) {
    VehicleColours c;
    if (!LookUpVehicleColours(model, yachtRecord.color, c)) return;
    SetVehicleColours(vehicle, c.colour[0], c.colour[1]);
    SetVehicleExtraColours(vehicle, c.colour[2], c.colour[3]);
    SetVehicleColour5(vehicle, c.colour[4]);
    SetVehicleColour6(vehicle, c.colour[5]);
}

Vehicle MakeVehicle(const VehicleRow& row, Hash model, float hullHeading) {
    const Vector3 p = GetEntityCoords(RowSpot(row), false);
    const float heading = RowHeading(row, hullHeading);
    *row.handle = CreateVehicle(model, p.x, p.y, p.z, heading, true, true);
    return *row.handle;
}

void BuildCarried(const VehicleRow& row, float hullHeading) {
    const Hash model = static_cast<Hash>(*row.field);
    if (model == 0 || (row.notOnOrion && yachtRecord.model == 0) || StillThere(row)) return;
    if (!LoadModel(model)) return;
    const Vehicle vehicle = MakeVehicle(row, model, hullHeading);
    if (row.helicopter && model == kLiveryZeroHelicopter) SetVehicleLivery(vehicle, 0);
    ApplyVehicleColours(vehicle, model);
    SetBoatAnchor(vehicle, true);
    SetModelAsNoLongerNeeded(model);
}

}  // namespace

float NormaliseHeading(float heading) {
    if (heading < 0.0f) return heading + 360.0f;
    if (heading > 360.0f) return heading - 360.0f;
    return heading;
}

void BuildYachtVehicles(float hullHeading) {
    for (const VehicleRow& row : kCarried) BuildCarried(row, hullHeading);

    // Loaded even when no jet-ski is present.
    if (!LoadModel(kJetSkiModel)) return;
    for (const VehicleRow& row : kJetSkis) {
        if (*row.field != 1 || StillThere(row)) continue;
        const Vehicle vehicle = MakeVehicle(row, kJetSkiModel, hullHeading);
        ApplyVehicleColours(vehicle, kJetSkiModel);
        SetBoatAnchor(vehicle, true);
    }
    SetModelAsNoLongerNeeded(kJetSkiModel);
}
