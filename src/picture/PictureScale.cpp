/*
 * Converts between calibrations and the scale stored in a picture, and reads the user's current
 * calibration from the settings file.
 */
#include "picture/PictureScale.h"
#include <QCoreApplication>

#include "measurelib/QVMeasure.h"

namespace picture {

kit::PictureScale ScaleOf(const measurelib::Calibration& calibration) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (calibration.unit == "px" || !(calibration.unitsPerPixel > 0)) {
        return {};
    }
    return {calibration.unitsPerPixel, calibration.unit, calibration.name};
}

measurelib::Calibration CalibrationFromPicture(const kit::PictureScale& scale) {
    std::string name = QCoreApplication::translate("picture", "From the picture").toStdString();
    if (!scale.name.empty()) {
        // A stored name "10x" gives "From the picture (10x)" when untranslated.
        name += QCoreApplication::translate("picture", " (%1)")
                    .arg(QString::fromStdString(scale.name))
                    .toStdString();
    }
    return {name, scale.unitsPerPixel, scale.unit};
}

measurelib::Calibration ProgramCalibration() {
    // The table is loaded anew on each call, so a calibration saved to the file meanwhile is
    // picked up.
    measurelib::CalibrationTable table;
    table.Load(measurelib::CQVMeasure::DefaultSettingsFile(), nullptr);
    return table.Current();
}

}  // namespace picture
