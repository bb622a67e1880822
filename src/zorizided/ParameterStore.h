// The camera library's settings file and what it keeps: the capture configuration, up to four parameter
// groups (camera settings plus capture configuration), each model's start-up settings and the group used
// last. User-interface thread only; the camera's settings are copied in and out under CameraState::lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CameraSettings.h"
#include "CameraState.h"
#include "LastError.h"
#include "camera/CameraRecords.h"
#include "platform/IniFile.h"

namespace zorizided {

class ParameterStore {
public:
    struct Group {
        std::string name;
        std::uint8_t id = 0;
        CameraSettings settings;
        CameraCaptureConfig capture;
    };

    // Reads the file at `path`.
    ParameterStore(std::string path, CameraState& state, LastError& errors);

    const std::string& Path() const { return path; }
    // Reads the file again, as a new start of the library would.
    void Load();

    // The model's start-up settings (ZORIzidedParameterApply) over `settings`, when there are any.
    void ReadStartup(int modelCode, CameraSettings* settings) const;
    bool ParameterApply();

    const CameraCaptureConfig& CaptureConfig() const { return captureConfig; }
    bool SetCaptureConfig(const CameraCaptureConfig& config);
    // The configuration a capture was started with, kept as it is.
    void KeepCaptureConfig(const CameraCaptureConfig& config);

    const std::vector<Group>& Groups() const { return groups; }
    std::uint8_t CurrentGroupId() const { return currentGroupId; }
    bool AddGroup(const std::string& name);
    bool SaveGroup(int index);
    bool ReadGroup(int index);
    bool DeleteGroup(int index);
    bool RenameGroup(int index, const std::string& name);

private:
    // What the file and the operations change together.
    struct Contents {
        platform::IniFile file;
        CameraCaptureConfig captureConfig;
        std::vector<Group> groups;
        std::uint8_t currentGroupId = 0;
    };
    Contents Snapshot() const;
    // Writes everything; false, with the path and the reason as the last error, when the file cannot be
    // written.
    bool Write();
    // Writes the change made since `before`, or takes it back when the file cannot be written, so that
    // the groups a user sees are the ones the next start finds.
    bool Commit(Contents before);
    bool ValidGroup(int index);

    std::string path;
    CameraState& state;
    LastError& errors;
    platform::IniFile file;
    CameraCaptureConfig captureConfig;
    std::vector<Group> groups;
    std::uint8_t currentGroupId = 0;
};

}  // namespace zorizided
