/*
 * Copies the camera state, the parameter store and the camera model into flat records, in one
 * direction: nothing is written back to the state. The current and info records are first reset to
 * their defaults and stay that way, apart from the group id, when there is no camera. The manager
 * record is filled over what the caller passed in, with or without a camera. The model is read
 * only once HasCamera() has returned true, and a new field taken from it needs the same guard.
 */
#include "Records.h"

#include <cmath>

#include "ControlRanges.h"
#include "ExposureControl.h"

namespace zorizided {

void BuildMgrRecord(const CameraState& state, const ParameterStore& store, bool previewStopped,
                    bool capturing, CameraMgrParameter& r) {
    const bool camera = state.HasCamera();
    const CameraSettings& s = state.settings;
    // Assigns only the base part of the record. It comes before the single fields because a later
    // assignment would overwrite those that live in the base.
    static_cast<CameraCaptureConfig&>(r) = store.CaptureConfig();
    r.notifyWindow = nullptr;
    // Without a camera the type is -1 and the model is not touched, since the conditional
    // evaluates only the chosen side.
    r.cameraType = camera ? state.Model().code : -1;
    r.fixedExposureRange = camera && state.Model().fixedExposureRange;
    r.gainMode = camera ? state.Model().gainMode : 0;
    r.previewStopped = previewStopped;
    r.resCaptureIndex = std::uint8_t(state.view.resCapture);
    r.resPreviewIndex = std::uint8_t(state.view.resPreview);
    r.resLockState = state.view.resLock;
    // These two read as off without a camera, even if the settings still hold true; auto levels
    // and the level limits below are reported either way.
    r.longExposureState = camera && s.longExposure;
    r.aeLockState = camera && s.aeLock;
    r.capturing = capturing;
    r.autoLevelsState = s.autoLevels;
    r.levelsLow = s.processing.levelsLow;
    r.levelsHigh = s.processing.levelsHigh;
    r.groupCount = std::uint8_t(store.Groups().size());
    r.groupNames.clear();
    r.groupIds.clear();
    // Names and ids are pushed in the same pass, so one index means the same group in both lists.
    for (const ParameterStore::Group& g : store.Groups()) {
        r.groupNames.push_back(g.name);
        r.groupIds.push_back(g.id);
    }
}

void BuildCurRecord(const CameraState& state, std::uint8_t currentGroupId, CameraCurParameter& r) {
    r = CameraCurParameter();
    // Set before the camera check, so the group id is valid even when the rest stays at its
    // defaults.
    r.currentGroupId = currentGroupId;
    if (!state.HasCamera()) {
        return;
    }
    const CameraSettings& s = state.settings;
    const ProcessingSettings& p = s.processing;
    r.aeState = s.aeState;
    // Rounded to whole milliseconds but never below 1: 0.3 ms would round to 0 and is reported as
    // 1, while 12.6 ms gives 13.
    r.exposureTimeMs = std::max(1, int(std::lround(s.exposureMs)));
    r.aeTarget = s.aeTarget;
    r.analogGain = s.analogGain;
    // The gains are stored in B, G, R order, so index 0 is blue and index 2 is red.
    r.gainBlue = p.gains[0];
    r.gainGreen = p.gains[1];
    r.gainRed = p.gains[2];
    r.blackLevel = p.blackLevel;
    r.colorEnhancement = p.colorEnhancement;
    r.mirrorHorizontal = p.mirrorHorizontal;
    r.mirrorVertical = p.mirrorVertical;
    r.monochrome = p.monochrome;
    r.dataWide16 = s.dataWide16;
    r.flatFieldingState = p.flatField;
    r.frameSpeed = std::uint8_t(s.frameSpeed);
    r.b2rgbMode = p.sharpDemosaic ? 1 : 0;
    r.gainValue = s.gainValue;
    r.gammaValue = p.gammaValue;
    r.contrastValue = p.contrastValue;
    r.saturationValue = p.saturationValue;
}

void BuildInfoRecord(const CameraState& state, int cameraIndex, const std::string& cameraName,
                     CameraParameterInfo& r) {
    r = CameraParameterInfo();
    if (!state.HasCamera()) {
        return;
    }
    const CameraModel& m = state.Model();
    r.infoCameraIndex = cameraIndex;
    r.cameraName = cameraName;
    r.captureModeSupported = m.captureModes;
    r.resLockSupported = m.resLock;
    r.saturationSupported = m.colour;
    r.colorEnhancementSupported = m.colour;
    r.monochromeSupported = m.colour;
    r.dataWide16Supported = m.wide16;
    r.whiteBalanceSupported = m.colour;
    r.frameSpeedSupported = m.frameSpeed;
    r.longExposureSupported = m.longExposure;
    r.b2rgbModeSupported = m.colour;
    // Depends on the state, not the model: it tells whether a flat field is held, while
    // flatFieldingState in the current record tells whether it is switched on.
    r.flatFieldingValid = state.flat != nullptr;
    r.blackLevelSupported = m.blackLevel;
    r.aeTargetMin = kAeTargetMin;
    r.aeTargetMax = kAeTargetMax;
    r.analogGainMin = m.analogGainMin;
    r.analogGainMax = m.analogGainMax;
    // A grey camera leaves these six limits at the record's defaults.
    if (m.colour) {
        r.gainRedMin = r.gainGreenMin = r.gainBlueMin = kColourGainMin;
        r.gainRedMax = r.gainGreenMax = r.gainBlueMax = kColourGainMax;
    }
    // The millisecond limits go through TimeToValue, so these two fields are on its value scale
    // and not in milliseconds.
    r.longExposureValueMin = ExposureControl::TimeToValue(kLongExposureMsMin);
    r.longExposureValueMax = ExposureControl::TimeToValue(kLongExposureMsMax);
    r.exposureMin = m.exposureMin;
    r.exposureMax = m.exposureMax;
    r.exposureMaxRows = m.exposureMaxRows;
    r.gammaMin = kGammaMin;
    r.gammaMax = kGammaMax;
    r.contrastMin = kContrastMin;
    r.contrastMax = kContrastMax;
    r.saturationMin = kSaturationMin;
    r.saturationMax = kSaturationMax;
    r.gainValueMin = m.gainValueMin;
    r.gainValueMax = m.gainValueMax;
}

}  // namespace zorizided
