// What the camera panels share beside the camera: the page that refreshes them all, and picking a region of
// the live image for crop and area white balance.
#pragma once

#include <QRect>
#include <functional>
#include <optional>

namespace live {
class CLivePreviewDlg;
}

namespace panels {

// The page that holds the camera panels: every panel reads the camera afresh.
class CameraPanelsPage {
public:
    virtual void RefreshAllPanels() = 0;

protected:
    ~CameraPanelsPage() = default;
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
