// The colour controls of the current camera (gamma, contrast, saturation, enhancement, monochrome,
// demosaicing, colour gains), the measurements on the live image that set them (white balance, black
// balance, flat-field calibration) and the defaults.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "CameraState.h"
#include "FlatFieldStore.h"
#include "FrameResults.h"
#include "InjectedFaults.h"
#include "LastError.h"

namespace zorizided {

class ColourControl {
public:
    ColourControl(CameraState& state, const FrameResults& results, FlatFieldStore& flats,
                  const Faults& faults, LastError& errors)
        : state(state), results(results), flats(flats), faults(faults), errors(errors) {}

    bool SetGammaOn(bool on);
    bool SetGammaValue(int value);
    bool SetContrastOn(bool on);
    bool SetContrastValue(int value);
    bool SetSaturationOn(bool on);
    bool SetSaturationValue(int value);
    bool SetColorEnhancement(bool on);
    bool SetMonochrome(bool on);
    bool SetB2rgbMode(bool sharp);
    bool SetColourGains(int red, int green, int blue);
    // On the whole image, or on a rectangle of the show rectangle.
    bool WhiteBalance(std::optional<cv::Rect> clientRect);
    bool BlackBalance();
    bool CalcFlatField();
    bool SetFlatFieldState(bool on);
    // 0: every setting; 2: the colour settings.
    bool ParameterDefault(int which);

private:
    bool HasColour() const;
    // The last frame's shown region at display size, demosaiced, before any colouring; empty without one.
    cv::Mat LastScaled(FrameStats* stats) const;

    CameraState& state;
    const FrameResults& results;
    FlatFieldStore& flats;
    const Faults& faults;
    LastError& errors;
};

}  // namespace zorizided
