// The windows outside the control column that the pages' panels act on. The main frame makes them before
// the pages, so every panel gets them when it is built.
#pragma once

#include "panels/LiveRegion.h"

namespace appcore {
class PreviewControl;
}
namespace live {
class CLivePreviewDlg;
class LiveMeasure;
class OverlayState;
}  // namespace live
namespace pictureview {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace pictureview
namespace processing {
class CSplitWindow;
}
namespace thumbstrip {
class CThumbStripDlg;
}

namespace pages {

struct PagePeers {
    appcore::PreviewControl& preview;
    live::CLivePreviewDlg& livePanel;
    pictureview::CQVCaptureDoc& document;  // the picture of the picture view
    thumbstrip::CThumbStripDlg& strip;
    panels::RegionPicker regionPicker;  // picks a region of the screen for crop and area white balance
    pictureview::CQVCaptureView& pictureView;
    processing::CSplitWindow& splitWindow;  // the channel split shows its channels there
    panels::BackgroundSwitch& background;   // the fluorescence panel's black background
    live::OverlayState& overlays;           // drawn over the live image, burnt into captures on request
    live::LiveMeasure& liveMeasure;         // units on the live image, carried by captures on request
};

}  // namespace pages
