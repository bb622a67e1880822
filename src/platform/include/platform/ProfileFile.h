// Profile-string (INI) files with the Windows reader's rules, over platform/IniFile.h: sections and keys
// are found without regard to case (in every script), a value reads back trimmed, as its first line and at
// most 259 characters. Each call reads the file; each change rewrites it atomically.
//
// Files are UTF-8. Line breaks and backslashes in values are written as \n, \r and \\ so that a
// value can never break the file apart; reading undoes that and then keeps the first line only.
// Section names may hold any character but a line break (a header runs to the last ']' of its
// line); keys may not hold '=' or line breaks nor begin with '[' or ';'. Such names are refused.
#pragma once

#include <QString>
#include <optional>

namespace platform {

inline constexpr int kProfileValueMaxLength = 259;

// The value, or defaultValue when the file, the section or the key is missing or unreadable.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& path);

// Sets key = value in the section, creating the file, its folders and the section when missing and
// keeping everything else. No value deletes the key; no key deletes the whole section. The file is
// replaced in one step, so a failure leaves the old one whole. False, with the reason in *error when
// given, on a refused name or a file that could not be written.
bool WritePrivateProfileString(const QString& section, const std::optional<QString>& key,
                               const std::optional<QString>& value, const QString& path,
                               QString* error = nullptr);

}  // namespace platform
