// The most recently used files, newest first, kept in the settings.
#pragma once

#include <QStringList>

class QSettings;

namespace platform {

class RecentFileList {
public:
    static constexpr int kDefaultSize = 4;

    // Reads the list from the settings group "Recent File List" (keys File1, File2, ...).
    explicit RecentFileList(QSettings& settings, int size = kDefaultSize);

    // Puts the path first; an entry with exactly the same path moves instead of repeating.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return files; }
    int Size() const { return size; }

private:
    void Save();

    QSettings& settings;
    int size;
    QStringList files;
};

}  // namespace platform
