// The picture windows of the main frame and how they talk: the picture view and its document, the
// picture tool bar, the thumbnail strip, the information and path panels. The frame creates them and
// hands them here once; every part may be absent.
#pragma once

#include <functional>

namespace live {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace live
namespace processing {
class CImageToolBar;
}
namespace capture {
class CPathDlg;
}

namespace library {

class CThumbStripDlg;
class CPictureInfoDlg;

struct PictureWindows {
    live::CQVCaptureDoc* document = nullptr;
    live::CQVCaptureView* view = nullptr;
    processing::CImageToolBar* toolBar = nullptr;
    CThumbStripDlg* strip = nullptr;
    CPictureInfoDlg* info = nullptr;
    capture::CPathDlg* path = nullptr;
    // Message 0x621 to the processing page: the adjustment sliders back to neutral.
    std::function<void()> adjustNeutral;
    // Move button of the tool bar: the measurement object selects and its tool bar refreshes.
    std::function<void()> measureSelect;
    // After every open, besides the information panel: the measurement, adjustment and label panels.
    std::function<void()> pictureOpened;
};

// Connects the windows: tool bar targets, the view's zoom caption, the panels' strip, and the
// document's refresh of the panels after every open.
void ConnectPictureWindows(const PictureWindows& windows);

}  // namespace library
