/*
 * Locates the program's and the user's folders, moves files to the desktop's trash and opens paths
 * with the desktop's handler. MoveToTrash prepares the home trash, lets Qt do the move, then
 * checks where the file landed and tries to rename it back if that is no trash folder. The folder
 * strings returned end in a slash, so a file name can be appended directly.
 */
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

// Qt resolves the home trash below the data folder; when that folder is missing, or its "Trash" is not a
// folder, it has been seen to "trash" into the working directory instead.
bool EnsureHomeTrash(const QString& path, QString* error) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // mkpath also succeeds when the folder is already there.
    if (data.isEmpty() || !QDir().mkpath(data)) {
        if (error != nullptr) {
            *error =
                QCoreApplication::translate("platform", "Cannot create the data folder \"%1\".").arg(data);
        }
        return false;
    }
    const QFileInfo trash(data + QStringLiteral("/Trash"));
    if (trash.exists() && !trash.isDir()) {
        if (error != nullptr) {
            *error = QCoreApplication::translate(
                         "platform", "\"%1\" cannot be moved to the trash: \"%2\" is not a folder.")
                         .arg(path, trash.absoluteFilePath());
        }
        return false;
    }
    return true;
}

// A freedesktop trash keeps its items in ".../Trash/files/" (home) or ".../.Trash-<uid>/files/" or
// ".../.Trash/<uid>/files/" (other volumes).
bool IsInTrash(const QString& trashedPath) {
    const QFileInfo info(trashedPath);
    if (!info.isAbsolute() || !info.exists()) {
        return false;
    }
    const QDir files = info.absoluteDir();
    if (files.dirName() != QLatin1String("files")) {
        return false;
    }
    // For "/d/.Trash/1000/files/a" this is "1000" and `above` is ".Trash"; for ".../Trash/files/a"
    // this is already "Trash".
    const QString trash = QFileInfo(files.absolutePath()).dir().dirName();
    const QString above = QFileInfo(QFileInfo(files.absolutePath()).dir().absolutePath()).dir().dirName();
    return trash == QLatin1String("Trash") || trash.startsWith(QLatin1String(".Trash-")) ||
           above == QLatin1String(".Trash");
}

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

QString ProgramFilesFolder(const QString& name, ProgramFiles kind) {
    const QString program = ProgramFolder();
    // A file or folder of this name beside the program wins over the installed location.
    if (QFileInfo::exists(program + name)) {
        return program;
    }
    const char* installed =
        kind == ProgramFiles::Data ? HALVICAP_INSTALLED_DATA_DIR : HALVICAP_INSTALLED_DOC_DIR;
    // The installed path is taken relative to the program folder, and cleanPath folds any "..":
    // "/usr/bin/" with "../share/x" gives "/usr/share/x/". Nothing checks that the result exists.
    return QDir::cleanPath(program + QLatin1String(installed)) + u'/';
}

// Only names the folder; code that writes there has to create it first.
QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/halvicap/");
}

bool MoveToTrash(const QString& path, QString* error) {
    const QFileInfo source(path);
    if (!source.exists() && !source.isSymLink()) {
        SetError(error, QCoreApplication::translate("platform", "\"%1\" does not exist.").arg(path));
        return false;
    }
    if (!EnsureHomeTrash(path, error)) {
        return false;
    }
    QString trashedPath;
    if (!QFile::moveToTrash(source.absoluteFilePath(), &trashedPath)) {
        SetError(error,
                 QCoreApplication::translate("platform", "\"%1\" cannot be moved to the trash.").arg(path));
        return false;
    }
    if (IsInTrash(trashedPath)) {
        return true;
    }
    // Landed somewhere that is no trash: put it back rather than lose track of it.
    const bool restored = QDir().rename(trashedPath, source.absoluteFilePath());
    // The result is false even after a successful restore; the text tells the user whether the
    // file is back in its old place or where it went.
    SetError(error,
             restored
                 ? QCoreApplication::translate("platform", "No trash is available for \"%1\".").arg(path)
                 : QCoreApplication::translate("platform", "\"%1\" was moved to \"%2\" instead of the trash.")
                       .arg(path, trashedPath));
    return false;
}

bool ShellOpen(const QString& path) {
    // fromLocalFile needs the absolute path, as a relative one would give a URL without a base.
    return QFileInfo::exists(path) &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

}  // namespace platform
