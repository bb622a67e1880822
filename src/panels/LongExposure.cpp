/*
 * Turns the camera's long exposure on or off and carries the slider's setting across, converted
 * from time to value or back.
 */
#include "panels/LongExposure.h"

#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "panels/BasicControlDlg.h"

namespace panels {

void SwitchLongExposure(bool on, int sliderPosition, CBasicControlDlg& basic) {
    const CameraParameterInfo info = appcore::ReadInfo();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    ZORIzidedSetLongExposureState(on ? 1 : 0);
    if (on) {
        if (mgr.cameraType == 7 && mgr.resPreviewIndex == 1) {
            ZORIzidedSetResPreview(0);
            if (appcore::IsPreviewing(mgr)) {
                basic.ShowResolutions();
                basic.RestartPreview();
            }
        }
        int value = 1;
        ZORIzidedTimeToValue(&value, sliderPosition);
        ZORIzidedSetExposureValue(value);
        return;
    }
    int ms = 1;
    ZORIzidedValueToTime(&ms, sliderPosition);
    // Compared unsigned, so a negative time counts as a huge one and is replaced too: -1 becomes
    // 4294967295 and ends up as exposureMaxRows.
    if (unsigned(ms) >= unsigned(info.exposureMaxRows)) {
        ms = info.exposureMaxRows;
    }
    ZORIzidedSetExposureTimeMS(ms, 1);
    ZORIzidedReStartLongExpTime();
}

}  // namespace panels
