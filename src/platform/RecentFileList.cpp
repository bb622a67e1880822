/*
 * Keeps a list of file paths, newest first, without duplicates and no longer than size, and
 * mirrors it in one settings group. The constructor loads it; later changes are made in memory and
 * then written back as a whole by Save.
 */
#include "platform/RecentFileList.h"

#include <QSettings>

namespace platform {
namespace {

const char* const kGroup = "Recent File List";

QString KeyOf(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

RecentFileList::RecentFileList(QSettings& settings, int size) : settings(settings), size(size) {
    settings.beginGroup(kGroup);
    for (int i = 0; i < size; ++i) {
        const QString path = settings.value(KeyOf(i)).toString();
        // Gaps close on loading: with File2 missing, File1 and File3 become entries 0 and 1.
        if (!path.isEmpty() && !files.contains(path)) {
            files << path;
        }
    }
    settings.endGroup();
}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > size) {
        files.removeLast();
    }
    Save();
}

void RecentFileList::Remove(const QString& path) {
    if (files.removeAll(path) > 0) {
        Save();
    }
}

void RecentFileList::Save() {
    settings.beginGroup(kGroup);
    for (int i = 0; i < size; ++i) {
        if (i < files.size()) {
            settings.setValue(KeyOf(i), files[i]);
        } else {
            // Clears unused slots, or a removed path would return at the next start.
            settings.remove(KeyOf(i));
        }
    }
    settings.endGroup();
    settings.sync();
}

}  // namespace platform
