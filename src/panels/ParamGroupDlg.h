// The parameter groups: up to four named sets of camera settings kept by the camera library.
#pragma once

#include "ui/SkinPanel.h"

namespace panels {

class CParamGroupDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    explicit CParamGroupDlg(QWidget* parent = nullptr);

    void UpdateGroupButtons();
    void LoadGroupList();

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;

private:
    int selectedIndex = -1;
};

}  // namespace panels
