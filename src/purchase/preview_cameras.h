// The five script cameras the shop shows the yacht from, made around the
// showroom anchorage and destroyed when the visit ends, and stepping the view
// from one to the next ("Change camera"). The handles are valid only during a
// shop visit.
#pragma once

#include "host/game_types.h"

extern Cam previewCam1;       // start 0; made at set-up, destroyed at tear-down
extern Cam previewCam2;
extern Cam previewCam3;
extern Cam previewCam4;
extern Cam previewCam5;
extern Cam previewRenderCam;  // start 0: the camera the game last reported as rendering
// What the game reports as rendering while no script camera shows.
constexpr Cam kNoRenderingCam = -1;

// Makes the five cameras, each placed, given its field of view and pointed at
// its target around the anchorage position; none is activated here.
void ResetPreviewCameras();  // all six 0, at each start of the script
void CreatePreviewCameras(const Vector3& anchor);
void DestroyPreviewCameras();

// Shows the preview camera after the one rendering (5 is followed by 1).
// Does nothing when the rendering camera is none of the five, for example
// outside a shop visit.
void CycleCamera();
