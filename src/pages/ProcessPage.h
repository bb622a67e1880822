// The process page: measurement, adjustments, channel and exposure merges, the label stamp, and focus
// series and stitching.
#pragma once

#include "pages/PagePeers.h"
#include "pages/PanelPage.h"

namespace processing {
class CAdjustDlg;
class CChannelPanel;
class CHdrPanel;
class CLabelDlg;
class CMeasureToolBar;
class CSeriesPanel;
}  // namespace processing

namespace pages {

class CProcessPage : public CPanelPage {
    Q_OBJECT
public:
    enum Section { kMeasure, kAdjust, kChannels, kHdr, kLabel, kFocusStack, kStitch };

    CProcessPage(const PagePeers& peers, QWidget* parent);

    processing::CMeasureToolBar* MeasurePanel() const { return measure; }
    processing::CAdjustDlg* AdjustPanel() const { return adjust; }
    processing::CChannelPanel* ChannelsPanel() const { return channels; }
    processing::CHdrPanel* HdrPanel() const { return hdr; }
    processing::CLabelDlg* LabelPanel() const { return label; }
    processing::CSeriesPanel* FocusStackPanel() const { return focusStack; }
    processing::CSeriesPanel* StitchPanel() const { return stitch; }

    // The processing panels and the picture tool bar show the open picture afresh.
    void RefreshProcessPanels();

Q_SIGNALS:
    // The label panel's save: a copy with the stamp beside the picture, as the picture tool bar saves.
    void LabelSaveRequested();

protected:
    void RefreshPanels() override { RefreshProcessPanels(); }
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;

private:
    processing::CMeasureToolBar* measure = nullptr;
    processing::CAdjustDlg* adjust = nullptr;
    processing::CChannelPanel* channels = nullptr;
    processing::CHdrPanel* hdr = nullptr;
    processing::CLabelDlg* label = nullptr;
    processing::CSeriesPanel* focusStack = nullptr;
    processing::CSeriesPanel* stitch = nullptr;
    pictureview::CQVCaptureView& pictureView;
};

}  // namespace pages
