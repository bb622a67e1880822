#include "app/ProcessPage.h"

#include "platform/Panel.h"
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
    adjust = MakePanel(res::ids::adjust::kDialog, this);
    channels = MakePanel(res::ids::channels::kDialog, this);
    hdr = MakePanel(res::ids::hdr::kDialog, this);
    label = MakePanel(res::ids::label::kDialog, this);
    AddSection(res::kStrSectionMeasure, measure);
    AddSection(res::kStrSectionAdjust, adjust);
    AddSection(res::kStrSectionChannels, channels);
    AddSection(res::kStrSectionHdr, hdr);
    AddSection(res::kStrSectionLabel, label);
    OpenQuietly({kMeasure, kAdjust});
}

void CProcessPage::RefreshProcessPanels() {}

}  // namespace app
