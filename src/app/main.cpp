// Halvicap's entry: the application object runs the start-up, the message loop and the shutdown.
#include <QApplication>

#include "app/QVCaptureApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CQVCaptureApp app;
    return app.Run(application.arguments().mid(1));
}
