// The parameter groups: up to four named sets of camera settings kept by the camera library.
#pragma once

#include <optional>
#include <string>

#include "panels/LiveRegion.h"
#include "ui/SkinPanel.h"

namespace panels {

class CParamGroupDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    // `page` refreshes every panel after a group was loaded and gives the file-save settings a group keeps.
    explicit CParamGroupDlg(CameraPanelsPage& page, QWidget* parent = nullptr);

    void UpdateGroupButtons();
    void LoadGroupList();

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    // The name typed or picked in the name box; empty after telling the user it is empty.
    std::optional<std::string> TypedName();
    // The group's position in the library's list.
    static std::optional<int> FindGroup(const std::string& name);
    void SaveGroup();
    void LoadGroup();
    void DeleteGroup();
    // Tells the user why the library refused a change of the group `name` (message `stringId`: the name,
    // then the reason).
    void ReportRefusal(int stringId, const std::string& name);

    CameraPanelsPage& page;
    int selectedIndex = -1;
};

}  // namespace panels
