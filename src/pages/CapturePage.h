// The capture page: the record and progress panels above the camera sections, and the window the camera
// library reports captures to (0x700 saved file, 0x701 frame taken).
#pragma once

#include <QStringList>

#include "pages/PagePeers.h"
#include "pages/PanelPage.h"
#include "panels/BasicControlDlg.h"
#include "saving/CaptureDisplay.h"

namespace platform {
class Panel;
}
namespace panels {
class CColorControlDlg;
class CExposureControlDlg;
class CFluorescenceDlg;
class CParamGroupDlg;
}  // namespace panels
namespace thumbstrip {
class CThumbStripDlg;
}
namespace live {
class CLiveMeasurePanel;
class COverlayPanel;
}  // namespace live
namespace saving {
class CFileSaveDlg;
class CProgressDlg;
class CRecordDlg;
}  // namespace saving

namespace pages {

class CCapturePage : public CPanelPage, public panels::CameraPanelsPage, public saving::CaptureDisplay {
    Q_OBJECT
public:
    enum Section { kBasic, kFileSave, kExposure, kColor, kFluorescence, kGroups, kOverlays, kLiveMeasure };

    CCapturePage(const PagePeers& peers, QWidget* parent);

    saving::CRecordDlg* RecordPanel() const { return record; }
    saving::CProgressDlg* ProgressPanel() const { return progress; }
    panels::CBasicControlDlg* BasicPanel() const { return basic; }
    saving::CFileSaveDlg* FileSavePanel() const { return fileSave; }
    panels::CExposureControlDlg* ExposurePanel() const { return exposure; }
    panels::CColorControlDlg* ColorPanel() const { return color; }
    panels::CFluorescenceDlg* FluorescencePanel() const { return fluorescence; }
    panels::CParamGroupDlg* GroupsPanel() const { return groups; }
    live::COverlayPanel* OverlayPanel() const { return overlayPanel; }
    live::CLiveMeasurePanel* LiveMeasurePanel() const { return liveMeasurePanel; }

    // Where saved captures are listed.
    thumbstrip::CThumbStripDlg& Strip() const { return strip; }

    // Every panel reads the camera afresh, in the fixed order.
    void RefreshAllPanels() override;
    CameraCaptureConfig CaptureConfiguration() override;
    // The capture buttons of the record, basic, file-save and fluorescence panels.
    void EnableCaptureButtons(bool enable) override;
    platform::Window& CaptureNotifyWindow() override { return *this; }
    void ShowCaptureStarted(const CameraMgrParameter& request, int expected) override;
    std::function<void(cv::Mat&)> OverlayBurnIn() override;
    // Record panel shown, progress panel hidden (end of a capture or of the preview).
    void ShowRecordPanel();

protected:
    int SectionsTop() const override;
    void RefreshPanels() override { RefreshAllPanels(); }
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;

private:
    void OnFrameTaken(int index);
    void OnFileSaved(int fileIndex, platform::LParam step);
    // The record panel back to its frame rate, the capture buttons back to idle.
    void EndCaptureDisplay(const CameraMgrParameter& mgr);
    // Once a capture has ended: why it failed, or the frames it missed.
    void ReportCaptureEnd();
    // Saved pictures join the list together, and the strip's page is rebuilt once for them, so that the
    // thumbnails never lag behind the list.
    void QueueForStrip(const QString& path);
    void ListSavedFiles();

    saving::CRecordDlg* record = nullptr;
    saving::CProgressDlg* progress = nullptr;
    panels::CBasicControlDlg* basic = nullptr;
    saving::CFileSaveDlg* fileSave = nullptr;
    panels::CExposureControlDlg* exposure = nullptr;
    panels::CColorControlDlg* color = nullptr;
    panels::CFluorescenceDlg* fluorescence = nullptr;
    panels::CParamGroupDlg* groups = nullptr;
    live::COverlayPanel* overlayPanel = nullptr;
    live::CLiveMeasurePanel* liveMeasurePanel = nullptr;
    thumbstrip::CThumbStripDlg& strip;
    live::OverlayState& overlays;
    live::LiveMeasure& liveMeasure;
    QString tableProblem;  // why a capture's measurement table could not be written, told at its end
    QStringList savedForStrip;
};

}  // namespace pages
