#include "picture/PictureScale.h"

#include "measurelib/QVMeasure.h"

namespace picture {

kit::PictureScale ScaleOf(const measurelib::Calibration& calibration) {
    if (calibration.unit == "px" || !(calibration.unitsPerPixel > 0)) {
        return {};
    }
    return {calibration.unitsPerPixel, calibration.unit, calibration.name};
}

measurelib::Calibration CalibrationFromPicture(const kit::PictureScale& scale) {
    std::string name = "来自图片";
    if (!scale.name.empty()) {
        name += "（" + scale.name + "）";
    }
    return {name, scale.unitsPerPixel, scale.unit};
}

measurelib::Calibration ProgramCalibration() {
    measurelib::CalibrationTable table;
    table.Load(measurelib::CQVMeasure::DefaultSettingsFile(), nullptr);
    return table.Current();
}

}  // namespace picture
