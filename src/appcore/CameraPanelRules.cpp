/*
 * Reads the camera library's records into fresh copies and derives from them what the panels show
 * and send: gain, exposure range and tone values. ReadMgr is the starting point for gain, whose
 * mode and model pick both the setter and the text. Nothing is cached between calls.
 */
#include "appcore/CameraPanelRules.h"

#include <QCoreApplication>

#include "camera/ZORIzided.h"
#include "platform/Panel.h"

namespace appcore {

// The record starts with its defaults, no camera and preview stopped, which stand if the library
// fills nothing in.
CameraMgrParameter ReadMgr() {
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    return mgr;
}

CameraCurParameter ReadCur() {
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    return current;
}

CameraParameterInfo ReadInfo() {
    CameraParameterInfo info;
    ZORIzidedGetParameterInfo(&info, 1);
    return info;
}

bool CameraPreviewing() {
    CameraMgrParameter mgr;
    return ZORIzidedGetMgrParameter(&mgr) == 1 && HasCamera(mgr) && IsPreviewing(mgr);
}

// Position 10 gives "3.0dB" on a decibel model in analog mode and "10" otherwise.
QString GainText(int position, const CameraMgrParameter& mgr) {
    if (!GainIsValue(mgr) && mgr.gainMode == 1 && IsDecibelModel(mgr.cameraType)) {
        return QString::asprintf("%.1fdB", position * 0.3);
    }
    return QString::number(position);
}

// One record serves both the setter and the text, so they cannot disagree. Model 4 takes the gain
// value even in mode 1; in mode 0 other models are sent nothing, yet the text is returned.
QString ApplyGain(int position) {
    const CameraMgrParameter mgr = ReadMgr();
    if (GainIsValue(mgr)) {
        ZORIzidedSetGainValue(position);
    } else if (mgr.gainMode == 1) {
        ZORIzidedSetAnalogGain(position);
    }
    return GainText(position, mgr);
}

// Any "(" counts as the start of the unit, so repeated calls do not add a second suffix.
QString GainLabelFor(const QString& label, int cameraType) {
    const bool decibels = cameraType == 4 || IsDecibelModel(cameraType);
    const int bracket = label.indexOf(QLatin1Char('('));
    if (decibels) {
        return bracket < 0 ? QCoreApplication::translate("appcore", "%1 (dB)").arg(label) : label;
    }
    return bracket < 0 ? label : label.left(bracket).trimmed();
}

IntRange ExposureRange(const CameraMgrParameter& mgr, const CameraParameterInfo& info) {
    if (mgr.fixedExposureRange != 0) {
        return {info.exposureMin, info.exposureMax};
    }
    if (mgr.gainMode == 2 && mgr.cameraType != 7) {
        return {1, info.exposureMaxRows};
    }
    // Rows times µs, divided by 1000 and truncated: 1000 rows at 15.5 µs give 15 ms.
    float rowTimeUs = 1.0f;
    ZORIzidedGetRowTime(&rowTimeUs);
    return {1, int(double(info.exposureMaxRows) * double(rowTimeUs) * 0.001)};
}

// 83456 ms gives "01:23:456"; minutes do not wrap into hours.
QString ExposureTimeText(unsigned ms) {
    return QString::asprintf("%02u:%02u:%03u", ms / 60000u, (ms / 1000u) % 60u, ms % 1000u);
}

bool ApplyToneSlider(platform::Panel& panel, const ToneControls& ids, int sliderId, int position) {
    int text = 0;
    if (sliderId == ids.gamma) {
        ZORIzidedSetGammaValue(position);
        text = ids.gammaText;
    } else if (sliderId == ids.contrast) {
        ZORIzidedSetContrastValue(position);
        text = ids.contrastText;
    } else if (sliderId == ids.saturation) {
        ZORIzidedSetSaturationValue(position);
        text = ids.saturationText;
    } else {
        return false;
    }
    panel.SetItemText(text, QString::number(position));
    return true;
}

}  // namespace appcore
