// halvicap-skingen FOLDER: writes the skin files into FOLDER (the program folder's "skin" folder).
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>

#include "res/Skin.h"

int main(int argc, char** argv) {
    // Drawing needs fonts but no display: the build machine may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: halvicap-skingen FOLDER\n");
        return 2;
    }
    QString error;
    if (!res::WriteSkinFiles(args.at(1), &error)) {
        std::fprintf(stderr, "halvicap-skingen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
