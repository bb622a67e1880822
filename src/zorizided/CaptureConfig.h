// The capture configuration of the records: its checks, its place in the settings file and what the capture
// engine makes of a request.
#pragma once

#include <string>

#include "camera/CameraRecords.h"
#include "capture/CaptureEngine.h"

namespace platform {
class IniFile;
}  // namespace platform

namespace zorizided {

// Why `config` cannot be used (kept or captured with), or empty.
std::string CaptureConfigProblem(const CameraCaptureConfig& config);

void WriteCaptureConfig(platform::IniFile& file, const std::string& section,
                        const CameraCaptureConfig& config);
// Values missing from the file take the defaults: the default save folder and the name "Image".
CameraCaptureConfig ReadCaptureConfig(const platform::IniFile& file, const std::string& section);

// The engine's settings for a capture request; `frameRate` is the camera's, 0 when not known yet.
CaptureSettings ToCaptureSettings(const CameraCaptureConfig& request, double frameRate);

}  // namespace zorizided
