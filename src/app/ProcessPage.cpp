/*
 * Stacks five panels as sections, opens measurement and adjustment at first, and handles one
 * message itself before the base page sees it.
 */
#include "app/ProcessPage.h"

#include "measure/MeasureToolBar.h"
#include "platform/Messages.h"
#include "processing/AdjustDlg.h"
#include "processing/ChannelPanel.h"
#include "processing/HdrPanel.h"
#include "processing/LabelDlg.h"
#include "res/StringIds.h"

namespace app {

CProcessPage::CProcessPage(QWidget* parent) : CPanelPage(parent) {
    measure = new measure::CMeasureToolBar(this);
    adjust = new processing::CAdjustDlg(this);
    channels = new processing::CChannelPanel(this);
    hdr = new processing::CHdrPanel(this);
    label = new processing::CLabelDlg(this);
    // Keep this order equal to the Section enum, whose values serve as section indices: kMeasure
    // is 0 and kAdjust is 1 in the OpenQuietly call below.
    AddSection(res::kStrSectionMeasure, measure);
    AddSection(res::kStrSectionAdjust, adjust);
    AddSection(res::kStrSectionChannels, channels);
    AddSection(res::kStrSectionHdr, hdr);
    AddSection(res::kStrSectionLabel, label);
    OpenQuietly({kMeasure, kAdjust});
}

void CProcessPage::RefreshProcessPanels() {}

platform::LResult CProcessPage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    // The message ends here with result 0; the base class does not get it.
    if (msg == platform::kMsgAdjustNeutral) {
        adjust->ResetToNeutral();
        return 0;
    }
    return CPanelPage::OnMessage(msg, wParam, lParam);
}

}  // namespace app
