#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

QString LockFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The name is a plain word; anything that could leave the folder is replaced.
QString LockFileName(QString name) {
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    if (name.isEmpty() || name.startsWith(u'.')) {
        name.prepend(u'_');
    }
    return name + QStringLiteral(".lock");
}

}  // namespace

SingleInstance::SingleInstance(const QString& name)
    : path(LockFolder() + u'/' + LockFileName(name)), lock(path) {
    // The lock is held for the program's whole life: only a dead owner makes it stale, never its age.
    lock.setStaleLockTime(0);
}

bool SingleInstance::TryLock() {
    return lock.isLocked() || lock.tryLock(0);
}

QString SingleInstance::ErrorText() const {
    switch (lock.error()) {
        case QLockFile::NoError:
            return {};
        case QLockFile::LockFailedError:
            return QCoreApplication::translate("platform", "Another copy is running.");
        case QLockFile::PermissionError:
            return QCoreApplication::translate("platform", "No permission to create \"%1\".").arg(path);
        case QLockFile::UnknownError:
            break;
    }
    return QCoreApplication::translate("platform", "Cannot create \"%1\".").arg(path);
}

}  // namespace platform
