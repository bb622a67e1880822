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

    // Checks the output folder (--out), starts the camera (--camera) and fills `request` from the
    // program's capture configuration, saving into that folder under the base name (--name) with no time
    // stamps. The exit code of a failure after a one-line reason; nothing when the camera runs.
    std::optional<int> Start(const QCommandLineParser& parser, const QString& command,
                             CameraCaptureConfig* request);
    // Runs `request` to its end (notify window set here); 0 when every file was written, else the
    // exit code after a one-line reason.
    int Run(CameraCaptureConfig request, int expected, const QString& unit);

private:
    // Picks the backend and starts the camera; the exit code of the failure, nothing when it runs.
    std::optional<int> Open(const QString& backend);

    std::unique_ptr<CaptureWindow> window;
    CameraMgrParameter saved;
    bool opened = false;
};

// The camera backend option every camera command takes (--camera).
void AddCameraOption(QCommandLineParser& parser);
// A camera command's description for --help: `summary`, then the cameras --camera takes.
QString CameraCommandDescription(const QString& summary);

}  // namespace cli
