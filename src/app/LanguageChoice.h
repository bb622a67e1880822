// The interface language offered in the help menu: the one not shown now, kept in the program's settings and
// taken at the next start (windows are built from their templates once, in one language).
#pragma once

#include <QString>
#include <memory>

#include "platform/Language.h"
#include "platform/Settings.h"

namespace app {

// The program's settings file, ~/.config/halvicap/halvicap.ini.
std::unique_ptr<platform::Settings> OpenProgramSettings(
    int recentFiles = platform::RecentFileList::kDefaultSize);

// The language the help menu offers, and its entry there.
platform::Language OfferedLanguage();
QString LanguageMenuText();

// Keeps `language` for the next start. False when the settings cannot be written.
bool KeepLanguage(platform::Language language);

}  // namespace app
