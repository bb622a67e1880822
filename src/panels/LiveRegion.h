// What the camera panels share beside the camera: the page that refreshes them all and holds the file-save
// settings, the black background, and picking a region of the live image for crop and area white balance.
#pragma once

#include <QRect>
#include <functional>
#include <optional>

#include "camera/CameraRecords.h"

namespace live {
class CLivePreviewDlg;
}

namespace panels {

// The page that holds the camera panels: every panel reads the camera afresh.
class CameraPanelsPage {
public:
    virtual void RefreshAllPanels() = 0;
    // The capture configuration as the file-save section shows it now (edits since the last capture
    // included), with the library's capture mode.
    virtual CameraCaptureConfig CaptureConfiguration() = 0;

protected:
    ~CameraPanelsPage() = default;
};

// Black or grey 189 behind the live image, the side strips, the picture view and the picture panes: one
// setting that the capture tool bar's check box and the fluorescence panel's button both switch.
class BackgroundSwitch {
public:
    virtual bool IsBlackBackground() const = 0;
    virtual void SetBlackBackground(bool on) = 0;

protected:
    ~BackgroundSwitch() = default;
};

// Lets the user pick a region inside `allowed` (screen coordinates); nothing when cancelled.
using RegionPicker = std::function<std::optional<QRect>(const QRect& allowed)>;

// The part of the live image the user sees, in screen coordinates: the image control clipped to the live
// panel, less the panel's scroll bars.
QRect VisibleLiveRect(const live::CLivePreviewDlg& livePanel);
// Lets the user pick a region of the live image; it comes back in the image control's client coordinates,
// as the camera library takes it.
std::optional<QRect> PickLiveRegion(const RegionPicker& picker, const live::CLivePreviewDlg& livePanel);

}  // namespace panels
