// The exposure control panel: automatic, locked or manual exposure, exposure time (slider and time editor),
// long exposure, gain, frame speed and bit depth.
#pragma once

#include "ui/SkinPanel.h"

namespace ui {
class CTimeEditor;
}

namespace panels {

class CBasicControlDlg;

class CExposureControlDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kTimeEditorMaxMs = 10000;

    struct Peers {
        platform::Window& recordPanel;  // told of every exposure applied outside long exposure (0xB00)
        CBasicControlDlg& basicPanel;   // restarts the preview when long exposure needs another resolution
    };

    explicit CExposureControlDlg(Peers peers, QWidget* parent = nullptr);

    void UpdateControlStates();
    void LoadCurrentValues();
    void UpdateExposureModeStates();
    void ReapplySliderValues();

    ui::CTimeEditor* TimeEditor() const { return timeEditor; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void OnTimer(int id) override;

private:
    void UpdateExposureEditor();
    void ApplySlider(int sliderId);
    void ApplyEditedTime();
    void Reload();

    Peers peers;
    ui::CTimeEditor* timeEditor = nullptr;
};

}  // namespace panels
