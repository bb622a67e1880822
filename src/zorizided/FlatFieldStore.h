// Flat-field calibrations belong to a camera model and are kept beside the settings file, one file each
// ("flatfield-<model>.yml"), written atomically. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include <opencv2/core.hpp>

#include "ProcessingChain.h"

namespace zorizided {

class FlatFieldStore {
public:
    explicit FlatFieldStore(std::string folder) : folder(std::move(folder)) {}

    std::string Path(int modelCode) const;
    // The model's calibration; none when there is no file or it cannot be read (that is no calibration).
    std::shared_ptr<const FlatField> Load(int modelCode);
    // A calibration of `gain` with a version of its own, so that the processing chain rebuilds its maps.
    std::shared_ptr<const FlatField> Make(cv::Mat gain);
    bool Save(int modelCode, const cv::Mat& gain, std::string* error) const;

private:
    std::string folder;
    int lastVersion = 0;
};

}  // namespace zorizided
