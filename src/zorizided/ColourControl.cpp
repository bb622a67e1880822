/*
 * Checks and stores the colour settings of the current camera, and derives some of them from the
 * last frame. The plain setters test the camera and the range, then change one value through
 * state.Update; a refusal goes through errors.Fail and leaves the settings alone. The measurements
 * take the last sample from results, so they need a frame to have arrived first, and they store a
 * result only once it has been worked out. White and black balance measure the scaled picture from
 * LastScaled, whereas the flat-field calibration measures the sensor frame itself.
 */
#include "ColourControl.h"

#include "Calibration.h"
#include "ControlRanges.h"
#include "LiveGeometry.h"
#include "platform/TextMarker.h"

namespace zorizided {

bool ColourControl::SetGammaOn(bool on) {
    return state.HasCamera() ? state.Update([&](CameraSettings& s) { s.processing.gammaOn = on; })
                             : errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
}

bool ColourControl::SetGammaValue(int value) {
    // Both limits belong to the range: 20 and 180 are taken, 19 and 181 are refused.
    return state.HasCamera() && InRange(value, kGammaMin, kGammaMax)
               ? state.Update([&](CameraSettings& s) { s.processing.gammaValue = value; })
               : errors.Fail(QT_TRANSLATE_NOOP("reasons", "gamma out of range"));
}

bool ColourControl::SetContrastOn(bool on) {
    return state.HasCamera() ? state.Update([&](CameraSettings& s) { s.processing.contrastOn = on; })
                             : errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
}

bool ColourControl::SetContrastValue(int value) {
    return state.HasCamera() && InRange(value, kContrastMin, kContrastMax)
               ? state.Update([&](CameraSettings& s) { s.processing.contrastValue = value; })
               : errors.Fail(QT_TRANSLATE_NOOP("reasons", "contrast out of range"));
}

bool ColourControl::SetSaturationOn(bool on) {
    // Stricter than the gamma and contrast setters: a camera must be present and its model must
    // have colour.
    return HasColour() ? state.Update([&](CameraSettings& s) { s.processing.saturationOn = on; })
                       : errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no colour"));
}

bool ColourControl::SetSaturationValue(int value) {
    return HasColour() && InRange(value, kSaturationMin, kSaturationMax)
               ? state.Update([&](CameraSettings& s) { s.processing.saturationValue = value; })
               : errors.Fail(QT_TRANSLATE_NOOP("reasons", "saturation out of range"));
}

bool ColourControl::SetColorEnhancement(bool on) {
    return HasColour() ? state.Update([&](CameraSettings& s) { s.processing.colorEnhancement = on; })
                       : errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no colour"));
}

bool ColourControl::SetMonochrome(bool on) {
    return HasColour() ? state.Update([&](CameraSettings& s) { s.processing.monochrome = on; })
                       : errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no colour"));
}

bool ColourControl::SetB2rgbMode(bool sharp) {
    return HasColour() ? state.Update([&](CameraSettings& s) { s.processing.sharpDemosaic = sharp; })
                       : errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no colour"));
}

bool ColourControl::SetColourGains(int red, int green, int blue) {
    if (!HasColour()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no colour gains"));
    }
    if (!InRange(red, kColourGainMin, kColourGainMax) || !InRange(green, kColourGainMin, kColourGainMax) ||
        !InRange(blue, kColourGainMin, kColourGainMax)) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "colour gain out of range"));
    }
    // Stored in OpenCV's channel order, blue first: red 10, green 20, blue 30 become {30, 20, 10}.
    return state.Update([&](CameraSettings& s) { s.processing.gains = {blue, green, red}; });
}

bool ColourControl::SetFlatFieldState(bool on) {
    // Switching off needs only a camera. Switching on also needs a calibration in state.flat,
    // which CalcFlatField puts there.
    return state.HasCamera() && (!on || state.flat != nullptr)
               ? state.Update([&](CameraSettings& s) { s.processing.flatField = on; })
               : errors.Fail(QT_TRANSLATE_NOOP("reasons", "no flat-field calibration"));
}

bool ColourControl::HasColour() const {
    // The order matters: the model is asked for only once a camera is known to be there.
    return state.HasCamera() && state.Model().colour;
}

cv::Mat ColourControl::LastScaled(FrameStats* stats) const {
    // The sample is held in a local for the whole call, so the frame, region, size and statistics
    // used below belong together. Without a sample, stats is left untouched.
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
    if (!HasColour()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no white balance"));
    }
    if (faults.refuseWhiteBalance) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "white balance refused"));
    }
    FrameStats stats;
    const cv::Mat scaled = LastScaled(&stats);
    // Covers two cases: a default-constructed cv::Mat reports one channel, so having no frame ends
    // here as well as a picture that is not in colour.
    if (scaled.channels() != 3) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no frame to measure yet"));
    }
    std::optional<cv::Rect> area;
    ProcessingSettings settings;
    {
        // The settings are copied and the rectangle converted under one lock, so the mirror flags
        // used for the area match the copy given to the measurement. The measurement itself then
        // runs without holding the lock. Without a client rectangle, area stays empty.
        std::lock_guard<std::mutex> guard(state.lock);
        settings = state.settings.processing;
        if (clientRect) {
            area = ClientToScaled(*clientRect, scaled.size(), state.view.showSize, settings.mirrorHorizontal,
                                  settings.mirrorVertical);
        }
    }
    std::array<int, 3> gains{};
    // The gains go to a local first, so a failed measurement leaves the present white balance in
    // force.
    if (const std::string problem = MeasureWhiteBalance(scaled, stats, area, settings, &gains);
        !problem.empty()) {
        return errors.Fail(problem);
    }
    return state.Update([&](CameraSettings& s) { s.processing.gains = gains; });
}

bool ColourControl::BlackBalance() {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    // Filled only because LastScaled asks for it; the black balance does not use the statistics.
    FrameStats stats;
    const cv::Mat scaled = LastScaled(&stats);
    if (scaled.empty()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no frame to measure yet"));
    }
    const std::array<int, 3> extra = MeasureBlackBalance(scaled);
    return state.Update([&](CameraSettings& s) { s.processing.blackBalance = extra; });
}

bool ColourControl::CalcFlatField() {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    if (faults.refuseFlatField) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "flat-field calibration refused"));
    }
    const std::optional<FrameResults::Sample> last = results.Last();
    if (!last) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no frame to measure yet"));
    }
    // A clipped pixel no longer tells how much light reached it, so its gain could not be worked
    // out. A fraction exactly at the limit still passes.
    if (last->stats.saturatedFraction > kOverExposedFraction) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "part of the image is over-exposed"));
    }
    const ProcessingSettings& p = state.settings.processing;
    // The offset of each channel is the common black level plus its own balance: level 10 with
    // balance {0, 2, 5} gives {10, 12, 15}.
    const std::array<int, 3> black{p.blackLevel + p.blackBalance[0], p.blackLevel + p.blackBalance[1],
                                   p.blackLevel + p.blackBalance[2]};
    cv::Mat gain;
    if (const std::string problem = MeasureFlatField(*last->frame, black, &gain); !problem.empty()) {
        return errors.Fail(problem);
    }
    const int model = state.Model().code;
    // A failed save does not end the calibration: the reason is recorded, the result of Fail is
    // ignored, and the new gain is still put to use with true returned.
    if (std::string error; !flats.Save(model, gain, &error)) {
        errors.Fail(
            std::string(QT_TRANSLATE_NOOP("reasons", "the flat-field calibration could not be kept")) + ": " +
            error);  // used until the camera closes
    }
    const std::shared_ptr<const FlatField> calibration = flats.Make(gain);
    // The calibration is built before the lock is taken. The pointer and the switch then change
    // under one lock, so code that takes it cannot see flatField turned on here with the earlier
    // calibration.
    std::lock_guard<std::mutex> guard(state.lock);
    state.flat = calibration;
    state.settings.processing.flatField = true;
    return true;
}

bool ColourControl::ParameterDefault(int which) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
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
    // Runs after the block above has released the lock, and for both sets. Neither branch assigns
    // state.flat.
    state.ApplySensor(true);
    return true;
}

}  // namespace zorizided
