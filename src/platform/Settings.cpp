/*
 * Keeps a per-user INI store together with the recent file list that uses it. SetValue syncs at
 * once and does not wait for the event loop.
 */
#include "platform/Settings.h"

namespace platform {

Settings::Settings(const QString& organization, const QString& application, int recentFiles)
    : store(
          std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application)),
      recent(*store, recentFiles) {}

QVariant Settings::Value(const QString& key, const QVariant& defaultValue) const {
    return store->value(key, defaultValue);
}

void Settings::SetValue(const QString& key, const QVariant& value) {
    store->setValue(key, value);
    store->sync();
}

}  // namespace platform
