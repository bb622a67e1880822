/*
 * Judges a capture configuration, keeps it in one section of an ini file and turns it into the
 * settings the capture engine runs on. Writing and reading walk the same field table, each with
 * its own visitor, so a field added there takes part in both directions. Values read back are not
 * checked on the way. CaptureConfigProblem does that and belongs before ToCaptureSettings, which
 * converts without refusing anything.
 */
#include "CaptureConfig.h"

#include <unistd.h>

#include <filesystem>
#include <type_traits>

#include "UserFolders.h"
#include "platform/IniFile.h"
#include "platform/Reason.h"

namespace zorizided {
namespace {

// One table of every stored field, so writing and reading never drift apart.
template <class Config, class Visit>
void ForEachField(Config& c, Visit&& visit) {
    // The strings are the keys in the file: after a rename the value stored under the old key is
    // no longer found and the field takes its default. The scale fields and burnIn are not in the
    // table, so they are neither written nor read back.
    visit("saveDialogEnabled", c.saveDialogEnabled);
    visit("folderPath", c.folderPath);
    visit("fileName", c.fileName);
    visit("fileType", c.fileType);
    visit("frameCount", c.frameCount);
    visit("intervalMs", c.intervalMs);
    visit("timestampName", c.timestampName);
    visit("continuousCapture", c.continuousCapture);
    visit("compressorFourcc", c.compressorFourcc);
    visit("compressorIndex", c.compressorIndex);
    visit("compressorQuality", c.compressorQuality);
    visit("captureCount", c.captureCount);
    visit("recordTimeMode", c.recordTimeMode);
    visit("captureMode", c.captureMode);
    visit("tiffCompression", c.tiffCompression);
    visit("stackCapture", c.stackCapture);
}

}  // namespace

// The checks run in order and the first that fails gives the text, so several problems show up one
// at a time.
std::string CaptureConfigProblem(const CameraCaptureConfig& c) {
    const std::string& name = c.fileName;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == ".." || name.find('\0') != std::string::npos) {
        return QT_TRANSLATE_NOOP("reasons", "the file name must not contain a path separator");
    }
    if (name.empty() && !c.timestampName) {
        return QT_TRANSLATE_NOOP("reasons", "the file name is empty");
    }
    if (camera::FindCaptureFileType(c.fileType) == nullptr) {
        return QT_TRANSLATE_NOOP("reasons", "unknown file type");
    }
    if (c.frameCount < 1 || c.intervalMs < 0 || c.captureCount < 1 || c.captureMode > 2 ||
        c.compressorQuality < 1 || c.compressorQuality > 100) {
        return QT_TRANSLATE_NOOP("reasons",
                                 "frame count, interval, length, quality or capture mode out of range");
    }
    if (c.tiffCompression > std::uint8_t(kit::TiffCompression::Zstd)) {
        return QT_TRANSLATE_NOOP("reasons", "unknown TIFF compression");
    }
    // The negated >= also refuses NaN, which fails every ordered comparison. 0 passes without a
    // unit and means no scale, while 0.5 with an empty unit is refused.
    if (!(c.scaleUnitsPerPixel >= 0) || (c.scaleUnitsPerPixel > 0 && c.scaleUnit.empty())) {
        return QT_TRANSLATE_NOOP("reasons", "the scale needs a positive length per pixel and a unit");
    }
    if (c.folderPath.empty()) {
        return QT_TRANSLATE_NOOP("reasons", "no save folder");
    }
    // With an error code, exists() returns false on an error instead of throwing. An absent
    // default folder passes because CaptureControl::Capture creates the folder before it starts
    // the engine.
    std::error_code ec;
    if (std::filesystem::exists(c.folderPath, ec)) {
        if (!std::filesystem::is_directory(c.folderPath, ec) || ::access(c.folderPath.c_str(), W_OK) != 0) {
            return platform::Reason(QT_TRANSLATE_NOOP("reasons", "the save folder %1 cannot be written"),
                                    c.folderPath);
        }
    } else if (c.folderPath != DefaultSaveFolder()) {
        return platform::Reason(QT_TRANSLATE_NOOP("reasons", "the save folder %1 does not exist"),
                                c.folderPath);
    }
    return {};
}

void WriteCaptureConfig(platform::IniFile& file, const std::string& section,
                        const CameraCaptureConfig& config) {
    ForEachField(config, [&](const char* key, const auto& value) {
        // Chosen at compile time for each field's type; an ordinary if would also have to compile
        // int(value) for a std::string.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            file.Set(section, key, value);
        } else {
            file.SetInt(section, key, int(value));
        }
    });
}

CameraCaptureConfig ReadCaptureConfig(const platform::IniFile& file, const std::string& section) {
    CameraCaptureConfig config;
    // Set before the walk, because the visitor passes each field's present value as the fallback
    // for a missing key.
    config.folderPath = DefaultSaveFolder();
    config.fileName = "Image";
    ForEachField(config, [&](const char* key, auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            value = file.Get(section, key, value);
        } else {
            value = Value(file.GetInt(section, key, int(value)));
        }
    });
    return config;
}

CaptureSettings ToCaptureSettings(const CameraCaptureConfig& request, double frameRate) {
    CaptureSettings s;
    s.folderPath = request.folderPath;
    s.fileName = request.fileName;
    s.timestampName = request.timestampName != 0;
    // A name the user typed in the save dialog is taken as it is.
    s.exactName = request.saveDialogEnabled != 0;
    s.fileType = request.fileType;
    // Without continuousCapture the stored count is ignored: a frameCount of 50 gives 1, and gives
    // 50 once continuousCapture is set.
    s.frameCount = request.continuousCapture ? request.frameCount : 1;
    s.intervalMs = request.intervalMs;
    s.continuousCapture = request.continuousCapture != 0;
    s.compressorFourcc = request.compressorFourcc;
    s.compressorQuality = request.compressorQuality;
    s.captureCount = request.captureCount;
    s.recordTimeMode = request.recordTimeMode != 0;
    s.captureMode = request.captureMode;
    s.frameRateHint = frameRate;
    s.compression = kit::TiffCompression(request.tiffCompression);
    // Only where it can be: a single picture or a type without pages is written as ever.
    const camera::CaptureFileType* type = camera::FindCaptureFileType(request.fileType);
    s.stack = request.stackCapture != 0 && s.continuousCapture && type != nullptr && type->stack != nullptr;
    // At 0 the engine's settings keep their initial scale.
    if (request.scaleUnitsPerPixel > 0) {
        s.scale = {request.scaleUnitsPerPixel, request.scaleUnit, request.scaleName};
    }
    s.burnIn = request.burnIn;
    return s;
}

}  // namespace zorizided
