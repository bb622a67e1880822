// The basic control panel: preview and capture resolutions with their lock, white balance, defaults and
// flat-field calibration; its hidden controls keep the camera states other windows drive (start/stop,
// crop, mirrors, exposure, gain, gamma, contrast and saturation).
#pragma once

#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

#include "camera/CameraRecords.h"
#include "panels/SkinPanel.h"

namespace live {
class CLivePreviewDlg;
}

namespace panels {

class CColorControlDlg;

class CBasicControlDlg : public CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kExposureRepeatTimer = 11;  // one shot, 200 ms: models 9 to 11 apply twice
    static constexpr int kExposureRepeatMs = 200;

    // Lets the user pick a region inside `allowed` (screen coordinates); nothing when cancelled.
    using RegionPicker = std::function<std::optional<QRect>(const QRect& allowed)>;

    explicit CBasicControlDlg(QWidget* parent = nullptr);

    void SetLivePanel(live::CLivePreviewDlg* panel) { livePanel = panel; }
    void SetRegionPicker(RegionPicker picker) { regionPicker = std::move(picker); }
    // White balance and flat-field calibration are the colour panel's; defaults refresh every panel.
    void SetColorPanel(CColorControlDlg* panel);
    void SetRefreshAllPanels(std::function<void()> refresh) { refreshAllPanels = std::move(refresh); }
    // Where exposure changes are announced (0xB00).
    void SetRecordPanel(platform::Window* panel) { recordPanel = panel; }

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
    void RestartPreview();
    void AnnounceExposure();
    QRect VisibleLiveRect() const;

    live::CLivePreviewDlg* livePanel = nullptr;
    QPointer<platform::Window> recordPanel;
    RegionPicker regionPicker;
    QPointer<CColorControlDlg> colorPanel;
    std::function<void()> refreshAllPanels;
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
    bool cropped = false;
};

}  // namespace panels
