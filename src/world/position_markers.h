// The position markers: invisible objects on the hull whose world positions
// the game works out, so every spot on board follows the hull wherever it
// lies. Writes yachtEntities.markers, yachtPositions (the positions captured
// once per build) and yachtEntities.yachtCheckpoints.
#pragma once

#include <cstdint>

constexpr int32_t kMarkerRowCount = 30;
// The pilot build's markers: the passages, the boarding and bridge points and
// the vehicle spots (rows 1..19, whose captured positions are rows 1..9).
constexpr int32_t kPilotMarkerRowCount = 19;

// Marker rows 1..rowCount in build order on yachtRoot, each captured
// position read right after its marker is made; the marker model is loaded
// first and released at the end.
void BuildPositionMarkers(int32_t rowCount);
// The five checkpoints at their markers' current world positions.
void BuildYachtCheckpoints();
