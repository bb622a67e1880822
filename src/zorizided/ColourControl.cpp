#include "ColourControl.h"

#include "Calibration.h"
#include "ControlRanges.h"
#include "LiveGeometry.h"

namespace zorizided {

bool ColourControl::SetGammaOn(bool on) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    return state.Update([&](CameraSettings& s) { s.processing.gammaOn = on; });
}

bool ColourControl::SetGammaValue(int value) {
    if (!state.HasCamera() || !InRange(value, kGammaMin, kGammaMax)) {
        return errors.Fail("gamma out of range");
    }
    return state.Update([&](CameraSettings& s) { s.processing.gammaValue = value; });
}

bool ColourControl::SetContrastOn(bool on) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    return state.Update([&](CameraSettings& s) { s.processing.contrastOn = on; });
}

bool ColourControl::SetContrastValue(int value) {
    if (!state.HasCamera() || !InRange(value, kContrastMin, kContrastMax)) {
        return errors.Fail("contrast out of range");
    }
    return state.Update([&](CameraSettings& s) { s.processing.contrastValue = value; });
}

bool ColourControl::SetSaturationOn(bool on) {
    if (!state.HasCamera() || !state.Model().colour) {
        return errors.Fail("this camera has no colour");
    }
    return state.Update([&](CameraSettings& s) { s.processing.saturationOn = on; });
}

bool ColourControl::SetSaturationValue(int value) {
    if (!state.HasCamera() || !state.Model().colour || !InRange(value, kSaturationMin, kSaturationMax)) {
        return errors.Fail("saturation out of range");
    }
    return state.Update([&](CameraSettings& s) { s.processing.saturationValue = value; });
}

bool ColourControl::SetColorEnhancement(bool on) {
    if (!state.HasCamera() || !state.Model().colour) {
        return errors.Fail("this camera has no colour");
    }
    return state.Update([&](CameraSettings& s) { s.processing.colorEnhancement = on; });
}

bool ColourControl::SetMonochrome(bool on) {
    if (!state.HasCamera() || !state.Model().colour) {
        return errors.Fail("this camera has no colour");
    }
    return state.Update([&](CameraSettings& s) { s.processing.monochrome = on; });
}

bool ColourControl::SetB2rgbMode(bool sharp) {
    if (!state.HasCamera() || !state.Model().colour) {
        return errors.Fail("this camera has no colour");
    }
    return state.Update([&](CameraSettings& s) { s.processing.sharpDemosaic = sharp; });
}

bool ColourControl::SetColourGains(int red, int green, int blue) {
    if (!state.HasCamera() || !state.Model().colour) {
        return errors.Fail("this camera has no colour gains");
    }
    if (!InRange(red, kColourGainMin, kColourGainMax) || !InRange(green, kColourGainMin, kColourGainMax) ||
        !InRange(blue, kColourGainMin, kColourGainMax)) {
        return errors.Fail("colour gain out of range");
    }
    return state.Update([&](CameraSettings& s) { s.processing.gains = {blue, green, red}; });
}

bool ColourControl::SetFlatFieldState(bool on) {
    if (!state.HasCamera() || (on && state.flat == nullptr)) {
        return errors.Fail("no flat-field calibration");
    }
    return state.Update([&](CameraSettings& s) { s.processing.flatField = on; });
}

cv::Mat ColourControl::LastScaled(FrameStats* stats) const {
    const std::optional<FrameResults::Sample> last = results.Last();
    if (!last) {
        return cv::Mat();
    }
    *stats = last->stats;
    return ProcessingChain::ScaleSensor(*last->frame,
                                        ProcessingChain::AlignRegion(last->region, *last->frame), last->size,
                                        state.settings.processing.sharpDemosaic);
}

bool ColourControl::WhiteBalance(std::optional<cv::Rect> clientRect) {
    if (!state.HasCamera() || !state.Model().colour) {
        return errors.Fail("this camera has no white balance");
    }
    if (faults.refuseWhiteBalance) {
        return errors.Fail("white balance refused");
    }
    FrameStats stats;
    const cv::Mat scaled = LastScaled(&stats);
    if (scaled.channels() != 3) {
        return errors.Fail("no frame to measure yet");
    }
    std::optional<cv::Rect> area;
    ProcessingSettings settings;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        settings = state.settings.processing;
        if (clientRect) {
            area = ClientToScaled(*clientRect, scaled.size(), state.view.showSize, settings.mirrorHorizontal,
                                  settings.mirrorVertical);
        }
    }
    std::array<int, 3> gains{};
    if (const std::string problem = MeasureWhiteBalance(scaled, stats, area, settings, &gains);
        !problem.empty()) {
        return errors.Fail(problem);
    }
    return state.Update([&](CameraSettings& s) { s.processing.gains = gains; });
}

bool ColourControl::BlackBalance() {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    FrameStats stats;
    const cv::Mat scaled = LastScaled(&stats);
    if (scaled.empty()) {
        return errors.Fail("no frame to measure yet");
    }
    const std::array<int, 3> extra = MeasureBlackBalance(scaled);
    return state.Update([&](CameraSettings& s) { s.processing.blackBalance = extra; });
}

bool ColourControl::CalcFlatField() {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    if (faults.refuseFlatField) {
        return errors.Fail("flat-field calibration refused");
    }
    const std::optional<FrameResults::Sample> last = results.Last();
    if (!last) {
        return errors.Fail("no frame to measure yet");
    }
    if (last->stats.saturatedFraction > kOverExposedFraction) {
        return errors.Fail("part of the image is over-exposed");
    }
    const ProcessingSettings& p = state.settings.processing;
    const std::array<int, 3> black{p.blackLevel + p.blackBalance[0], p.blackLevel + p.blackBalance[1],
                                   p.blackLevel + p.blackBalance[2]};
    cv::Mat gain;
    if (const std::string problem = MeasureFlatField(*last->frame, black, &gain); !problem.empty()) {
        return errors.Fail(problem);
    }
    const int model = state.Model().code;
    if (std::string error; !flats.Save(model, gain, &error)) {
        errors.Fail("the flat-field calibration could not be kept: " +
                    error);  // used until the camera closes
    }
    const std::shared_ptr<const FlatField> calibration = flats.Make(gain);
    std::lock_guard<std::mutex> guard(state.lock);
    state.flat = calibration;
    state.settings.processing.flatField = true;
    return true;
}

bool ColourControl::ParameterDefault(int which) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    if (which != 0 && which != 2) {
        return errors.Fail("unknown default set");
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        const CameraSettings defaults = CameraSettings::Defaults(state.Model());
        if (which == 0) {
            state.settings = defaults;
        } else {
            state.settings.ResetColour(defaults);
        }
    }
    state.ApplySensor(true);
    return true;
}

}  // namespace zorizided
