/*
 * Combines a list of picture files by focus fusion or stitching, and can first have the camera
 * take that list. The list is the strip's selection or the content of a finished series folder,
 * and Start works through it without leaving the GUI thread. Between pictures the progress
 * callback handles pending events, so clicks and messages arrive in the middle of a run; `running`
 * and `cancelRequested` keep them from disturbing it. A camera series is tracked by
 * `takingFolder`, set once the capture has started and cleared when its last picture is reported,
 * after which the same Start fuses the files.
 */
#include "processing/SeriesPanel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/CameraMessages.h"
#include "camera/CaptureFileTypes.h"
#include "camera/ZORIzided.h"
#include "picture/ChannelMerge.h"
#include "picture/CombinePictures.h"
#include "picture/PictureScale.h"
#include "platform/ReasonText.h"
#include "processing/MergeSources.h"
#include "res/BitmapIds.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/SkinSlider.h"

namespace processing {

using namespace res::ids::series;

namespace {
constexpr int kFull = 100;
// A series from the camera: a picture this often, and at most this many (the fusion reads them one by one,
// so their number costs time, not memory).
constexpr int kSeriesIntervalMs = 100;
// At the interval above, a full series lasts 30 seconds: 300 x 100 ms.
constexpr int kSeriesMostPictures = 300;
}  // namespace

CSeriesPanel::CSeriesPanel(Kind kind, Peers peers, QWidget* parent)
    : CSkinPanel(kind == Kind::kFocusStack ? res::ids::focusstack::kDialog : res::ids::stitch::kDialog,
                 parent),
      kind(kind),
      peers(peers) {
    SkinButtons({kStart, kCancel}, res::kSkinPushButton);
    if (kind == Kind::kFocusStack) {
        SkinButton(kHeightMap, res::kSkinCheckBox, 0);
        SetChecked(kHeightMap, true);
        SkinButtons({kTakeSeries}, res::kSkinPushButton);
    }
    // The bar is a progress display: a channel without thumb.
    if (auto* bar = ItemAs<ui::CSkinSlider>(kBar)) {
        bar->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
        bar->SetRange(0, kFull);
    }
}

// Called for each strip refresh, which can also arrive while a run handles events. Replaces the
// whole list, including one left by a camera series.
void CSeriesPanel::RefillSources() {
    if (running) {
        return;  // the run keeps the pictures it started with
    }
    sources = peers.strip.SelectedPictures();
    SetItemText(kStatus, res::LoadString(res::kStrSeriesSelected).arg(sources.size()));
}

// Clearing the cancel flag at both ends keeps a late click from stopping the next run.
void CSeriesPanel::SetRunning(bool on) {
    running = on;
    cancelRequested = false;
    EnableItem(kStart, !on);
    EnableItem(kCancel, on);
    if (kind == Kind::kFocusStack) {
        EnableItem(kTakeSeries, !on);
    }
}

// Does nothing during a run or while a series is being taken. Each check that fails reports and
// returns before any state of the panel has changed.
void CSeriesPanel::StartTaking() {
    if (running || !takingFolder.isEmpty()) {
        return;
    }
    if (!appcore::CameraPreviewing()) {
        ReportFailure(window(), res::kStrFocusStackFailed,
                      QCoreApplication::translate(
                          "processing",
                          "start the camera's preview first, then turn the focus while it takes the series"));
        return;
    }
    CameraCaptureConfig request = appcore::ReadMgr();
    const QString captureFolder = QString::fromStdString(request.folderPath);
    const QString folder =
        QDir(captureFolder)
            .filePath(QStringLiteral("focus_series_") +
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    // An empty capture folder must be refused before the folder is made: QDir takes an empty path
    // as the current directory, and the series would land there.
    if (captureFolder.isEmpty() || !QDir().mkpath(folder)) {
        ReportFailure(window(), res::kStrFocusStackFailed,
                      QCoreApplication::translate(
                          "processing",
                          "cannot make the folder %1 for the series: choose a capture folder that can "
                          "be written on the capture page")
                          .arg(folder));
        return;
    }
    request.saveDialogEnabled = 0;
    request.folderPath = QDir(folder).absolutePath().toStdString() + "/";
    // FinishTaking looks for focus_*.tif, so this name and the file type below have to match that
    // filter.
    request.fileName = "focus";
    request.fileType = camera::kFileTif;  // at the camera's depth: 16-bit frames stay 16-bit
    request.continuousCapture = 1;
    request.frameCount = kSeriesMostPictures;
    request.intervalMs = kSeriesIntervalMs;
    request.timestampName = 0;
    request.stackCapture = 0;
    request.captureMode = 0;
    request.captureRequest = 1;
    request.notifyWindow = this;
    const kit::PictureScale scale = picture::ScaleOf(picture::ProgramCalibration());
    request.scaleUnitsPerPixel = scale.unitsPerPixel;
    request.scaleUnit = scale.unit;
    request.scaleName = scale.name;
    if (ZORIzidedCapture(&request) != 1) {
        QDir().rmdir(folder);
        ReportFailure(window(), res::kStrFocusStackFailed, platform::ReasonText(ZORIzidedGetLastError()));
        return;
    }
    // From here on OnMessage accepts the capture messages, and the button stops the series instead
    // of starting one.
    takingFolder = folder;
    SetItemText(kTakeSeries, res::LoadString(res::kStrStopAndFuse));
    SetItemText(kStatus, res::LoadString(res::kStrSeriesTaken).arg(0));
    EnableItem(kStart, false);
}

// Collects the series from its folder and hands it to Start. The folder member is cleared first,
// so further capture messages go to the base class and the button can start a new series.
void CSeriesPanel::FinishTaking(bool failed) {
    const QString folder = takingFolder;
    takingFolder.clear();
    SetItemText(kTakeSeries, res::LoadString(res::kStrTakeSeries));
    EnableItem(kStart, true);
    // The folder decides what is fused, not the count of messages. Sorting by name sets the order
    // of the sources, and the first one names the result.
    QStringList pictures;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("focus_*.tif")}, QDir::Files, QDir::Name)) {
        pictures << QDir(folder).filePath(name);
    }
    const QString lost = platform::ReasonText(ZORIzidedGetCaptureError());
    if (pictures.size() < 2) {
        ReportFailure(
            window(), res::kStrFocusStackFailed,
            QCoreApplication::translate(
                "processing", "the camera took %1 pictures into %2; a focus series needs at least two")
                    .arg(pictures.size())
                    .arg(folder) +
                (lost.isEmpty() ? QString() : QStringLiteral("\n") + lost));
        RefillSources();
        return;
    }
    if (failed && !lost.isEmpty()) {
        // What was taken before the camera stopped is still fused; the user is told why it is short.
        ReportFailure(window(), res::kStrFocusStackFailed, lost);
    }
    sources = pictures;
    Start();
}

// Called by the combining code as the work advances. The percentage is cut down to a whole number:
// 3 of 7 gives 42. A total of 0 counts as finished, which avoids dividing by it.
bool CSeriesPanel::ShowProgress(int done, int total) {
    const int percent = total > 0 ? done * kFull / total : kFull;
    SetSliderPos(kBar, percent);
    SetItemText(kStatus, res::LoadString(res::kStrSeriesDone).arg(percent));
    Q_EMIT Progressed(done, total);
    // Lets a click on the cancel button reach OnCommand, which sets the flag read on the next
    // line.
    QCoreApplication::processEvents();
    return !cancelRequested;
}

// Needs at least one source, as the first names the output. `written` is filled before the work
// begins, so it lists planned files and counts only when the outcome is kDone.
combine::SeriesOutcome CSeriesPanel::Combine(const combine::SeriesProgress& progress, QStringList& written,
                                             QString& error) {
    const QString& first = sources.front();
    error = QCoreApplication::translate("processing", "%1: no folder or no extension to name the result by")
                .arg(first);
    if (kind == Kind::kFocusStack) {
        const picture::FocusStackFiles files = picture::FocusStackFilesBeside(first, IsChecked(kHeightMap));
        if (files.fused.isEmpty()) {
            return combine::SeriesOutcome::kFailed;
        }
        // The fused picture is last because Start adds and opens the files in this order; empty
        // paths are dropped on the next line.
        written = QStringList{files.heightColours, files.heightMap, files.fused};
        written.removeAll(QString());
        return picture::FuseFocusFiles(sources, files, progress, error);
    }
    const QString output = picture::FreeDerivedPath(first, QStringLiteral("stitched_image"));
    if (output.isEmpty()) {
        return combine::SeriesOutcome::kFailed;
    }
    written = QStringList{output};
    return picture::StitchFiles(sources, output, progress, error);
}

// The running check matters because events are handled during the work, so a second call can
// arrive inside the first.
void CSeriesPanel::Start() {
    if (running) {
        return;
    }
    const int failure = kind == Kind::kFocusStack ? res::kStrFocusStackFailed : res::kStrStitchFailed;
    if (sources.size() < 2) {
        ReportFailure(window(), failure,
                      QCoreApplication::translate("processing",
                                                  "select at least two pictures in the strip (%1 selected)")
                          .arg(sources.size()));
        return;
    }
    SetRunning(true);
    QStringList written;
    QString error;
    const combine::SeriesOutcome outcome =
        Combine([this](int done, int total) { return ShowProgress(done, total); }, written, error);
    // Ended before the switch because RefillSources does nothing while a run is on.
    SetRunning(false);
    SetSliderPos(kBar, 0);
    switch (outcome) {
        case combine::SeriesOutcome::kDone:
            RefillSources();
            for (const QString& path : written) {
                peers.strip.AddPictureAndOpen(path);
            }
            break;
        case combine::SeriesOutcome::kCancelled:
            // Without a refill the sources stay as they were, so a cancelled camera series can be
            // fused again with Start until the strip refreshes.
            SetItemText(kStatus, res::LoadString(res::kStrSeriesCancelled));
            break;
        case combine::SeriesOutcome::kFailed:
            RefillSources();
            ReportFailure(window(), failure, error);
            break;
    }
}

// Capture messages count only while a series is being taken; at other times the base class gets
// them.
platform::LResult CSeriesPanel::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgStripRefreshed) {
        RefillSources();
        return 0;
    }
    if (msg == camera::kMsgCaptureFrame && !takingFolder.isEmpty()) {
        // The picture index starts at 0: index 4 shows as 5 pictures taken.
        SetItemText(kStatus, res::LoadString(res::kStrSeriesTaken).arg(int(wParam) + 1));
        return 0;
    }
    // The last picture (0) or the end of a failed capture (-1).
    if (msg == camera::kMsgCaptureSaved && !takingFolder.isEmpty() && (lParam == 0 || lParam == -1)) {
        FinishTaking(lParam == -1);
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CSeriesPanel::OnCommand(int controlId, int notifyCode) {
    if (notifyCode == platform::kClicked && controlId == kStart) {
        Start();
        return;
    }
    if (notifyCode == platform::kClicked && controlId == kCancel) {
        cancelRequested = true;
        return;
    }
    if (notifyCode == platform::kClicked && controlId == kTakeSeries) {
        if (takingFolder.isEmpty()) {
            StartTaking();
        } else {
            ZORIzidedReleaseCapture();  // the library reports the last picture, which fuses the series
        }
        return;
    }
    CSkinPanel::OnCommand(controlId, notifyCode);
}

}  // namespace processing
