/*
 * Saves, loads and deletes the library's parameter groups by the name in an editable box. A button
 * click arrives in OnCommand; the handler gets the name from TypedName, turns it into a list
 * position with FindGroup and passes that position to the library. Saving and deleting then refill
 * the list from the library, while loading has the page refresh the panels. UpdateGroupButtons has
 * to run before LoadGroupList, because both set the Delete button and the later call decides.
 */
#include "panels/ParamGroupDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/KitMessages.h"

namespace panels {

using namespace res::ids::paramgroups;

CParamGroupDlg::CParamGroupDlg(CameraPanelsPage& page, QWidget* parent)
    : CSkinPanel(kDialog, parent), page(page) {
    SkinButtons({kSave, kLoad, kDelete}, res::kSkinPushButton);
    // A new group's name is typed into the box; stored names are picked from its list.
    if (auto* name = ItemAs<QComboBox>(kName)) {
        // The box has a line edit only once it is editable, so this comes before the lineEdit()
        // call below.
        name->setEditable(true);
        // Without this, pressing Enter would add the typed text to the list as if it were a stored
        // group.
        name->setInsertPolicy(QComboBox::NoInsert);
        name->lineEdit()->setAccessibleName(name->accessibleName());
    }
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
    // The count is capped at the number of name slots, so the loop cannot index past them whatever
    // the library reports.
    const std::size_t count = std::min<std::size_t>(mgr.groupCount, mgr.groupNames.size());
    // The value count stands for "no match yet". With three groups, selected starts at 3 and
    // becomes 1 if the second id matches; later equal ids leave it there.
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

std::optional<std::string> CParamGroupDlg::TypedName() {
    const std::string name = ItemText(kName).toStdString();
    if (name.empty()) {
        platform::Prompts().MessageBox(res::kStrGroupNameEmpty, platform::MB_OK, this);
        return std::nullopt;
    }
    return name;
}

std::optional<int> CParamGroupDlg::FindGroup(const std::string& name) {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    // Names after the first groupCount entries are not groups, so the search stops before them.
    const std::size_t count = std::min<std::size_t>(mgr.groupCount, mgr.groupNames.size());
    // Exact comparison: a name differing only in letter case is another group.
    const auto found = std::find(mgr.groupNames.begin(), mgr.groupNames.begin() + count, name);
    if (found == mgr.groupNames.begin() + count) {
        return std::nullopt;
    }
    return int(found - mgr.groupNames.begin());
}

void CParamGroupDlg::SaveGroup() {
    const std::optional<std::string> name = TypedName();
    if (!name) {
        return;
    }
    int index = 0;
    bool stored = false;
    // A name already stored reuses that group's position and so works with four groups present.
    // Only a new name has to pass the limit.
    if (const std::optional<int> found = FindGroup(*name)) {
        index = *found;
        stored = ZORIzidedSetParamterTeamName(index, *name) == 1;
    } else {
        if (appcore::ReadMgr().groupCount >= 4) {
            platform::Prompts().MessageBox(res::kStrGroupFull, platform::MB_OK, this);
            return;
        }
        stored = ZORIzidedAddParamterTeam(*name) == 1;
        // A new group is taken to be the last one: after adding to three groups the count reads 4
        // and the index is 3. The lower bound keeps the index at 0 should the count read 0.
        index = std::max(0, int(appcore::ReadMgr().groupCount) - 1);
    }
    // Each step writes the library's settings file; the first one refused (the file cannot be written,
    // say) ends the save, and the library keeps the groups it had.
    if (!stored || ZORIzidedSaveParamterTeam(index) != 1 || ZORIzidedParameterApply() != 1) {
        LoadGroupList();
        ReportRefusal(res::kStrGroupNotSaved, *name);
        return;
    }
    ZORIzidedReadParamterTeam(index);
    // The group carries the file-save settings too, as the section shows them now.
    const CameraCaptureConfig config = page.CaptureConfiguration();
    if (ZORIzidedSetCameraCaptureConfig(&config) != 1) {
        LoadGroupList();
        ReportRefusal(res::kStrGroupNotSaved, *name);
        return;
    }
    UpdateGroupButtons();
    LoadGroupList();
    platform::Prompts().MessageBox(res::kStrGroupSaved, platform::MB_OK, this);
}

void CParamGroupDlg::LoadGroup() {
    const std::optional<std::string> name = TypedName();
    if (!name) {
        return;
    }
    const std::optional<int> found = FindGroup(*name);
    if (!found) {
        platform::Prompts().MessageBox(res::kStrGroupNotFoundLoad, platform::MB_OK, this);
        return;
    }
    ZORIzidedReadParamterTeam(*found);
    // This comes after the library has read the group, since the panels read the camera afresh.
    page.RefreshAllPanels();
}

void CParamGroupDlg::DeleteGroup() {
    const std::optional<std::string> name = TypedName();
    if (!name) {
        return;
    }
    const std::optional<int> found = FindGroup(*name);
    if (!found) {
        platform::Prompts().MessageBox(res::kStrGroupNotFoundDelete, platform::MB_OK, this);
        return;
    }
    // The result is kept until the list has been refilled, so the list behind the warning is
    // already up to date.
    const bool deleted = ZORIzidedDelParamterTeam(*found) == 1;
    UpdateGroupButtons();
    LoadGroupList();
    if (!deleted) {
        ReportRefusal(res::kStrGroupNotDeleted, *name);
    }
}

void CParamGroupDlg::ReportRefusal(int stringId, const std::string& name) {
    // The two-argument arg() fills both places in one pass, so a group name that itself contains
    // "%2" is shown as typed.
    platform::Prompts().MessageBox(
        res::LoadString(stringId).arg(QString::fromStdString(name),
                                      platform::ReasonText(ZORIzidedGetLastError())),
        platform::MB_OK | platform::MB_ICONWARNING, this);
}

void CParamGroupDlg::OnCommand(int controlId, int notifyCode) {
    // Other notifications with the same control ids, such as those of the name box, stop here.
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kSave:
            SaveGroup();
            break;
        case kLoad:
            LoadGroup();
            break;
        case kDelete:
            DeleteGroup();
            break;
        default:
            break;
    }
}

}  // namespace panels
