// The library's settings file: sections of key = value lines in the user's configuration folder, written
// whole under a temporary name and renamed, so a crash never leaves half a file.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorizided {

class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    // $XDG_CONFIG_HOME (or ~/.config) + "/halvicap/zorizided.ini".
    static std::string DefaultPath();

    const std::string& Path() const { return path; }
    bool Load();        // a missing file is an empty one
    bool Save() const;  // creates the folder when needed

    bool Has(const std::string& section) const { return data.count(section) != 0; }
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback = {}) const;
    int GetInt(const std::string& section, const std::string& key, int fallback) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void SetInt(const std::string& section, const std::string& key, int value);
    void RemoveSection(const std::string& section);
    void RemoveSectionsStartingWith(const std::string& prefix);

private:
    std::string path;
    std::map<std::string, std::map<std::string, std::string>> data;
};

// The user's pictures folder (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures) + "/Halvicap".
std::string DefaultSaveFolder();

}  // namespace zorizided
