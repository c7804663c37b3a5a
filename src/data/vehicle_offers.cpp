// The offer lookups; the tables themselves are in the header, constant data.
#include "data/vehicle_offers.h"

#include <cstddef>

namespace {

template <size_t N>
bool Offers(const VehicleOffer (&offers)[N], int32_t field) {
    // Fields hold model hashes as signed 32-bit values (the save's "%d").
    const Hash model = static_cast<Hash>(field);
    for (const VehicleOffer& offer : offers)
        if (offer.model == model) return true;
    return false;
}

}  // namespace

bool IsOfferedHelicopter(int32_t field) { return Offers(kHelicopterOffers, field); }
bool IsOfferedBoat(int32_t field) { return Offers(kBoatOffers, field); }
bool IsJetSkiChoice(int32_t field) { return field == 0 || field == 1; }
