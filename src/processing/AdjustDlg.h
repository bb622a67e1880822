// The picture adjustment panel: brightness, gamma, contrast and saturation sliders with their values, the
// levels button, apply and default.
#pragma once

#include "ui/SkinPanel.h"

namespace processing {

class CAdjustDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    explicit CAdjustDlg(QWidget* parent = nullptr);

    // The sliders back to neutral (brightness 0, gamma 100, contrast 0, saturation 0) with their texts.
    void ResetToNeutral();
};

}  // namespace processing
