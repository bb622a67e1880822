// The record panel at the top of the capture page: start/pause, capture, the frame rate and, during a
// capture, the counter of pictures taken.
#pragma once

#include "ui/SkinPanel.h"

namespace appcore {
class PreviewControl;
}

namespace saving {

class CFileSaveDlg;

class CRecordDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kExposureProgressTimer = 10;
    static constexpr int kExposureProgressMs = 10;

    // The start button starts and stops the preview through `preview`; 拍摄 is `fileSave`'s capture.
    CRecordDlg(appcore::PreviewControl& preview, CFileSaveDlg& fileSave, QWidget* parent = nullptr);

    appcore::PreviewControl& Preview() const { return preview; }
    CFileSaveDlg& FileSave() const { return fileSave; }

    // Buttons, captions and the visible fields follow a fresh read of the camera.
    void RefreshRecordPanel();
    // A frame-rate report's lParam as the text the field shows ("%.3f" of lParam × 0.0012).
    static QString FrameRateText(platform::LParam report);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void OnTimer(int id) override;
    bool event(QEvent* e) override;

private:
    appcore::PreviewControl& preview;
    CFileSaveDlg& fileSave;
};

}  // namespace saving
