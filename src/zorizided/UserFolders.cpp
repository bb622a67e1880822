/*
 * Builds paths from environment variables and, for pictures, from user-dirs.dirs; it creates no
 * folder and does not check that one exists. The environment is read on each call, so a changed
 * variable counts from the next one. Without HOME the fallbacks start at the root, such as
 * /.config.
 */
#include "UserFolders.h"

#include <cstdlib>
#include <fstream>

namespace zorizided {
namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

// An XDG folder variable; a relative value is ignored, as the XDG base-directory rules ask.
std::string XdgFolder(const char* variable, const char* fallback) {
    const char* folder = std::getenv(variable);
    if (folder != nullptr && folder[0] == '/') {
        return folder;
    }
    return HomeFolder() + fallback;
}

std::string ConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

}  // namespace

std::string SettingsFilePath() {
    return ConfigFolder() + "/halvicap/zorizided.ini";
}

std::string CacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", "/.cache") + "/halvicap";
}

std::string DefaultSaveFolder() {
    const std::string home = HomeFolder();
    std::string pictures = home + "/Pictures";
    std::ifstream dirs(ConfigFolder() + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) {
            continue;
        }
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // With HOME=/home/u, "$HOME/Bilder" becomes /home/u/Bilder.
        if (value.rfind("$HOME", 0) == 0) {
            value = home + value.substr(5);
        }
        // An empty or relative value keeps the folder found so far; of several absolute ones the
        // last wins.
        if (!value.empty() && value[0] == '/') {
            pictures = value;
        }
    }
    return pictures + "/Halvicap";
}

}  // namespace zorizided
