// Hooks for tests only; the program never includes this header. They inject faults into the camera
// library, plug and unplug simulated cameras, fix the scene, and read the frames the library delivers.
#pragma once

#include <cstdint>
#include <string>

#include <opencv2/core.hpp>

namespace zorizided::testseam {

// The next `times` calls of ZORIzidedUnInit return 0.
void RefuseUnInit(int times);
void FailInit(bool fail);
void RefuseWhiteBalance(bool refuse);
void RefuseFlatField(bool refuse);
// Clears every injected fault (also the simulated cameras' frame loss).
void ClearFaults();

// A simulated camera of model `modelCode` is plugged in; its device path, empty for an unknown model.
std::string PlugSimCamera(int modelCode);
bool UnplugSimCamera(const std::string& devicePath);
// Plugs a camera back in under the path it had.
std::string ReplugSimCamera(int modelCode, const std::string& devicePath);
void UnplugAllSimCameras();
// Scenes of cameras opened after this call are drawn from `seed`.
void SetSceneSeed(unsigned seed);
// Simulated cameras opened after this call lose every `n`-th frame on the way (0: none).
void LoseSimFramesEvery(int n);
// The open GenICam cameras lose their control connection, as when pulled out; false without the Aravis
// backend.
bool LoseGenicamControl();

// Waits for a frame processed after the call (settings changed before it are in effect) and returns the
// display image, and the full-resolution processed frame when `full` is given. False after the timeout.
bool NextFrame(cv::Mat* display, cv::Mat* full = nullptr, int timeoutMs = 10000);
// Frames the cameras lost on the way (gaps in their frame numbers) since the library started.
std::uint64_t FramesLost();
// Reads the settings file again, as a fresh start of the library would.
void ReloadSettings();
// Forgets the cameras named by address, in the settings file too: the next test starts without them.
void ForgetNetworkCameras();

}  // namespace zorizided::testseam
