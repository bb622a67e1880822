// Halvicap's entry: the application object runs the start-up, the message loop and the shutdown.
#include <QApplication>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/QVCaptureApp.h"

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
    CQVCaptureApp app;
    return app.Run(application.arguments().mid(1));
}
