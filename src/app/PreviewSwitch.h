// Starting and stopping the live preview: every start and stop of the camera goes through Toggle, which
// also brings the panels, captions and tool bars in line with the camera's new state.
#pragma once

#include "appcore/PreviewControl.h"

namespace app {

class CMainFrame;

class PreviewSwitch final : public appcore::PreviewControl {
public:
    static constexpr int kStopRetryTimer = 15;  // on the main frame; one shot, 200 ms
    static constexpr int kStopRetryMs = 200;

    explicit PreviewSwitch(CMainFrame& frame) : frame(frame) {}

    void Toggle() override;
    void FollowCameraRemoval() override;
    // The camera in use stopped delivering (pulled out, or a network camera's link lost): the panels show the
    // preview stopped.
    void FollowCameraLoss();

    // 1 after a stop the camera accepted, 0 after one it refused (a retry is then pending).
    int CameraReleased() const { return cameraReleased; }
    // Timer 15 fired: one more try.
    void RetryStop();

private:
    void Start();
    void Stop();

    CMainFrame& frame;
    int cameraReleased = 1;
};

}  // namespace app
