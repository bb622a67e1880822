// The small exit button shown in the lower right corner of the screen while the live view fills it.
#pragma once

#include <functional>

#include "ui/SkinPanel.h"

namespace live {

class CFullScreenExitDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    CFullScreenExitDlg(QWidget* parent, std::function<void()> onExit);

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    std::function<void()> onExit;
};

}  // namespace live
