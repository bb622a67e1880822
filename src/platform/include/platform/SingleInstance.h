// One running copy per user: a lock file in the user's runtime folder, released when the process ends.
#pragma once

#include <QLockFile>
#include <QString>

namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString& name);

    // True when this is the only copy. A lock left behind by a process that is gone is taken over.
    bool TryLock();
    QString LockPath() const { return path; }
    // Why TryLock failed when no other copy holds the lock (folder missing, no permission).
    QString ErrorText() const;

private:
    QString path;
    QLockFile lock;
};

}  // namespace platform
