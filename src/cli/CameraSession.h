// What `capture` and `record` share: the camera opened as the program opens it, a capture request run to
// its end with progress on stderr and each saved file on stdout, and the camera released again.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "camera/CameraRecords.h"

class QCommandLineParser;

namespace cli {

class CaptureWindow;

class CameraSession {
public:
    CameraSession();
    ~CameraSession();  // releases the camera and puts the program's capture configuration back

    // Picks the backend and starts the camera; the exit code of the failure, nothing when it runs.
    std::optional<int> Open(const QString& backend);
    // The library's configuration as the program left it, for a request to start from.
    const CameraMgrParameter& Saved() const { return saved; }
    // Runs `request` to its end (notify window set here); 0 when every file was written, else the
    // exit code after a one-line reason.
    int Run(CameraCaptureConfig request, int expected, const QString& unit);

private:
    std::unique_ptr<CaptureWindow> window;
    CameraMgrParameter saved;
    bool opened = false;
};

// The camera backend option every camera command takes (--camera).
void AddCameraOption(QCommandLineParser& parser);
// A camera command's description for --help: `summary`, then the cameras --camera takes.
QString CameraCommandDescription(const QString& summary);
QString CameraOption(const QCommandLineParser& parser);
// The output folder (--out): it must exist; empty after a one-line reason otherwise.
std::optional<QString> OutputFolder(const QCommandLineParser& parser, const QString& command, int* exitCode);

}  // namespace cli
