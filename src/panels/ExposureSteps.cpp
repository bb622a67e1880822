/*
 * Sends an exposure time in one step or, for decibel models, in two, with the calling panel's
 * timer linking the functions.
 */
#include "panels/ExposureSteps.h"

#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"

namespace panels {

bool ApplyExposureTime(platform::Window& panel, int ms) {
    if (appcore::IsDecibelModel(appcore::ReadMgr().cameraType)) {
        ZORIzidedSetExposureTimeMS(ms, 0);
        // Setting the timer again restarts its 200 ms, so a continuous drag ends in one repeat.
        panel.SetTimer(kExposureRepeatTimer, kExposureRepeatMs);
        return false;
    }
    ZORIzidedSetExposureTimeMS(ms, 1);
    return true;
}

bool RepeatExposureTime(platform::Window& panel, int id) {
    if (id != kExposureRepeatTimer) {
        return false;
    }
    panel.KillTimer(id);
    ZORIzidedSetExposureTimeMS(appcore::ReadCur().exposureTimeMs, 1);
    return true;
}

}  // namespace panels
