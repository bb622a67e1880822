// Starting and stopping the live preview. The main frame owns the one implementation, which also brings the
// panels, captions and tool bars in line with the camera's new state; the panels with a start or stop
// button get it when they are built.
#pragma once

namespace appcore {

class PreviewControl {
public:
    // Starts the preview when it is stopped, stops it otherwise.
    virtual void Toggle() = 0;
    // The camera was released because it went away: the camera list, every panel and the tool bars follow.
    virtual void FollowCameraRemoval() = 0;

protected:
    ~PreviewControl() = default;
};

}  // namespace appcore
