/*
 * Runs a capture request from the command line, with a window that is never shown standing in for
 * the program's own. Start checks the folder, opens the camera and fills a request from the stored
 * configuration; Run submits it and spins an event loop until the window receives the message that
 * ends the capture. The destructor releases the camera and restores that configuration, so the
 * session has to live until Run has returned.
 */
#include "cli/CameraSession.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <cstdint>
#include <cstdio>

#include "camera/CameraBackends.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "cli/Cli.h"
#include "platform/Window.h"

namespace cli {

namespace {

constexpr int kReleaseRetryMs = 50;
// Scripts run on the simulated cameras unless they choose real ones.
constexpr char kDefaultCamera[] = "sim";

QString LastError() {
    return QString::fromStdString(ZORIzidedGetLastError());
}

// The output folder (--out): it must exist; empty after a one-line reason otherwise.
std::optional<QString> OutputFolder(const QCommandLineParser& parser, const QString& command, int* exitCode) {
    const QString folder = parser.value(QStringLiteral("out"));
    if (folder.isEmpty()) {
        *exitCode = UsageError(command, QStringLiteral("--out FOLDER is required"));
        return std::nullopt;
    }
    const QFileInfo info(folder);
    // isDir() is false both for a missing path and for a plain file; exists() picks the message
    // that fits.
    if (!info.isDir()) {
        *exitCode = Fail(info.exists() ? QStringLiteral("%1 is not a folder").arg(folder)
                                       : QStringLiteral("the folder %1 does not exist").arg(folder));
        return std::nullopt;
    }
    return info.absoluteFilePath();
}

}  // namespace

// The image window the library draws into (never shown) and the window its capture reports arrive at.
class CaptureWindow : public platform::Window {
public:
    int expected = 0;
    QString unit;
    bool ended = false;
    QEventLoop loop;  // runs until the capture has ended

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override {
        if (msg == camera::kMsgCaptureFrame) {
            // wParam counts from 0, so the first of 5 pictures reads "1 / 5".
            Progress(QStringLiteral("%1 %2 / %3").arg(unit).arg(wParam + 1).arg(expected));
            return 0;
        }
        if (msg != camera::kMsgCaptureSaved) {
            return platform::Window::OnMessage(msg, wParam, lParam);
        }
        std::string name;
        // A failure report (-1) names no picture, so no file name is asked for. Any other value
        // prints the path, and values other than 0 and 1 leave the capture running.
        if (lParam != -1 && ZORIzidedGetSaveImageFileName(&name, int(wParam)) == 1) {
            std::printf("%s\n", name.c_str());
            // Output to a pipe is buffered in blocks; flushing lets a script read each path as
            // soon as its file is saved.
            std::fflush(stdout);
        }
        // 0 the last picture, 1 the video, -1 a failure: the capture has ended.
        if (lParam == 0 || lParam == 1 || lParam == -1) {
            ended = true;
            loop.quit();
        }
        return 0;
    }
};

CameraSession::CameraSession() : window(std::make_unique<CaptureWindow>()) {
    window->resize(64, 48);
}

CameraSession::~CameraSession() {
    // Set only once ZORIzidedInit has succeeded. Before that there is nothing to release, and the
    // saved record may not have been filled.
    if (!opened) {
        return;
    }
    // A capture still finishing its files makes the library refuse; it is asked again shortly.
    while (ZORIzidedUnInit() == 0) {
        // An event loop rather than a sleep: messages posted to this thread are still delivered
        // between two tries. The window is a member and is destroyed only after this body, so it
        // can still receive them.
        QEventLoop wait;
        QTimer::singleShot(kReleaseRetryMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    ZORIzidedSetCameraCaptureConfig(&saved);
}

std::optional<int> CameraSession::Open(const QString& backend) {
    if (!camera::IsBackendName(backend.toStdString())) {
        return Fail(QStringLiteral("unknown camera '%1' (%2)")
                        .arg(backend, QString::fromStdString(camera::BackendNameList())));
    }
    // The backend has to be chosen before the first camera operation, which is the record read
    // below.
    if (ZORIzidedSelectBackend(backend.toUtf8().constData()) != 1) {
        return Fail(QStringLiteral("the camera backend %1 cannot be used: %2").arg(backend, LastError()));
    }
    // Read before the camera starts and before a request is submitted, so it holds the program's
    // own configuration for Start to copy and the destructor to put back. A cameraType of -1 means
    // no camera is selected.
    if (ZORIzidedGetMgrParameter(&saved) != 1 || saved.cameraType == -1) {
        const QString reason = LastError();
        return Fail(QStringLiteral("no camera found (backend %1)%2")
                        .arg(backend, reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    }
    if (ZORIzidedInit(0, window.get(), window.get(), 0) != 1) {
        return Fail(QStringLiteral("the camera did not start: %1").arg(LastError()));
    }
    // Set right after the start succeeds, so that the destructor releases the camera however the
    // command ends.
    opened = true;
    ZORIzidedParameterInit();
    return std::nullopt;
}

std::optional<int> CameraSession::Start(const QCommandLineParser& parser, const QString& command,
                                        CameraCaptureConfig* request) {
    int exitCode = 0;
    // Checked before the camera is opened, so a wrong folder fails without touching it.
    const auto folder = OutputFolder(parser, command, &exitCode);
    if (!folder) {
        return exitCode;
    }
    if (const auto failed = Open(parser.value(QStringLiteral("camera")))) {
        return failed;
    }
    *request = saved;
    request->folderPath = folder->toStdString();
    request->fileName = parser.value(QStringLiteral("name")).toStdString();
    request->timestampName = 0;
    return std::nullopt;
}

int CameraSession::Run(CameraCaptureConfig request, int expected, const QString& unit) {
    // The request is this call's own copy, so these settings do not reach the caller's. The save
    // dialog is off because the name and folder are already given.
    request.captureRequest = 1;
    request.saveDialogEnabled = 0;
    request.notifyWindow = window.get();
    window->expected = expected;
    window->unit = unit;
    if (ZORIzidedCapture(&request) != 1) {
        return Fail(QStringLiteral("cannot capture: %1").arg(LastError()));
    }
    // A quit() on a loop that is not running is lost. If the end has already been reported,
    // entering the loop would wait forever.
    if (!window->ended) {
        window->loop.exec();
    }
    ZORIzidedReleaseCapture();
    // The error text and the counts below are valid only after the capture's last message, hence
    // after the loop.
    if (const std::string reason = ZORIzidedGetCaptureError(); !reason.empty()) {
        return Fail(QStringLiteral("the capture failed: %1").arg(QString::fromStdString(reason)));
    }
    // Worth knowing for a time series: the pictures are whole, but some moments are missing.
    if (std::uint64_t lost = 0; ZORIzidedGetCaptureFramesLost(&lost) == 1 && lost > 0) {
        Progress(QStringLiteral("the camera lost %1 frame(s) during the capture").arg(lost));
    }
    // The call returns 0 for a camera without stream packets (USB), so this line appears for
    // network cameras only. Passing true limits the counts to this capture.
    if (std::uint64_t resent = 0, missing = 0; ZORIzidedGetPacketCounts(true, &resent, &missing) == 1) {
        Progress(QStringLiteral("network packets: %1 resent, %2 missing").arg(resent).arg(missing));
    }
    return 0;
}

void AddCameraOption(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("camera"),
                      QStringLiteral("Cameras to use (listed below; %1 when not given).")
                          .arg(QLatin1String(kDefaultCamera)),
                      QStringLiteral("WHICH"), QString::fromLatin1(kDefaultCamera)});
}

QString CameraCommandDescription(const QString& summary) {
    return summary + QStringLiteral("\n\nCameras (--camera=WHICH):\n") +
           QString::fromStdString(camera::BackendHelp("  "));
}

}  // namespace cli
