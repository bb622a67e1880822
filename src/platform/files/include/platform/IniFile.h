// INI files in memory: "[section]" headers and "key=value" lines, kept line by line so that comments, order
// and the spelling of names survive a rewrite. Sections and keys are found without regard to case and with
// blanks around them ignored; the first of equal keys counts. Values may hold any text: line breaks and
// backslashes are written as \n, \r and \\, so that a value can never break the file apart. Files are UTF-8
// and are written whole through an atomic file. Qt-free; platform/ProfileFile.h puts the Windows reader's
// rules on top for the program, the camera library keeps its settings in one directly.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class IniFile {
public:
    // Compares two names (already trimmed) for lookups.
    using NameEquals = bool (*)(std::string_view, std::string_view);
    static bool AsciiCaseInsensitiveEquals(std::string_view a, std::string_view b);

    explicit IniFile(NameEquals equals = &AsciiCaseInsensitiveEquals) : equals(equals) {}

    // Replaces the contents by the file's; a missing file is an empty one. False, with the path and the
    // reason in *error (when given), when the file exists but cannot be read.
    bool Load(const std::filesystem::path& path, std::string* error = nullptr);
    // Writes the whole file atomically, creating its folders.
    bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;
    void Clear() { lines.clear(); }

    // Names that can be stored: a section holds no line break; a key holds no '=' nor line break and
    // does not begin with '[' or ';'. Neither is empty or only blanks.
    static bool IsValidSection(std::string_view section);
    static bool IsValidKey(std::string_view key);

    bool HasSection(std::string_view section) const;
    std::vector<std::string> Sections() const;
    // The text after '=' as it stands in the file (escaped, blanks kept); nothing when missing.
    std::optional<std::string> Stored(std::string_view section, std::string_view key) const;
    // The value as Set gave it; `fallback` when missing.
    std::string Get(std::string_view section, std::string_view key, const std::string& fallback = {}) const;
    // A whole decimal number; `fallback` when missing or not a number.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    // Each creates the section when missing and keeps everything else; false (nothing changed) for a name
    // that cannot be stored.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool SetInt(std::string_view section, std::string_view key, int value);
    // False when there was nothing to remove.
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

    static std::string Escape(std::string_view value);
    // Undoes Escape; a backslash before any other character is kept as written.
    static std::string Unescape(std::string_view stored);

private:
    static constexpr size_t kNone = size_t(-1);
    size_t FindSection(std::string_view section) const;
    size_t SectionEnd(size_t header) const;
    size_t FindKey(size_t header, std::string_view key) const;

    NameEquals equals;
    std::vector<std::string> lines;
};

}  // namespace platform
