// The capture page's live measurement section (dialog 614): the measurement tool used on the live image
// (none gives the mouse back to dragging the image), calibrate with the newest line, the calibrations, the
// measurement table, delete every unit, and how captures carry the units.
#pragma once

#include "ui/SkinPanel.h"

namespace live {

class LiveMeasure;

class CLiveMeasurePanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    CLiveMeasurePanel(LiveMeasure& measure, QWidget* parent = nullptr);

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    void ChooseTool();

    LiveMeasure& measure;
};

}  // namespace live
