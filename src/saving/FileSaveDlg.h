// The file-save section of the capture page: how captured pictures and videos are named and saved, and the
// capture request itself.
#pragma once

#include "camera/CameraRecords.h"
#include "ui/SkinPanel.h"

namespace appcore {
class PreviewControl;
}
namespace picture {
class CImageProcessor;
}
namespace ui {
class CTimeEditor;
}

namespace saving {

class CaptureDisplay;

class CFileSaveDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    // The hidden start button starts and stops the preview through `preview`; captures report to and show
    // their progress on `display`. The scale captures carry is the current calibration of the measurement
    // of `pictures` (the picture view's processor), which the section's scale list chooses.
    CFileSaveDlg(appcore::PreviewControl& preview, CaptureDisplay& display,
                 picture::CImageProcessor& pictures, QWidget* parent = nullptr);

    appcore::PreviewControl& Preview() const { return preview; }
    CaptureDisplay& Display() const { return display; }

    // The hidden capture and start buttons follow a fresh read of the camera ("暂停" while it previews).
    void UpdateCaptureButtons();
    // The configuration into the controls.
    void LoadSettings();
    // The calibrations into the scale list, the current one chosen.
    void LoadScaleList();
    // Which controls can be used, from the configuration and the 输入 button.
    void UpdateControlStates();
    // Copies the controls into the configuration and asks the camera library to capture. False when the
    // library refused; the reason is then shown to the user.
    bool Capture();

    // The configuration the next capture uses (the panel's own record).
    const CameraMgrParameter& Configuration() const { return record; }
    // The controls taken into that configuration, with the capture mode the library keeps: what a capture,
    // a parameter group or the capture-mode radios hand to the library.
    CameraCaptureConfig CurrentConfiguration();
    // The file type of a list index and back (".bmp", ".jpg", ".tif", ".raw", ".avi").
    static std::uint8_t FileTypeOfIndex(int index);
    static int IndexOfFileType(std::uint8_t fileType);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    // The name, folder, type and length as the controls show them.
    void TakeControlValues();
    void BrowseFolder();
    void ChooseCompressor();
    // The calibration chosen in the scale list becomes the measurement's current one, and is kept.
    void ChooseScale(int index);

    appcore::PreviewControl& preview;
    CaptureDisplay& display;
    picture::CImageProcessor& pictures;
    ui::CTimeEditor* interval = nullptr;
    CameraMgrParameter record;
};

}  // namespace saving
