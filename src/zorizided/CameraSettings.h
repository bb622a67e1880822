// The settings of one camera that parameter groups store and that the camera starts with.
#pragma once

#include <string>

#include "Device.h"
#include "ProcessingChain.h"

namespace platform {
class IniFile;
}  // namespace platform

namespace zorizided {

struct CameraSettings {
    int aeState = 1;
    int aeLock = 0;
    int aeTarget = 110;
    double exposureMs = 20;
    int longExposure = 0;
    int analogGain = 1;
    int gainValue = 100;
    int frameSpeed = 2;  // 1 high, 2 normal
    int dataWide16 = 0;
    int autoLevels = 0;
    ProcessingSettings processing;

    // The camera's start values.
    static CameraSettings Defaults(const CameraModel& model);
    // The colour settings of `defaults` replace this one's (the colour panel's default button).
    void ResetColour(const CameraSettings& defaults);

    // Linear sensor gain of the current gain control.
    double SensorGain(const CameraModel& model) const;

    // Brings every value into `model`'s ranges (a group saved on another model, an edited file): numbers
    // are clamped, what the model lacks is switched off, an exposure that cannot be one takes the default.
    void FitTo(const CameraModel& model);

    void Write(platform::IniFile& file, const std::string& section) const;
    // Values missing from the file or not numbers keep the ones already here.
    void Read(const platform::IniFile& file, const std::string& section);
};

}  // namespace zorizided
