// The fluorescence panel: exposure with long exposure, gain, black level, the camera's live histogram with
// its display levels, black balance and the capture mode.
#pragma once

#include "panels/LiveRegion.h"
#include "ui/SkinPanel.h"

namespace ui {
class CSkinRangeSlider;
}

namespace panels {

class CBasicControlDlg;
class CColorControlDlg;

class CFluorescenceDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kLevelsSliderMax = 188;

    struct Peers {
        platform::Window& recordPanel;  // told of every exposure applied outside long exposure (0xB00)
        CBasicControlDlg& basicPanel;   // restarts the preview when long exposure needs another resolution
        CColorControlDlg& colorPanel;   // black balance is its own
        CameraPanelsPage& page;         // the capture mode goes with the file-save section's configuration
        BackgroundSwitch& background;   // the hidden 黑背景 button switches it
    };

    explicit CFluorescenceDlg(Peers peers, QWidget* parent = nullptr);

    void UpdateControlStates();
    void LoadCurrentValues();
    void UpdateModeStates();
    // Writes the exposure time; with `notify` tells the record panel unless long exposure is on.
    void UpdateExposureText(bool notify);

    ui::CSkinRangeSlider* LevelsSlider() const { return levelsSlider; }

    // Levels slider positions (0..188) and camera levels (0..255).
    static int LevelOfPosition(int position);
    static int PositionOfLevel(int level);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void OnTimer(int id) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ApplySlider(int sliderId);
    void LevelsMoved();
    void FrameReported();
    void ApplyTypedLevels();
    void DefaultLevels();
    void SetCaptureMode(int mode);
    void RepaintHistogram();
    void Reload();

    Peers peers;
    ui::CSkinRangeSlider* levelsSlider = nullptr;
};

}  // namespace panels
