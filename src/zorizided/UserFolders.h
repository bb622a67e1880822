// Where the camera library keeps its settings and its cache, and where captures go unless the user chooses a
// folder.
#pragma once

#include <string>

namespace zorizided {

// $XDG_CONFIG_HOME (or ~/.config) + "/halvicap/zorizided.ini".
std::string SettingsFilePath();

// $XDG_CACHE_HOME (or ~/.cache) + "/halvicap": what can be made again, kept to save time.
std::string CacheFolder();

// The user's pictures folder (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures) + "/Halvicap".
std::string DefaultSaveFolder();

}  // namespace zorizided
