// The capture page: the record and progress panels above the camera sections, and the window the camera
// library reports captures to (0x700 saved file, 0x701 frame taken).
#pragma once

#include "app/PanelPage.h"

namespace platform {
class Panel;
}
namespace panels {
class CBasicControlDlg;
}

namespace app {

class CCapturePage : public CPanelPage {
    Q_OBJECT
public:
    enum Section { kBasic, kFileSave, kExposure, kColor, kFluorescence, kGroups };

    explicit CCapturePage(QWidget* parent);

    platform::Panel* RecordPanel() const { return record; }
    platform::Panel* ProgressPanel() const { return progress; }
    panels::CBasicControlDlg* BasicPanel() const { return basic; }
    platform::Panel* FileSavePanel() const { return fileSave; }
    platform::Panel* ExposurePanel() const { return exposure; }
    platform::Panel* ColorPanel() const { return color; }
    platform::Panel* FluorescencePanel() const { return fluorescence; }
    platform::Panel* GroupsPanel() const { return groups; }

    // Every panel reads the camera afresh, in the fixed order.
    void RefreshAllPanels();
    // The capture buttons of the record, basic, file-save and fluorescence panels.
    void EnableCaptureButtons(bool enable);
    // Record panel shown, progress panel hidden (end of a capture or of the preview).
    void ShowRecordPanel();

protected:
    int SectionsTop() const override;
    void RefreshPanels() override { RefreshAllPanels(); }
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;

private:
    void OnFrameTaken(int index);
    void OnFileSaved(int fileIndex, platform::LParam step);

    platform::Panel* record = nullptr;
    platform::Panel* progress = nullptr;
    panels::CBasicControlDlg* basic = nullptr;
    platform::Panel* fileSave = nullptr;
    platform::Panel* exposure = nullptr;
    platform::Panel* color = nullptr;
    platform::Panel* fluorescence = nullptr;
    platform::Panel* groups = nullptr;
};

}  // namespace app
