// The colour control panel: gamma, contrast and saturation, colour enhancement and monochrome, the red,
// green and blue gains, white and black balance and flat-field calibration.
#pragma once

#include "panels/LiveRegion.h"
#include "ui/SkinPanel.h"

namespace panels {

class CColorControlDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    struct Peers {
        live::CLivePreviewDlg& livePanel;  // area white balance picks a region of its image
        CameraPanelsPage& page;            // the defaults refresh every panel of the page
        RegionPicker regionPicker;
    };

    explicit CColorControlDlg(Peers peers, QWidget* parent = nullptr);

    void UpdateControlStates();
    void LoadCurrentValues();
    void ShowValueTexts();
    void ReapplySliderValues();
    // Also run by the basic panel's buttons. False when the camera refused (the user has been told).
    bool WhiteBalance();
    bool CalibrateFlatField();

    // A colour gain position in 1/64 as "%5.2f".
    static QString ColorGainText(int position);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    void ApplyColorGains();
    void ShowCameraGains();
    void UpdateSaturationGroup();
    void AreaWhiteBalance();

    Peers peers;
};

}  // namespace panels
