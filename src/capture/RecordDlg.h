// The record panel at the top of the capture page: start/pause, capture, the frame rate and, during a
// capture, the counter of pictures taken.
#pragma once

#include <functional>

#include "panels/SkinPanel.h"

namespace capture {

class CRecordDlg : public panels::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kExposureProgressTimer = 10;
    static constexpr int kExposureProgressMs = 10;

    explicit CRecordDlg(QWidget* parent = nullptr);

    // The file-save panel's capture request, run by the capture button.
    void SetCaptureAction(std::function<void()> action) { captureAction = std::move(action); }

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
    std::function<void()> captureAction;
};

}  // namespace capture
