// The file-save section of the capture page: how captured pictures and videos are named and saved.
#pragma once

#include "panels/SkinPanel.h"

namespace capture {

class CFileSaveDlg : public panels::CSkinPanel {
    Q_OBJECT
public:
    explicit CFileSaveDlg(QWidget* parent = nullptr);

    // The hidden capture and start buttons follow a fresh read of the camera.
    void UpdateCaptureButtons();

protected:
    void OnCommand(int controlId, int notifyCode) override;
};

}  // namespace capture
