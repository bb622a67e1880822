// What a capture request needs of the window around the file-save panel: the page that receives the camera
// library's capture reports and shows a capture's progress on the record and progress panels.
#pragma once

#include "camera/CameraRecords.h"

namespace platform {
class Window;
}

namespace saving {

class CaptureDisplay {
public:
    // Receives 0x700 and 0x701 of the captures this panel requests.
    virtual platform::Window& CaptureNotifyWindow() = 0;
    // The capture buttons of every panel, enabled or not.
    virtual void EnableCaptureButtons(bool enable) = 0;
    // The library took the request: `expected` files of the configuration `request` are coming.
    virtual void ShowCaptureStarted(const CameraMgrParameter& request, int expected) = 0;
    // What a capture burns into its pictures now (the live overlays, when asked); empty for none.
    virtual std::function<void(cv::Mat&)> OverlayBurnIn() = 0;

protected:
    ~CaptureDisplay() = default;
};

}  // namespace saving
