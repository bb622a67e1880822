#include "platform/FolderMove.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace platform {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("platform", text);
}

// The file's digest, or an empty one when it cannot be read.
QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        return {};
    }
    return hash.result();
}

// Empty when `source` is now at `target` (copied and checked, or there already); the reason otherwise.
QString CopyChecked(const QString& source, const QString& target) {
    const QByteArray original = Digest(source);
    if (original.isEmpty()) {
        return Tr("it cannot be read");
    }
    if (QFileInfo::exists(target)) {
        return Digest(target) == original ? QString()
                                          : Tr("a different file of this name is in the new folder");
    }
    if (!QDir().mkpath(QFileInfo(target).path())) {
        return Tr("the folder %1 cannot be made").arg(QFileInfo(target).path());
    }
    QFile in(source);
    QSaveFile out(target);  // written under a temporary name, renamed into place on commit
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
        out.write(in.readAll()) != in.size() || !out.commit()) {
        return Tr("it cannot be written to %1: %2").arg(target, out.errorString());
    }
    return Digest(target) == original ? QString() : Tr("the copy differs from the original");
}

}  // namespace

QString MoveFileChecked(const QString& from, const QString& to) {
    const QString reason = CopyChecked(from, to);
    if (!reason.isEmpty()) {
        return reason;
    }
    return QFile::remove(from) ? QString() : Tr("it was copied but cannot be removed from the old folder");
}

FolderMoveResult MoveFolderContents(const QString& from, const QString& to) {
    FolderMoveResult result;
    const QDir source(from);
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = source.relativeFilePath(path);
        const QString reason = MoveFileChecked(path, QDir(to).filePath(relative));
        if (reason.isEmpty()) {
            ++result.moved;
        } else {
            result.kept << relative + QStringLiteral(": ") + reason;
        }
    }
    // Deepest folders first, so that each is empty when its turn comes; rmdir leaves a folder with files.
    QStringList folders;
    QDirIterator subfolders(from, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext()) {
        folders.prepend(subfolders.next());
    }
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    for (const QString& folder : folders) {
        QDir().rmdir(folder);
    }
    result.oldFolderGone = QDir().rmdir(from) || !QFileInfo::exists(from);
    return result;
}

}  // namespace platform
