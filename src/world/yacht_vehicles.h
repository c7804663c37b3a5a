// The yacht's vehicles: up to two helicopters, two boats and four jet-skis,
// each made on its spot marker, turned relative to the hull, painted to match
// the yacht's colour and anchored. Writes the vehicle handles of yachtEntities.
#pragma once

// One step into 0..360: below 0 adds 360, above 360 takes 360 off.
float NormaliseHeading(float heading);

// The vehicles the record calls for, in build order; a vehicle that survived
// the last removal (the player sat in it) keeps its place and is not made again.
void BuildYachtVehicles(float hullHeading);
