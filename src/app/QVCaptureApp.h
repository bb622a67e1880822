// The application object: one running copy per user (a later start hands its pictures over), the notes an
// earlier version left beside the program, the settings, the main frame and the end of start-up, and the
// command-line options for unattended runs.
#pragma once

#include <QStringList>
#include <memory>

#include "app/CommandLine.h"

namespace platform {
class InstanceChannel;
class Settings;
class SingleInstance;
}  // namespace platform

namespace app {
class CMainFrame;
class FirstFrameWatch;
class ScreenshotTaker;
}  // namespace app

class CQVCaptureApp {
public:
    // The name of the per-user lock that keeps a second copy from starting.
    static constexpr const char* kInstanceName = "Halvicap";
    static constexpr int kRecentFiles = 4;

    // `oldProgramFolder` (with its trailing '/'): where an earlier version kept its notes, carried over at
    // start; empty for none.
    explicit CQVCaptureApp(QString oldProgramFolder = {});
    ~CQVCaptureApp();

    // Parses the arguments, starts up, runs the message loop and shuts down; the process's exit status.
    int Run(const QStringList& arguments);

    // Start-up; false when the program must end (a copy already runs, the window cannot be made).
    bool InitInstance(const app::CommandLine& commandLine);
    // True when start-up ended because the running copy took this start's pictures.
    bool HandedOver() const { return handedOver; }
    app::CMainFrame* MainFrame() const { return frame.get(); }
    platform::Settings* Settings() const { return settings.get(); }

private:
    // Prints a line on stderr when the first live frame is painted, then ends (start-up measurements).
    void ReportFirstFrame();
    // The running copy's end of a later start: open the first picture it may, or just come forward.
    void TakeHandOver(const QStringList& lines);

    QString oldProgramFolder;
    bool handedOver = false;
    std::unique_ptr<platform::SingleInstance> instance;
    std::unique_ptr<platform::InstanceChannel> channel;
    std::unique_ptr<platform::Settings> settings;
    std::unique_ptr<app::CMainFrame> frame;
    std::unique_ptr<app::ScreenshotTaker> screenshot;
    std::unique_ptr<app::FirstFrameWatch> firstFrame;
};
