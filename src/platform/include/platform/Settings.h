// The program's per-user settings (what the Windows program kept under its registry key).
#pragma once

#include <QSettings>
#include <memory>

#include "platform/RecentFileList.h"

namespace platform {

class Settings {
public:
    // The organisation names the settings folder, the application the file in it.
    Settings(const QString& organization, const QString& application,
             int recentFiles = RecentFileList::kDefaultSize);

    QVariant Value(const QString& key, const QVariant& defaultValue = {}) const;
    void SetValue(const QString& key, const QVariant& value);
    RecentFileList& RecentFiles() { return recent; }
    QString FileName() const { return store->fileName(); }
    // False when the settings could not be read or written.
    bool IsHealthy() const { return store->status() == QSettings::NoError; }

private:
    std::unique_ptr<QSettings> store;
    RecentFileList recent;
};

}  // namespace platform
