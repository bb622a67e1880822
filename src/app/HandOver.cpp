/*
 * Makes the lines one copy of the program sends to another, and picks from such lines the first
 * that passes every check. The sending side checks nothing, so the receiving side tests each line
 * itself.
 */
#include "app/HandOver.h"

#include <QDir>
#include <QFileInfo>

#include "kit/FormatCodes.h"

namespace app {

QStringList HandOverLines(const CommandLine& commandLine) {
    QStringList lines;
    if (!commandLine.picturePath.isEmpty()) {
        // A relative path resolves against this process's working directory, which the running
        // copy need not share.
        lines << QFileInfo(commandLine.picturePath).absoluteFilePath();
    }
    for (const QString& picture : commandLine.otherPictures) {
        lines << QFileInfo(picture).absoluteFilePath();
    }
    return lines;
}

namespace {

// Empty when the line may be opened as a picture; the reason otherwise.
QString RefusalOf(const QString& line) {
    if (line.isEmpty() || !QDir::isAbsolutePath(line) || line.contains(QChar(0))) {
        return QStringLiteral("not an absolute path");
    }
    const QFileInfo file(line);
    if (!file.exists()) {
        return QStringLiteral("no such file");
    }
    if (!file.isFile()) {
        return QStringLiteral("not a regular file");
    }
    if (!file.isReadable()) {
        return QStringLiteral("not readable");
    }
    if (kit::FormatFromPath(line.toStdString()) == kit::kFormatUnknown) {
        return QStringLiteral("not a picture file");
    }
    return {};
}

}  // namespace

// Stops at the first good line: if the first of three is refused and the second passes, *refused
// gains one entry and the third is not examined.
QString AcceptedPicture(const QStringList& lines, QStringList* refused) {
    for (const QString& line : lines) {
        const QString refusal = RefusalOf(line);
        if (refusal.isEmpty()) {
            return line;
        }
        refused->append(QStringLiteral("%1: %2").arg(line, refusal));
    }
    return {};
}

}  // namespace app
