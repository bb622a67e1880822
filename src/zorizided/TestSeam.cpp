/*
 * Forwards test requests to the process-wide CameraManager and SimRegistry, so what is set here
 * outlives the call. ClearFaults resets the injected faults and the simulated frame loss, but
 * leaves the plugged cameras and the scene seed. Control loss goes through the Aravis module's
 * exported entry, and forgetting network cameras edits the settings file itself.
 */
#include "zorizided/TestSeam.h"

#include "CameraManager.h"
#include "UserFolders.h"
#include "backends/sim/SimCamera.h"
#include "platform/IniFile.h"
#include "platform/PluginModule.h"

namespace zorizided::testseam {

void RefuseUnInit(int times) {
    CameraManager::Instance().InjectedFaults().refuseUnInit = times;
}
void FailInit(bool fail) {
    CameraManager::Instance().InjectedFaults().failInit = fail;
}
void RefuseWhiteBalance(bool refuse) {
    CameraManager::Instance().InjectedFaults().refuseWhiteBalance = refuse;
}
void RefuseFlatField(bool refuse) {
    CameraManager::Instance().InjectedFaults().refuseFlatField = refuse;
}
void ClearFaults() {
    CameraManager::Instance().InjectedFaults() = Faults();
    // The loss rate is kept by SimRegistry, not among the faults, so replacing Faults would leave
    // it running.
    SimRegistry::Instance().SetLoseEvery(0);
}

std::string PlugSimCamera(int modelCode) {
    return SimRegistry::Instance().Plug(modelCode);
}
bool UnplugSimCamera(const std::string& devicePath) {
    return SimRegistry::Instance().Unplug(devicePath);
}
std::string ReplugSimCamera(int modelCode, const std::string& devicePath) {
    return SimRegistry::Instance().Plug(modelCode, devicePath);
}
void UnplugAllSimCameras() {
    SimRegistry::Instance().UnplugAll();
}
void SetSceneSeed(unsigned seed) {
    SimRegistry::Instance().SetSeed(seed);
}

void LoseSimFramesEvery(int n) {
    SimRegistry::Instance().SetLoseEvery(n);
}

// True says that the entry was called, not that a camera was open to lose control.
bool LoseGenicamControl() {
    std::string error;
    void* entry = platform::LoadModuleEntry("libhalvicap_aravis.so", "HalvicapAravisLoseControl", &error);
    if (entry == nullptr) {
        return false;
    }
    // The entry arrives as an untyped pointer; the cast must match the exported function, which
    // takes and returns nothing.
    reinterpret_cast<void (*)()>(entry)();
    return true;
}

std::uint64_t FramesLost() {
    return CameraManager::Instance().StreamFramesLost();
}

bool NextFrame(cv::Mat* display, cv::Mat* full, int timeoutMs) {
    return CameraManager::Instance().NextFrame(timeoutMs, display, full, nullptr);
}

void ReloadSettings() {
    CameraManager::Instance().Parameters().Load();
}

void ForgetNetworkCameras() {
    platform::IniFile file;
    file.Load(SettingsFilePath());
    file.RemoveSection("network");
    file.Save(SettingsFilePath());
    // CameraManager holds parameters loaded earlier; they are read again so that they follow the
    // edited file.
    ReloadSettings();
}

}  // namespace zorizided::testseam
