#include "pages/ProcessPage.h"

#include "appcore/AppMessages.h"
#include "library/ThumbStripDlg.h"
#include "measure/MeasureToolBar.h"
#include "processing/AdjustDlg.h"
#include "processing/ChannelPanel.h"
#include "processing/HdrPanel.h"
#include "processing/LabelDlg.h"
#include "res/StringIds.h"

namespace pages {

CProcessPage::CProcessPage(const PagePeers& peers, QWidget* parent) : CPanelPage(parent) {
    measure = new measure::CMeasureToolBar(peers.document, this);
    adjust = new processing::CAdjustDlg(this);
    channels = new processing::CChannelPanel(this);
    hdr = new processing::CHdrPanel(this);
    label = new processing::CLabelDlg(this);
    AddSection(res::kStrSectionMeasure, measure);
    AddSection(res::kStrSectionAdjust, adjust);
    AddSection(res::kStrSectionChannels, channels);
    AddSection(res::kStrSectionHdr, hdr);
    AddSection(res::kStrSectionLabel, label);
    OpenQuietly({kMeasure, kAdjust});
    // The merge panels list the strip's selected pictures.
    connect(&peers.strip, &library::CThumbStripDlg::Refreshed, this, [this] {
        channels->PostMessage(appcore::kMsgStripRefreshed);
        hdr->PostMessage(appcore::kMsgStripRefreshed);
    });
}

void CProcessPage::RefreshProcessPanels() {
    measure->RefreshTools();
}

platform::LResult CProcessPage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgAdjustNeutral) {
        adjust->ResetToNeutral();
        return 0;
    }
    return CPanelPage::OnMessage(msg, wParam, lParam);
}

}  // namespace pages
