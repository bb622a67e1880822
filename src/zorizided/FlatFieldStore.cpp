/*
 * Turns a model's gain image into a versioned calibration and back into a YAML file. `Load` and
 * `Make` share one version counter, so calibrations handed out by the same store differ in version
 * even when their gains are equal.
 */
#include "FlatFieldStore.h"

#include <filesystem>

#include "platform/AtomicFile.h"

namespace zorizided {

std::string FlatFieldStore::Path(int modelCode) const {
    return (std::filesystem::path(folder) / ("flatfield-" + std::to_string(modelCode) + ".yml")).string();
}

std::shared_ptr<const FlatField> FlatFieldStore::Load(int modelCode) {
    const std::string path = Path(modelCode);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return nullptr;
    }
    cv::Mat gain;
    try {
        cv::FileStorage storage(path, cv::FileStorage::READ);
        storage["gain"] >> gain;
    } catch (const cv::Exception&) {
        return nullptr;
    }
    // A file without a `gain` entry leaves the matrix empty, and gains of another depth than
    // 32-bit float are refused; both count as no calibration.
    if (gain.empty() || gain.depth() != CV_32F) {
        return nullptr;
    }
    return Make(gain);
}

std::shared_ptr<const FlatField> FlatFieldStore::Make(cv::Mat gain) {
    auto calibration = std::make_shared<FlatField>();
    calibration->gain = std::move(gain);
    calibration->version = ++lastVersion;
    return calibration;
}

bool FlatFieldStore::Save(int modelCode, const cv::Mat& gain, std::string* error) const {
    const std::string path = Path(modelCode);
    std::string text;
    try {
        // The name only selects the YAML format here. The text is complete in memory before the
        // disk is touched, so a failed conversion leaves an existing file as it was.
        cv::FileStorage storage(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        storage << "gain" << gain;
        text = storage.releaseAndGetString();
    } catch (const cv::Exception& e) {
        *error = "Cannot write \"" + path + "\": " + e.what();
        return false;
    }
    return platform::WriteFileAtomically(path, text, error);
}

}  // namespace zorizided
