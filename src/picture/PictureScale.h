// The measurement library's calibrations and the scale a picture file carries, each in the other's terms.
#pragma once

#include "kit/PictureMetadata.h"
#include "measurelib/Calibration.h"

namespace picture {

// Nothing for the pixel scale: a picture saved uncalibrated says so instead of naming one.
kit::PictureScale ScaleOf(const measurelib::Calibration& calibration);
// The calibration a picture's own scale gives, named "from the picture" (its own calibration's name after).
measurelib::Calibration CalibrationFromPicture(const kit::PictureScale& scale);
// The calibration the program measures with and captures carry: the current one of the user's table.
measurelib::Calibration ProgramCalibration();

}  // namespace picture
