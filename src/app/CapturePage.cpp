/*
 * Lays out the capture controls and keeps them in step with a running capture. The record and
 * progress panels take turns in one place, with the camera sections below them. Reports from the
 * camera library enter through OnMessage: a taken frame only moves the counters, while a saved
 * file also feeds the thumbnail strip, advances the progress panel and, at the end, brings the
 * record panel back. The capture settings are read afresh for each report, so none are stored
 * here.
 */
#include "app/CapturePage.h"

#include <string>

#include "camera/ZORIzided.h"
#include "capture/FileSaveDlg.h"
#include "capture/ProgressDlg.h"
#include "capture/RecordDlg.h"
#include "library/ThumbListCtrl.h"
#include "library/ThumbStripDlg.h"
#include "panels/BasicControlDlg.h"
#include "panels/CameraState.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "panels/FluorescenceDlg.h"
#include "panels/ParamGroupDlg.h"
#include "platform/Messages.h"
#include "platform/Panel.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace app {

namespace {

constexpr std::uint8_t kFileTypeRaw = 4;
constexpr std::uint8_t kFileTypeAvi = 0x20;

}  // namespace

CCapturePage::CCapturePage(QWidget* parent) : CPanelPage(parent) {
    record = new capture::CRecordDlg(this);
    record->move(kMargin, kFirstTop);
    progress = new capture::CProgressDlg(this);
    // Same position as the record panel, so only one of the two may be visible at a time; this one
    // starts hidden.
    progress->move(kMargin, kFirstTop);
    progress->hide();

    basic = new panels::CBasicControlDlg(this);
    // Needs the record panel, which therefore has to be created before this line.
    basic->SetRecordPanel(record);
    fileSave = new capture::CFileSaveDlg(this);
    exposure = new panels::CExposureControlDlg(this);
    color = new panels::CColorControlDlg(this);
    fluorescence = new panels::CFluorescenceDlg(this);
    groups = new panels::CParamGroupDlg(this);
    // The sections are added in the order of the Section enum, whose values OpenQuietly takes
    // below. Keep both orders alike when adding one.
    AddSection(res::kStrSectionBasic, basic);
    AddSection(res::kStrSectionFileSave, fileSave);
    AddSection(res::kStrSectionExposure, exposure);
    AddSection(res::kStrSectionColor, color);
    AddSection(res::kStrSectionFluorescence, fluorescence);
    AddSection(res::kStrSectionParameters, groups);
    OpenQuietly({kBasic, kGroups});
}

// Measured from the record panel alone; the progress panel lies over it and adds no height.
int CCapturePage::SectionsTop() const {
    return kFirstTop + record->height() + kMargin;
}

void CCapturePage::RefreshAllPanels() {
    record->RefreshRecordPanel();
    basic->UpdateControlStates();
    basic->LoadCurrentValues();
    basic->UpdateResolutionLists();
    basic->ReapplySliderValues();
    exposure->UpdateControlStates();
    exposure->LoadCurrentValues();
    exposure->UpdateExposureModeStates();
    exposure->ReapplySliderValues();
    color->UpdateControlStates();
    color->LoadCurrentValues();
    color->ShowValueTexts();
    color->ReapplySliderValues();
    fluorescence->UpdateControlStates();
    fluorescence->LoadCurrentValues();
    fluorescence->UpdateModeStates();
    groups->UpdateGroupButtons();
    groups->LoadGroupList();
    fileSave->UpdateCaptureButtons();
}

// All four panels use the same control id for their capture button, so one id serves the whole
// loop. A further panel with such a button has to join this list, or its button stays out of step.
void CCapturePage::EnableCaptureButtons(bool enable) {
    const std::initializer_list<platform::Panel*> capturing = {record, basic, fileSave, fluorescence};
    for (platform::Panel* panel : capturing) {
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

// The index counts from 0, so the file-save counter shows one more: index 4 shows 5.
void CCapturePage::OnFrameTaken(int index) {
    const CameraMgrParameter mgr = panels::ReadMgr();
    fileSave->SetItemInt(res::ids::filesave::kFrameCounter, index + 1);
    QString counter;
    // A timed AVI recording has no total to count towards, so the index is shown as it comes: 12
    // gives "12S".
    if (mgr.recordTimeMode != 0 && mgr.fileType == kFileTypeAvi) {
        counter = QStringLiteral("%1S").arg(index);
    } else {
        // AVI files and single pictures keep their totals in different fields. Index 4 with a
        // total of 20 gives "5 / 20".
        const int total = mgr.fileType == kFileTypeAvi ? mgr.captureCount : mgr.frameCount;
        counter = QStringLiteral("%1 / %2").arg(index + 1).arg(total);
    }
    record->SetItemText(res::ids::record::kCounter, counter);
    // Draws at once; update() would wait for the event loop and could merge several counts into
    // one.
    record->repaint();
}

// The step chooses which blocks run. 1 releases the capture and makes the buttons usable again if
// the preview runs; every value but -1 refreshes the strip and advances the progress; 0 and -1 end
// the job. So 0 still handles its file before ending, while -1 ends without touching the strip.
void CCapturePage::OnFileSaved(int fileIndex, platform::LParam step) {
    std::string name;
    ZORIzidedGetSaveImageFileName(&name, fileIndex);
    const CameraMgrParameter mgr = panels::ReadMgr();
    if (step == 1) {
        record->ShowItem(res::ids::record::kCounter, false);
        record->repaint();
        ZORIzidedReleaseCapture();
        EnableCaptureButtons(panels::IsPreviewing(mgr));
        fileSave->EnableItem(res::ids::filesave::kFrameCounter, false);
        fileSave->EnableItem(res::ids::filesave::kFrameCounterLabel, false);
    }
    if (step != -1) {
        if (strip != nullptr) {
            // A raw file is not put in the list as a picture, but the strip is refreshed all the
            // same.
            if (mgr.fileType != kFileTypeRaw) {
                strip->thumbList->AddOrReplacePicture(QString::fromStdString(name), false);
            }
            strip->RefreshStrip();
        }
        progress->PostMessage(platform::kMsgProgressStep);
    }
    if (step == 0 || step == -1) {
        // With step 0 this follows the progress step posted above; keep that order, so that the
        // last file is counted before the end is announced.
        progress->PostMessage(platform::kMsgProgressEnd);
        ShowRecordPanel();
        for (int id :
             {res::ids::record::kFrameRate, res::ids::record::kFrameRateLabel, res::ids::record::kFpsLabel}) {
            record->ShowItem(id, true);
        }
        // Repeats the clean-up of step 1, because a job can end here without that step, as with
        // -1. Doing it twice changes nothing.
        EnableCaptureButtons(panels::IsPreviewing(mgr));
        fileSave->EnableItem(res::ids::filesave::kFrameCounter, false);
        fileSave->EnableItem(res::ids::filesave::kFrameCounterLabel, false);
        record->ShowItem(res::ids::record::kCounter, false);
    }
}

}  // namespace app
