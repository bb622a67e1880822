#include "processing/SeriesPanel.h"

#include <QCoreApplication>

#include "appcore/AppMessages.h"
#include "library/ThumbStripDlg.h"
#include "picture/ChannelMerge.h"
#include "picture/CombinePictures.h"
#include "processing/MergeSources.h"
#include "res/BitmapIds.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/SkinSlider.h"

namespace processing {

using namespace res::ids::series;

namespace {
constexpr int kFull = 100;
}

CSeriesPanel::CSeriesPanel(Kind kind, Peers peers, QWidget* parent)
    : CSkinPanel(kind == Kind::kFocusStack ? res::ids::focusstack::kDialog : res::ids::stitch::kDialog,
                 parent),
      kind(kind),
      peers(peers) {
    SkinButtons({kStart, kCancel}, res::kSkinPushButton);
    if (kind == Kind::kFocusStack) {
        SkinButton(kHeightMap, res::kSkinCheckBox, 0);
        SetChecked(kHeightMap, true);
    }
    // The bar is a progress display: a channel without thumb.
    if (auto* bar = ItemAs<ui::CSkinSlider>(kBar)) {
        bar->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
        bar->SetRange(0, kFull);
    }
}

void CSeriesPanel::RefillSources() {
    if (running) {
        return;  // the run keeps the pictures it started with
    }
    sources = SelectedPictures(peers.strip);
    SetItemText(kStatus, res::LoadString(res::kStrSeriesSelected).arg(sources.size()));
}

void CSeriesPanel::SetRunning(bool on) {
    running = on;
    cancelRequested = false;
    EnableItem(kStart, !on);
    EnableItem(kCancel, on);
}

bool CSeriesPanel::ShowProgress(int done, int total) {
    const int percent = total > 0 ? done * kFull / total : kFull;
    SetSliderPos(kBar, percent);
    SetItemText(kStatus, res::LoadString(res::kStrSeriesDone).arg(percent));
    Q_EMIT Progressed(done, total);
    QCoreApplication::processEvents();
    return !cancelRequested;
}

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
            SetItemText(kStatus, res::LoadString(res::kStrSeriesCancelled));
            break;
        case combine::SeriesOutcome::kFailed:
            RefillSources();
            ReportFailure(window(), failure, error);
            break;
    }
}

platform::LResult CSeriesPanel::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgStripRefreshed) {
        RefillSources();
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
    CSkinPanel::OnCommand(controlId, notifyCode);
}

}  // namespace processing
