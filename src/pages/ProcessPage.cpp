/*
 * Hosts the picture-processing panels and keeps them in step with the open picture and the strip.
 * The constructor creates the panels, puts each in a section and connects the signals: a strip
 * refresh is posted on to the merge panels, a newly opened picture resets the label and adjustment
 * panels, and the label panel's save request leaves as the page's own signal. A page refresh
 * reaches the panels through RefreshProcessPanels.
 */
#include "pages/ProcessPage.h"

#include "appcore/AppMessages.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "processing/AdjustDlg.h"
#include "processing/ChannelPanel.h"
#include "processing/HdrPanel.h"
#include "processing/LabelDlg.h"
#include "processing/MeasureToolBar.h"
#include "processing/SeriesPanel.h"
#include "res/StringIds.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace pages {

CProcessPage::CProcessPage(const PagePeers& peers, QWidget* parent)
    : CPanelPage(parent), pictureView(peers.pictureView) {
    measure = new processing::CMeasureToolBar(peers.document, this);
    adjust = new processing::CAdjustDlg({peers.document, peers.pictureView}, this);
    channels = new processing::CChannelPanel({peers.document, peers.strip, peers.splitWindow}, this);
    hdr = new processing::CHdrPanel({peers.strip}, this);
    label = new processing::CLabelDlg({peers.document, peers.pictureView}, this);
    focusStack =
        new processing::CSeriesPanel(processing::CSeriesPanel::Kind::kFocusStack, {peers.strip}, this);
    stitch = new processing::CSeriesPanel(processing::CSeriesPanel::Kind::kStitch, {peers.strip}, this);
    // Sections take their index from this order, so it has to match the Section enumerators:
    // kAdjust is 1 and therefore comes second. OpenQuietly below picks by those numbers.
    AddSection(res::kStrSectionMeasure, measure);
    AddSection(res::kStrSectionAdjust, adjust);
    AddSection(res::kStrSectionChannels, channels);
    AddSection(res::kStrSectionHdr, hdr);
    AddSection(res::kStrSectionLabel, label);
    AddSection(res::kStrSectionFocusStack, focusStack);
    AddSection(res::kStrSectionStitch, stitch);
    OpenQuietly({kMeasure, kAdjust});
    // The merge panels list the strip's selected pictures.
    connect(&peers.strip, &thumbstrip::CThumbStripDlg::Refreshed, this, [this] {
        channels->PostMessage(appcore::kMsgStripRefreshed);
        hdr->PostMessage(appcore::kMsgStripRefreshed);
        focusStack->PostMessage(appcore::kMsgStripRefreshed);
        stitch->PostMessage(appcore::kMsgStripRefreshed);
    });
    // A newly opened picture starts without stamp and with the sliders at neutral.
    connect(&peers.document, &pictureview::CQVCaptureDoc::Opened, this, [this] {
        label->ResetLabelPanel();
        adjust->ResetToNeutral();
    });
    connect(label, &processing::CLabelDlg::SaveRequested, this, &CProcessPage::LabelSaveRequested);
}

void CProcessPage::RefreshProcessPanels() {
    measure->RefreshTools();
    adjust->RefreshAdjustPanel();
    channels->RefillSourceLists();
    hdr->RefillSourceLists();
    focusStack->RefillSources();
    stitch->RefillSources();
    label->RefreshLabelPanel();
    // The view comes from the peers and is held by reference, so it has to outlive the page.
    pictureView.RefreshPictureView();
}

platform::LResult CProcessPage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    // Whatever is not taken here has to reach the base class, which has a handler of its own.
    if (msg == appcore::kMsgAdjustNeutral) {
        adjust->ResetToNeutral();
        return 0;
    }
    return CPanelPage::OnMessage(msg, wParam, lParam);
}

}  // namespace pages
