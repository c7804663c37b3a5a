// The preview camera handles and CycleCamera.
#include "purchase/preview_cameras.h"

#include "host/game_calls.h"

Cam previewCam1 = 0;
Cam previewCam2 = 0;
Cam previewCam3 = 0;
Cam previewCam4 = 0;
Cam previewCam5 = 0;
Cam previewRenderCam = 0;

void CycleCamera() {
    const Cam current = GetRenderingCam();
    previewRenderCam = current;
    const Cam cameras[] = {previewCam1, previewCam2, previewCam3, previewCam4, previewCam5};
    constexpr int kCount = 5;
    for (int k = 0; k < kCount; ++k) {
        if (cameras[k] != current) continue;
        const Cam next = cameras[(k + 1) % kCount];
        SetCamActive(cameras[k], false);
        SetCamActive(next, true);
        RenderScriptCams(true, false, next, false, false);
        return;
    }
}
