// The exposure control panel: automatic, locked or manual exposure, exposure time (slider and time editor),
// long exposure, gain, frame speed and bit depth.
#pragma once

#include "ui/SkinPanel.h"

namespace ui {
class CTimeEditor;
}

namespace panels {

class CExposureControlDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kTimeEditorMaxMs = 10000;

    explicit CExposureControlDlg(QWidget* parent = nullptr);

    void UpdateControlStates();
    void LoadCurrentValues();
    void UpdateExposureModeStates();
    void ReapplySliderValues();

    ui::CTimeEditor* TimeEditor() const { return timeEditor; }

private:
    ui::CTimeEditor* timeEditor = nullptr;
};

}  // namespace panels
