// The picture adjustment panel: brightness, gamma, contrast and saturation sliders with their values, the
// levels button, apply and default. The sliders only record requests; the picture view's preview worker
// recomputes the picture.
#pragma once

#include "ui/SkinPanel.h"

namespace pictureview {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace pictureview

namespace processing {

class CAdjustDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    struct Peers {
        pictureview::CQVCaptureDoc& document;  // its processor takes the requests
        pictureview::CQVCaptureView& view;
    };

    CAdjustDlg(Peers peers, QWidget* parent = nullptr);

    // The sliders back to neutral (brightness 0, gamma 100, contrast 0, saturation 0) with their texts.
    void ResetToNeutral();
    // The four values as the panel shows them.
    void RefreshAdjustPanel();

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    void SliderMoved(int id);
    void ShowValue(int id, int value);
    // After apply or default: the view shows the picture afresh and the sliders return to neutral.
    void AfterCommitOrRevert();

    Peers peers;
};

}  // namespace processing
