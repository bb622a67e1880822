#include "app/Screenshot.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <cstdio>

#include "app/FirstFrameWatch.h"
#include "app/MainFrame.h"
#include "appcore/CameraPanelRules.h"
#include "live/LivePreviewDlg.h"

namespace app {

namespace {

constexpr int kPollMs = 20;
// A few frames after the first one the exposure has settled and the frame rate is known.
constexpr int kSettleFrames = 5;

}  // namespace

ScreenshotTaker::ScreenshotTaker(CMainFrame& frame, QString path) : frame(frame), path(std::move(path)) {
    poll.setInterval(kPollMs);
    connect(&poll, &QTimer::timeout, this, &ScreenshotTaker::Check);
}

ScreenshotTaker::~ScreenshotTaker() = default;

void ScreenshotTaker::Arm() {
    firstFrame = std::make_unique<FirstFrameWatch>(frame.LivePreview()->ImageControl(), [] {});
    waited.start();
    poll.start();
}

void ScreenshotTaker::Check() {
    // The live image only paints while its page is the one shown.
    const bool liveShown = frame.LivePreview()->ImageControl()->isVisible();
    if (appcore::IsPreviewing(appcore::ReadMgr()) && liveShown &&
        firstFrame->FramesPainted() < kSettleFrames) {
        if (waited.elapsed() < kFrameTimeoutMs) {
            return;
        }
        std::fprintf(stderr, "halvicap: the live image did not settle within %d s, no screenshot taken\n",
                     kFrameTimeoutMs / 1000);
        poll.stop();
        QCoreApplication::exit(3);
        return;
    }
    Finish();
}

void ScreenshotTaker::Finish() {
    poll.stop();
    QString error;
    if (!Write(&error)) {
        std::fprintf(stderr, "halvicap: %s\n", qPrintable(error));
        QCoreApplication::exit(1);
        return;
    }
    // Release the camera as a close would, so the program ends as it does for a user.
    frame.close();
    QCoreApplication::exit(0);
}

bool ScreenshotTaker::Write(QString* error) const {
    const QPixmap shot = frame.grab();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !shot.save(&file, "PNG") || !file.commit()) {
        *error = QStringLiteral("cannot write the screenshot %1: %2")
                     .arg(QFileInfo(path).absoluteFilePath(), file.errorString());
        return false;
    }
    return true;
}

}  // namespace app
