/*
 * Builds the capture page's panels and turns the camera library's capture messages into display
 * updates. ShowCaptureStarted prepares the counter and, except for AVI, the progress panel;
 * OnMessage then passes frames to OnFrameTaken and files to OnFileSaved, whose step value decides
 * whether the capture goes on or ends. Saved names gather in savedForStrip until one posted
 * message hands them to the strip, and the first measurement-table problem waits in tableProblem
 * until ReportCaptureEnd shows it.
 */
#include "pages/CapturePage.h"

#include <cstdint>
#include <string>

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "live/LiveMeasure.h"
#include "live/LiveMeasurePanel.h"
#include "live/LivePreviewDlg.h"
#include "live/OverlayPanel.h"
#include "live/OverlayState.h"
#include "panels/BasicControlDlg.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "panels/FluorescenceDlg.h"
#include "panels/ParamGroupDlg.h"
#include "picture/OverlayBurnIn.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Panel.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "saving/ProgressDlg.h"
#include "saving/RecordDlg.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace pages {

namespace {

using camera::kFileAvi;
using camera::kFileRaw;

}  // namespace

CCapturePage::CCapturePage(const PagePeers& peers, QWidget* parent)
    : CPanelPage(parent), strip(peers.strip), overlays(peers.overlays), liveMeasure(peers.liveMeasure) {
    // The panels are made in dependency order: record takes fileSave, basic takes color and
    // record, and exposure and fluorescence take basic, so each must exist before it is
    // dereferenced for the next.
    fileSave = new saving::CFileSaveDlg(peers.preview, *this, peers.document.Processor(), this);
    record = new saving::CRecordDlg(peers.preview, *fileSave, this);
    record->move(kMargin, kFirstTop);
    progress = new saving::CProgressDlg(this);
    // Same spot as the record panel: the two take turns there, so progress starts hidden.
    progress->move(kMargin, kFirstTop);
    progress->hide();

    color = new panels::CColorControlDlg({peers.livePanel, *this, peers.regionPicker}, this);
    basic = new panels::CBasicControlDlg(
        {peers.preview, peers.livePanel, *color, *record, *this, peers.regionPicker}, this);
    exposure = new panels::CExposureControlDlg({*record, *basic}, this);
    fluorescence = new panels::CFluorescenceDlg({*record, *basic, *color, *this, peers.background}, this);
    groups = new panels::CParamGroupDlg(*this, this);
    overlayPanel = new live::COverlayPanel(peers.overlays, this);
    liveMeasurePanel = new live::CLiveMeasurePanel(peers.liveMeasure, this);
    // A calibration made on the live image is offered for captures at once.
    connect(&peers.liveMeasure, &live::LiveMeasure::CalibrationsChanged, this,
            [this] { fileSave->LoadScaleList(); });
    // The camera's frame reports reach the record panel (frame rate) and the fluorescence panel (levels).
    connect(&peers.livePanel, &live::CLivePreviewDlg::FrameReported, this, [this](qintptr report) {
        record->PostMessage(appcore::kMsgRecordFrameRate, 1, report);
        fluorescence->PostMessage(appcore::kMsgLevelsRefresh, 0, 0);
    });
    // This order must match the Section enum, because AddSection numbers sections by position:
    // kBasic is 0 and kGroups is 5, the indices opened below.
    AddSection(res::kStrSectionBasic, basic);
    AddSection(res::kStrSectionFileSave, fileSave);
    AddSection(res::kStrSectionExposure, exposure);
    AddSection(res::kStrSectionColor, color);
    AddSection(res::kStrSectionFluorescence, fluorescence);
    AddSection(res::kStrSectionParameters, groups);
    AddSection(res::kStrSectionOverlays, overlayPanel);
    AddSection(res::kStrSectionLiveMeasure, liveMeasurePanel);
    OpenQuietly({kBasic, kGroups});
}

// Measured from the record panel even while the progress panel covers it, so the sections stay put
// when the two swap.
int CCapturePage::SectionsTop() const {
    return kFirstTop + record->height() + kMargin;
}

// Also runs through RefreshPanels after a section is opened or closed, so it must not toggle
// sections itself.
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
    fileSave->LoadScaleList();
}

CameraCaptureConfig CCapturePage::CaptureConfiguration() {
    return fileSave->CurrentConfiguration();
}

void CCapturePage::EnableCaptureButtons(bool enable) {
    const std::initializer_list<platform::Panel*> capturing = {record, basic, fileSave, fluorescence};
    for (platform::Panel* panel : capturing) {
        panel->EnableItem(res::ids::record::kCapture, enable);
    }
}

// The mirror flags are read once, here: a mirror switched after this call does not change the
// burner already made. With burn-in off, an empty function goes to BothBurners beside the live
// measurement's burner.
std::function<void(cv::Mat&)> CCapturePage::OverlayBurnIn() {
    std::function<void(cv::Mat&)> overlaysBurner;
    if (overlays.BurnIn()) {
        const CameraCurParameter current = appcore::ReadCur();
        overlaysBurner = picture::OverlayBurner(overlays.Overlays(), overlays.Calibration(),
                                                current.mirrorHorizontal != 0, current.mirrorVertical != 0);
    }
    return picture::BothBurners(std::move(overlaysBurner), liveMeasure.Burner());
}

void CCapturePage::ShowRecordPanel() {
    progress->hide();
    record->show();
}

// An AVI keeps the record panel and its frame rate in view. Any other file type hides the rate and
// raises the progress panel over the record panel.
void CCapturePage::ShowCaptureStarted(const CameraMgrParameter& request, int expected) {
    using namespace res::ids::record;
    const bool video = request.fileType == kFileAvi;
    if (!video) {
        for (int id : {kFrameRate, kFrameRateLabel, kFpsLabel}) {
            record->ShowItem(id, false);
        }
        progress->show();
        progress->raise();
        progress->PostMessage(appcore::kMsgProgressStart);
    }
    // A timed AVI starts at "0S"; everything else counts towards expected, so 10 gives "0 / 10".
    record->SetItemText(kCounter, video && request.recordTimeMode != 0
                                      ? QStringLiteral("0S")
                                      : QStringLiteral("0 / %1").arg(expected));
    record->ShowItem(kCounter, true);
    record->update();
}

platform::LResult CCapturePage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    switch (msg) {
        case camera::kMsgCaptureFrame:
            OnFrameTaken(int(wParam));
            return 0;
        case camera::kMsgCaptureSaved:
            OnFileSaved(int(wParam), lParam);
            return 0;
        case appcore::kMsgSavedFiles:
            ListSavedFiles();
            return 0;
        default:
            return CPanelPage::OnMessage(msg, wParam, lParam);
    }
}

// index counts from 0: index 4 of 10 shows 5 on the file-save panel and "5 / 10" on the record
// panel, whereas a timed AVI shows the index unchanged, "4S".
void CCapturePage::OnFrameTaken(int index) {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    fileSave->SetItemInt(res::ids::filesave::kFrameCounter, index + 1);
    QString counter;
    if (mgr.recordTimeMode != 0 && mgr.fileType == kFileAvi) {
        counter = QStringLiteral("%1S").arg(index);
    } else {
        const int total = mgr.fileType == kFileAvi ? mgr.captureCount : mgr.frameCount;
        counter = QStringLiteral("%1 / %2").arg(index + 1).arg(total);
    }
    record->SetItemText(res::ids::record::kCounter, counter);
    // repaint draws at once; update would wait for the event loop and could merge several counts.
    record->repaint();
}

void CCapturePage::QueueForStrip(const QString& path) {
    // Only the first path of a batch posts the message. Three files saved before it is handled
    // give one AddPictures call with three paths.
    if (savedForStrip.isEmpty()) {
        PostMessage(appcore::kMsgSavedFiles);
    }
    savedForStrip.append(path);
}

void CCapturePage::ListSavedFiles() {
    // The exchange empties the queue before AddPictures runs, so a file saved during that call
    // starts a new batch with its own message.
    strip.AddPictures(std::exchange(savedForStrip, {}));
}

void CCapturePage::EndCaptureDisplay(const CameraMgrParameter& mgr) {
    progress->PostMessage(appcore::kMsgProgressEnd);
    ShowRecordPanel();
    for (int id :
         {res::ids::record::kFrameRate, res::ids::record::kFrameRateLabel, res::ids::record::kFpsLabel}) {
        record->ShowItem(id, true);
    }
    // The buttons come back only if mgr says the camera is previewing.
    EnableCaptureButtons(appcore::IsPreviewing(mgr));
    fileSave->EnableItem(res::ids::filesave::kFrameCounter, false);
    fileSave->EnableItem(res::ids::filesave::kFrameCounterLabel, false);
    record->ShowItem(res::ids::record::kCounter, false);
}

// step steers the work: -1 ends the display without handling a file, 0 handles the file and then
// ends it, 1 releases the capture, handles the file and reports, and other values handle the file
// only. A handled file advances the progress panel even if no name was found.
void CCapturePage::OnFileSaved(int fileIndex, platform::LParam step) {
    std::string name;
    // An index the library does not know names no file: nothing joins the list.
    const bool saved = ZORIzidedGetSaveImageFileName(&name, fileIndex) == 1 && !name.empty();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    if (step == 1) {
        record->ShowItem(res::ids::record::kCounter, false);
        record->repaint();
        ZORIzidedReleaseCapture();
        EnableCaptureButtons(appcore::IsPreviewing(mgr));
        fileSave->EnableItem(res::ids::filesave::kFrameCounter, false);
        fileSave->EnableItem(res::ids::filesave::kFrameCounterLabel, false);
    }
    if (step != -1) {
        // Raw files stay out of the strip, yet their measurement table is still attempted below.
        if (saved && mgr.fileType != kFileRaw) {
            QueueForStrip(QString::fromStdString(name));
        }
        // The table is tried for each saved file but only the first problem is kept, so a long
        // capture ends with one message rather than one per file.
        if (QString problem; saved && !liveMeasure.WriteTableBeside(QString::fromStdString(name), &problem) &&
                             tableProblem.isEmpty()) {
            tableProblem = problem;
        }
        progress->PostMessage(appcore::kMsgProgressStep);
    }
    if (step == 0 || step == -1) {
        EndCaptureDisplay(mgr);
    }
    record->update();
    fileSave->update();
    if (step == 0 || step == -1 || step == 1) {
        ReportCaptureEnd();
    }
}

// The controls are back to idle before the user reads why the capture ended early, or what a capture that
// completed missed.
void CCapturePage::ReportCaptureEnd() {
    if (!tableProblem.isEmpty()) {
        platform::Prompts().MessageBox(tableProblem, platform::MB_OK | platform::MB_ICONWARNING, window());
        tableProblem.clear();
    }
    // A failure reason ends the report here: lost frames are told only for a capture without one.
    if (const std::string reason = ZORIzidedGetCaptureError(); !reason.empty()) {
        platform::Prompts().MessageBox(
            res::LoadString(res::kStrCaptureFailed).arg(platform::ReasonText(reason)),
            platform::MB_OK | platform::MB_ICONERROR, window());
        return;
    }
    std::uint64_t lost = 0;
    if (ZORIzidedGetCaptureFramesLost(&lost) == 1 && lost > 0) {
        QString text = res::LoadString(res::kStrCaptureFramesLost).arg(lost);
        if (std::uint64_t resent = 0, missing = 0; ZORIzidedGetPacketCounts(true, &resent, &missing) == 1) {
            text += u'\n' + res::LoadString(res::kStrPacketCounts).arg(resent).arg(missing);
        }
        platform::Prompts().MessageBox(text, platform::MB_OK | platform::MB_ICONWARNING, window());
    }
}

}  // namespace pages
