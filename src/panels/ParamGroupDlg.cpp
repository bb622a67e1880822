#include "panels/ParamGroupDlg.h"

#include "appcore/CameraState.h"
#include "platform/ListControl.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"

namespace panels {

using namespace res::ids::paramgroups;

CParamGroupDlg::CParamGroupDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    SkinButtons({kSave, kLoad, kDelete}, res::kSkinPushButton);
    UpdateGroupButtons();
    LoadGroupList();
}

void CParamGroupDlg::UpdateGroupButtons() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    EnableItems({kSave, kName, kLoad, kDelete}, appcore::HasCamera(mgr) && appcore::IsPreviewing(mgr));
    update();
}

void CParamGroupDlg::LoadGroupList() {
    const CameraCurParameter current = appcore::ReadCur();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    platform::ListControl* list = platform::AsListControl(Item(kName));
    // Delete follows the group count even while the preview is stopped.
    EnableItem(kDelete, mgr.groupCount > 0);
    if (list == nullptr) {
        return;
    }
    list->ResetContent();
    const std::size_t count = std::min<std::size_t>(mgr.groupCount, mgr.groupNames.size());
    std::size_t selected = count;
    for (std::size_t i = 0; i < count; ++i) {
        list->AddString(QString::fromStdString(mgr.groupNames[i]));
        if (selected == count && i < mgr.groupIds.size() && mgr.groupIds[i] == current.currentGroupId) {
            selected = i;
        }
    }
    // No matching group leaves the list without a selection.
    list->SetCurSel(selected < count ? int(selected) : -1);
    selectedIndex = list->GetCurSel();
}

platform::LResult CParamGroupDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == ui::kMsgComboSelChange && wParam == kName) {
        if (platform::ListControl* list = platform::AsListControl(Item(kName))) {
            selectedIndex = list->GetCurSel();
        }
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

}  // namespace panels
