// The fluorescence panel: exposure with long exposure, gain, black level, the camera's live histogram with
// its display levels, black balance and the capture mode.
#pragma once

#include "ui/SkinPanel.h"

namespace ui {
class CSkinRangeSlider;
}

namespace panels {

class CFluorescenceDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kLevelsSliderMax = 188;

    explicit CFluorescenceDlg(QWidget* parent = nullptr);

    void UpdateControlStates();
    void LoadCurrentValues();
    void UpdateModeStates();

    ui::CSkinRangeSlider* LevelsSlider() const { return levelsSlider; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void UpdateExposureText();

    ui::CSkinRangeSlider* levelsSlider = nullptr;
};

}  // namespace panels
