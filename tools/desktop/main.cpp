// halvicap-desktopgen TEMPLATE OUTPUT: writes the desktop entry, with @MIME_TYPES@ replaced by the MIME
// types of every picture format the program opens, as the imaging kit's format table lists them.
#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QStringList>
#include <cstdio>

#include "kit/FormatCodes.h"

namespace {

// "image/bmp;image/jpeg;...;" in table order, each type once.
QString OpenedMimeTypes() {
    const QMimeDatabase database;
    QStringList types;
    for (const kit::ImageFileType* row : kit::DialogRows(true)) {
        if (row->code <= 0) {
            continue;
        }
        for (const QString& pattern : QString::fromLatin1(row->patterns).split(u';', Qt::SkipEmptyParts)) {
            const QMimeType type =
                database.mimeTypeForFile(pattern.mid(1).prepend(u'x'), QMimeDatabase::MatchExtension);
            if (!type.isDefault() && !types.contains(type.name())) {
                types << type.name();
            }
        }
    }
    return types.join(u';') + u';';
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: halvicap-desktopgen TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "halvicap-desktopgen: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString entry =
        QString::fromUtf8(in.readAll()).replace(QLatin1String("@MIME_TYPES@"), OpenedMimeTypes());
    QFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(entry.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "halvicap-desktopgen: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
