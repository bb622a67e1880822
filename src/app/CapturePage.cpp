#include "app/CapturePage.h"

#include <string>

#include "camera/ZORIzided.h"
#include "panels/BasicControlDlg.h"
#include "platform/Messages.h"
#include "platform/Panel.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Templates.h"

namespace app {

namespace {

constexpr std::uint8_t kFileTypeAvi = 0x20;

platform::Panel* MakePanel(int dialogId, QWidget* parent) {
    return new platform::Panel(res::DialogTemplateById(dialogId), parent);
}

CameraMgrParameter ReadMgr() {
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    return mgr;
}

bool Previewing(const CameraMgrParameter& mgr) {
    return mgr.previewStopped == 0;
}

}  // namespace

CCapturePage::CCapturePage(QWidget* parent) : CPanelPage(parent) {
    record = MakePanel(res::ids::record::kDialog, this);
    record->move(kMargin, kFirstTop);
    progress = MakePanel(res::ids::progress::kDialog, this);
    progress->move(kMargin, kFirstTop);
    progress->hide();

    basic = new panels::CBasicControlDlg(this);
    basic->SetRecordPanel(record);
    fileSave = MakePanel(res::ids::filesave::kDialog, this);
    exposure = MakePanel(res::ids::exposure::kDialog, this);
    color = MakePanel(res::ids::color::kDialog, this);
    fluorescence = MakePanel(res::ids::fluorescence::kDialog, this);
    groups = MakePanel(res::ids::paramgroups::kDialog, this);
    AddSection(res::kStrSectionBasic, basic);
    AddSection(res::kStrSectionFileSave, fileSave);
    AddSection(res::kStrSectionExposure, exposure);
    AddSection(res::kStrSectionColor, color);
    AddSection(res::kStrSectionFluorescence, fluorescence);
    AddSection(res::kStrSectionParameters, groups);
    OpenQuietly({kBasic, kGroups});
}

int CCapturePage::SectionsTop() const {
    return kFirstTop + record->height() + kMargin;
}

void CCapturePage::RefreshAllPanels() {
    basic->UpdateControlStates();
    basic->LoadCurrentValues();
    basic->UpdateResolutionLists();
    basic->ReapplySliderValues();
}

void CCapturePage::EnableCaptureButtons(bool enable) {
    for (platform::Panel* panel : {record, static_cast<platform::Panel*>(basic), fileSave, fluorescence}) {
        panel->EnableItem(res::ids::record::kCapture, enable);
    }
}

void CCapturePage::ShowRecordPanel() {
    progress->hide();
    record->show();
}

platform::LResult CCapturePage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    switch (msg) {
        case platform::kMsgCaptureFrame:
            OnFrameTaken(int(wParam));
            return 0;
        case platform::kMsgCaptureSaved:
            OnFileSaved(int(wParam), lParam);
            return 0;
        default:
            return CPanelPage::OnMessage(msg, wParam, lParam);
    }
}

void CCapturePage::OnFrameTaken(int index) {
    const CameraMgrParameter mgr = ReadMgr();
    fileSave->SetItemInt(res::ids::filesave::kFrameCounter, index + 1);
    QString counter;
    if (mgr.recordTimeMode != 0 && mgr.fileType == kFileTypeAvi) {
        counter = QStringLiteral("%1S").arg(index);
    } else {
        const int total = mgr.fileType == kFileTypeAvi ? mgr.captureCount : mgr.frameCount;
        counter = QStringLiteral("%1 / %2").arg(index + 1).arg(total);
    }
    record->SetItemText(res::ids::record::kCounter, counter);
    record->repaint();
}

void CCapturePage::OnFileSaved(int fileIndex, platform::LParam step) {
    std::string name;
    ZORIzidedGetSaveImageFileName(&name, fileIndex);
    const CameraMgrParameter mgr = ReadMgr();
    if (step == 1) {
        record->ShowItem(res::ids::record::kCounter, false);
        record->repaint();
        ZORIzidedReleaseCapture();
        EnableCaptureButtons(Previewing(mgr));
        fileSave->EnableItem(res::ids::filesave::kFrameCounter, false);
        fileSave->EnableItem(res::ids::filesave::kFrameCounterLabel, false);
    }
    if (step != -1) {
        progress->PostMessage(platform::kMsgProgressStep);
    }
    if (step == 0 || step == -1) {
        progress->PostMessage(platform::kMsgProgressEnd);
        ShowRecordPanel();
        for (int id :
             {res::ids::record::kFrameRate, res::ids::record::kFrameRateLabel, res::ids::record::kFpsLabel}) {
            record->ShowItem(id, true);
        }
        EnableCaptureButtons(Previewing(mgr));
        fileSave->EnableItem(res::ids::filesave::kFrameCounter, false);
        fileSave->EnableItem(res::ids::filesave::kFrameCounterLabel, false);
        record->ShowItem(res::ids::record::kCounter, false);
    }
}

}  // namespace app
