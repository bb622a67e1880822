/*
 * Turns a typed name into a new path in steps: EditedBaseName drops a short typed extension,
 * RenameRefusal judges the rest, and RenamedPath puts it between the old folder and the old
 * extension.
 */
#include "thumbstrip/PictureRename.h"

#include <QCoreApplication>

namespace thumbstrip {

std::pair<QString, QString> SplitFileName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {name, QString()};
    }
    return {name.left(dot), name.mid(dot)};
}

QString EditedBaseName(const QString& typed) {
    const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
    // Counts the characters after the dot: "photo.jpg" has 3 and becomes "photo", "photo.jpeg" has
    // 4 and stays whole.
    if (dot >= 0 && typed.size() - dot - 1 < 4) {
        return typed.left(dot);
    }
    return typed;
}

QString RenameRefusal(const QString& base) {
    // Blanks alone count as empty, but a name that passes is not trimmed.
    if (base.trimmed().isEmpty()) {
        return QCoreApplication::translate("library", "The new file name is empty.");
    }
    if (base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\'))) {
        return QStringLiteral(
            "A file name cannot contain \"/\" or \"\\\": the picture would move to another "
            "folder.");
    }
    if (base == QLatin1String(".") || base == QLatin1String("..")) {
        return QStringLiteral("\"%1\" is not a file name.").arg(base);
    }
    if (base.contains(QLatin1Char('\0')) || base.contains(QLatin1Char('\n')) ||
        base.contains(QLatin1Char('\r'))) {
        return QCoreApplication::translate("library", "A file name cannot contain line breaks.");
    }
    return {};
}

QString RenamedPath(const QString& oldPath, const QString& base) {
    // Without a slash the index is -1, so the folder part is empty and the whole path is the name.
    const qsizetype slash = oldPath.lastIndexOf(QLatin1Char('/'));
    const QString name = oldPath.mid(slash + 1);
    return oldPath.left(slash + 1) + base + SplitFileName(name).second;
}

}  // namespace thumbstrip
