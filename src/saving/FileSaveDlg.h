// The file-save section of the capture page: how captured pictures and videos are named and saved.
#pragma once

#include "ui/SkinPanel.h"

namespace appcore {
class PreviewControl;
}

namespace saving {

class CFileSaveDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    // The hidden start button starts and stops the preview through `preview`.
    explicit CFileSaveDlg(appcore::PreviewControl& preview, QWidget* parent = nullptr);

    appcore::PreviewControl& Preview() const { return preview; }

    // The hidden capture and start buttons follow a fresh read of the camera.
    void UpdateCaptureButtons();

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    appcore::PreviewControl& preview;
};

}  // namespace saving
