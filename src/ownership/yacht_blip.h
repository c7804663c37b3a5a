// The map's markers of the system: the shop's blip and checkpoint while no
// yacht is owned, the owned yacht's blip at its anchorage once one is, and
// the one recipe for a named blip that every blip of the system follows.
// The not-owned branch of the main loop, the relocation and the modify flow
// remove the yacht's blip (RemoveYachtBlip); the owned branch makes it again.
#pragma once

#include "host/game_types.h"

// A handle of 0 is none held. The game gives a freed number to the next
// request, so a slot is emptied as its blip or checkpoint goes.
extern Blip yachtBlip;            // start 0
extern bool yachtBlipShown;       // start false: yachtBlip exists
extern Blip shopBlip;             // start 0: "Buy a Brinecrest"; removed by the purchase
extern Checkpoint shopCheckpoint; // start 0: the cylinder at the shop; deleted by the purchase

// Where the shop stands: its blip, and the centre of the buy prompt's 2.0 m
// (the checkout's shopExitPoint lies 2.3 m away, outside it).
constexpr Vector3 shopPoint{-714.105f, -1297.27f, 5.101f};
// The shop's checkpoint stands this far below shopPoint.
constexpr float kShopCheckpointDrop = 1.0f;

// A blip at (x, y, z) with the system's scale and sprite, the colour and
// name given, short range only where asked.
Blip AddNamedBlip(float x, float y, float z, int32_t colour, bool shortRange, const char* name);

// Removes the blip a slot holds and empties the slot.
void RemoveBlipIfHeld(Blip& blip);

// Unless owned is exactly 1: the shop's blip and checkpoint. Otherwise nothing.
void ResetBlips();  // the four above to their start values, at each start of the script
void CreateShopMarkers();
// The purchase's removal of the shop's markers: those held, and only those.
void RemoveShopMarkers();

// Once per owned frame: the "Yacht" blip at the stored anchorage, made again
// whenever yachtBlipShown went false.
void UpdateYachtBlip();
// The yacht's blip goes, and the next owned frame makes it again (the world's
// afterYachtMoved, so a moved yacht's blip follows it).
void RemoveYachtBlip();
// At the helm: the blip goes, and yachtBlipShown stays set, so none is made
// while the yacht is piloted (RemoveYachtBlip at the end brings it back).
void HideYachtBlip();
