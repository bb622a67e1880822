// Fresh reads of the camera library's records and the rules the camera panels share. Panels keep no camera
// values of their own: every decision reads a new record.
#pragma once

#include <QString>

#include "camera/CameraRecords.h"

namespace platform {
class Panel;
}

namespace appcore {

CameraMgrParameter ReadMgr();
CameraCurParameter ReadCur();
CameraParameterInfo ReadInfo();

inline bool HasCamera(const CameraMgrParameter& mgr) {
    return mgr.cameraType != -1;
}
inline bool IsPreviewing(const CameraMgrParameter& mgr) {
    return mgr.previewStopped == 0;
}
// A camera is present and its preview runs.
bool CameraPreviewing();

// Gain is the library's gain value (not the analog gain) for gain mode 2 and model 4.
inline bool GainIsValue(const CameraMgrParameter& mgr) {
    return mgr.gainMode == 2 || mgr.cameraType == 4;
}
// Models whose analog gain is shown in decibels and whose exposure is applied twice.
inline bool IsDecibelModel(int cameraType) {
    return cameraType == 9 || cameraType == 10 || cameraType == 11;
}
// The gain slider's text: "%d", or "%.1fdB" of position × 0.3 for analog gain on the decibel models.
QString GainText(int position, const CameraMgrParameter& mgr);
// Sends a gain slider's position to the camera as gain value or analog gain, by the model's gain mode;
// the text to show for it.
QString ApplyGain(int position);
// The gain label with its "(dB)" suffix for models 4, 9, 10 and 11 and without it for the others.
QString GainLabelFor(const QString& label, int cameraType);

struct IntRange {
    int minimum = 0;
    int maximum = 0;
};
// The exposure slider's range in ms: the fixed range, or 1 to the maximum rows converted with the row time.
IntRange ExposureRange(const CameraMgrParameter& mgr, const CameraParameterInfo& info);
// "%02d:%02d:%03d": minutes, seconds and milliseconds of `ms`.
QString ExposureTimeText(unsigned ms);

// The gamma, contrast and saturation sliders and their value texts, which the basic and the colour panel
// both hand to the camera the same way.
struct ToneControls {
    int gamma, gammaText;
    int contrast, contrastText;
    int saturation, saturationText;
};
// Sends a tone slider's position to the camera and shows it as "%d"; false for any other slider.
bool ApplyToneSlider(platform::Panel& panel, const ToneControls& ids, int sliderId, int position);

}  // namespace appcore
