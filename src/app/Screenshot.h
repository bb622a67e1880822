// Renders the main window to a PNG once it has settled (a few live frames shown when the camera
// previews) and ends the program: exit status 0 when written, non-zero with a message on stderr when not.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace app {

class CMainFrame;
class FirstFrameWatch;

class ScreenshotTaker : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameTimeoutMs = 30000;

    ScreenshotTaker(CMainFrame& frame, QString path);
    ~ScreenshotTaker() override;

    // Starts waiting; call once start-up has run (and the camera draws).
    void Arm();
    // Writes the window now; false with the reason in *error.
    bool Write(QString* error) const;

private:
    void Check();
    void Finish();

    CMainFrame& frame;
    QString path;
    std::unique_ptr<FirstFrameWatch> firstFrame;
    QTimer poll;
    QElapsedTimer waited;
};

}  // namespace app
