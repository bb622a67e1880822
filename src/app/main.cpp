// Halvicap's entry: the application object runs the start-up, the message loop and the shutdown.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/QVCaptureApp.h"
#include "platform/Environment.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Answered before the display is opened: they work without one.
    if (const QString answer = app::ImmediateAnswer(arguments); !answer.isEmpty()) {
        std::fputs(qPrintable(answer), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    // The desktop matches the window to the desktop entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HALVICAP_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(HALVICAP_APP_ID)));
    // Notes an earlier version kept beside the program move to the user's data folder.
    CQVCaptureApp app(platform::ProgramFolder());
    return app.Run(application.arguments().mid(1));
}
