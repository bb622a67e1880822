// The basic control panel: preview and capture resolutions with their lock, white balance, defaults and
// flat-field calibration; its hidden controls keep the camera states other windows drive (start/stop,
// crop, mirrors, exposure, gain, gamma, contrast and saturation).
#pragma once

#include "camera/CameraRecords.h"
#include "panels/LiveRegion.h"
#include "ui/SkinPanel.h"

namespace appcore {
class PreviewControl;
}
namespace live {
class CLivePreviewDlg;
}

namespace panels {

class CColorControlDlg;

class CBasicControlDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kLongExposureProgressTimer = 10;
    // 100 ms, repeating, while a camera that went away refuses to stop: then removed (16) or deselected (17).
    static constexpr int kRemoveCameraTimer = 16;
    static constexpr int kDeselectCameraTimer = 17;
    static constexpr int kReleaseRetryMs = 100;

    // What the panel acts on beside the camera.
    struct Peers {
        appcore::PreviewControl& preview;
        live::CLivePreviewDlg& livePanel;  // laid out again after a crop or restore
        CColorControlDlg& colorPanel;      // white balance and flat-field calibration are its own
        platform::Window& recordPanel;     // exposure changes are announced to it (0xB00)
        CameraPanelsPage& page;            // the defaults refresh every panel of the page
        RegionPicker regionPicker;         // picks the region to crop to
    };

    CBasicControlDlg(Peers peers, QWidget* parent = nullptr);

    const Peers& GetPeers() const { return peers; }
    // Whether the live image can be cropped at all (a region picker exists).

    void UpdateControlStates();
    void LoadCurrentValues();
    void UpdateResolutionLists();
    void ReapplySliderValues();

    // Act only while the preview runs.
    void ToggleMirrorHorizontal();
    void ToggleMirrorVertical();
    void CropPreview();
    void RestorePreview();
    bool IsCropped() const { return cropped; }
    // Takes back a crop whatever the preview does (a stop takes it back after the camera stopped).
    void UndoCrop();

    // Both resolution lists select the library's current entries.
    void ShowResolutions();
    // Stops and starts the preview again (a new preview resolution).
    void RestartPreview();

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void OnTimer(int id) override;

private:
    void ApplySlider(int sliderId);
    void UpdateExposureTimeText();
    void ShowLockMarks(bool on);
    void SelectResolutions(const CameraMgrParameter& mgr);
    void ChangePreviewResolution();
    void ChangeCaptureResolution();
    void AnnounceExposure();
    // The camera went away: stop it and forget it (`remove`) or select none.
    void ReleaseCamera(bool remove);
    void FinishRelease(bool remove);

    Peers peers;
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
    bool cropped = false;
    int cameraReleased = 1;  // 0 while a camera that went away has not stopped yet
};

}  // namespace panels
