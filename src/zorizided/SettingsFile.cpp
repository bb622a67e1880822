/*
 * Keeps settings as sections of key and value text in memory and reads or writes them as one
 * INI-style file. Loading replaces everything in memory, the getters and setters work on memory
 * alone, and a change reaches the disk only with the next save. Values are escaped on writing and
 * unescaped on reading, so line breaks survive; section names and keys are written as they are.
 * The default save folder is worked out separately, from the desktop's own folder settings.
 */
#include "SettingsFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zorizided {
namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored, as if the variable were not set.
    if (config != nullptr && config[0] == '/') {
        return config;
    }
    return HomeFolder() + "/.config";
}

// Values may hold any byte but a line break: escape those and the escape character.
std::string Escape(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Both characters of a pair are consumed together, so an escaped backslash followed by the
        // letter n stays a backslash and an n instead of becoming a line break. A lone backslash
        // at the end is kept.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            out += next == 'n' ? '\n' : (next == 'r' ? '\r' : next);
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path(std::move(path)) {}

std::string SettingsFile::DefaultPath() {
    return ConfigFolder() + "/halvicap/zorizided.ini";
}

bool SettingsFile::Load() {
    data.clear();
    std::ifstream in(path);
    if (!in) {
        // A file that does not exist yet counts as success with empty settings; one that exists
        // but cannot be opened is a failure. Memory has been cleared in both cases.
        return !std::filesystem::exists(path);
    }
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // The bare lookup creates the section, so one without keys survives loading and
            // saving.
            data[section];
            continue;
        }
        // Splits at the first equals sign, so a=b=c gives key a and value b=c. A line without one
        // is dropped.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            data[section][line.substr(0, equals)] = Unescape(line.substr(equals + 1));
        }
    }
    return true;
}

bool SettingsFile::Save() const {
    std::error_code error;
    const std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path(), error);
    // Written beside the target and renamed over it at the end, so a failed write leaves the old
    // settings untouched. Being in the same folder keeps the rename within one file system.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [section, values] : data) {
            out << '[' << section << "]\n";
            for (const auto& [key, value] : values) {
                out << key << '=' << Escape(value) << '\n';
            }
        }
        // Pushes buffered text out before the check, so that a full disk shows up here and not
        // after the rename.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::string SettingsFile::Get(const std::string& section, const std::string& key,
                              const std::string& fallback) const {
    const auto s = data.find(section);
    if (s == data.end()) {
        return fallback;
    }
    const auto v = s->second.find(key);
    return v == s->second.end() ? fallback : v->second;
}

int SettingsFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
    const std::string text = Get(section, key);
    if (text.empty()) {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number must reach the end of the text: 12 is accepted, 12px gives the fallback.
    return (end != nullptr && *end == '\0') ? int(value) : fallback;
}

void SettingsFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    data[section][key] = value;
}

void SettingsFile::SetInt(const std::string& section, const std::string& key, int value) {
    data[section][key] = std::to_string(value);
}

void SettingsFile::RemoveSection(const std::string& section) {
    data.erase(section);
}

void SettingsFile::RemoveSectionsStartingWith(const std::string& prefix) {
    for (auto it = data.begin(); it != data.end();) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. Erasing returns the next valid iterator, so the loop header does not
        // advance.
        it = it->first.rfind(prefix, 0) == 0 ? data.erase(it) : std::next(it);
    }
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
        // Only a leading $HOME is expanded: with home /home/u, "$HOME/Bilder" becomes
        // /home/u/Bilder, and the function returns /home/u/Bilder/Halvicap.
        if (value.rfind("$HOME", 0) == 0) {
            value = home + value.substr(5);
        }
        // A value that is still not absolute is ignored and the earlier folder stays; of several
        // usable lines the last one wins.
        if (!value.empty() && value[0] == '/') {
            pictures = value;
        }
    }
    return pictures + "/Halvicap";
}

}  // namespace zorizided
