#include "app/ProcessPage.h"

#include "platform/Messages.h"
#include "platform/Panel.h"
#include "processing/AdjustDlg.h"
#include "processing/ChannelPanel.h"
#include "processing/HdrPanel.h"
#include "processing/LabelDlg.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Templates.h"

namespace app {

namespace {

platform::Panel* MakePanel(int dialogId, QWidget* parent) {
    return new platform::Panel(res::DialogTemplateById(dialogId), parent);
}

}  // namespace

CProcessPage::CProcessPage(QWidget* parent) : CPanelPage(parent) {
    measure = MakePanel(res::ids::measure::kDialog, this);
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
}

void CProcessPage::RefreshProcessPanels() {}

platform::LResult CProcessPage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == platform::kMsgAdjustNeutral) {
        adjust->ResetToNeutral();
        return 0;
    }
    return CPanelPage::OnMessage(msg, wParam, lParam);
}

}  // namespace app
