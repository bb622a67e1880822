// The three records of the library, built fresh from its state on every call. The caller holds
// CameraState::lock.
#pragma once

#include <string>

#include "CameraState.h"
#include "ParameterStore.h"
#include "camera/CameraRecords.h"

namespace zorizided {

void BuildMgrRecord(const CameraState& state, const ParameterStore& store, bool previewStopped,
                    bool capturing, CameraMgrParameter& r);
void BuildCurRecord(const CameraState& state, std::uint8_t currentGroupId, CameraCurParameter& r);
// `cameraIndex` and `cameraName` as the camera list shows the current camera.
void BuildInfoRecord(const CameraState& state, int cameraIndex, const std::string& cameraName,
                     CameraParameterInfo& r);

}  // namespace zorizided
