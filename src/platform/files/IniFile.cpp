/*
 * Edits INI text as a vector of raw lines, with no parsed model beside it. Load fills the vector
 * and Save joins it again. In between, each lookup scans the lines afresh: FindSection gives a
 * header's index, SectionEnd bounds its block, and FindKey searches inside that block, so indices
 * hold only until the next insertion or erasure. Set escapes values on the way in and Get
 * unescapes them on the way out, which keeps one entry on one line.
 */
#include "platform/IniFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/AtomicFile.h"

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Returns a view into the caller's characters, so it must not outlive them. Text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// "[name]" gives the name up to the last ']'; other lines give nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    // Text after the last ']' is ignored: "[a] x" names "a", while "[a]b]" names "a]b". The view
    // points into `line`.
    const std::string_view text = Trimmed(line);
    const size_t close = text.rfind(']');
    if (text.empty() || text.front() != '[' || close == std::string_view::npos || close < 1) {
        return std::nullopt;
    }
    return Trimmed(text.substr(1, close - 1));
}

// The file's bytes; 0 or the errno of the failure.
int ReadWhole(const std::filesystem::path& path, std::string* text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    char buffer[65536];
    int failure = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text->append(buffer, size_t(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved at once, because the close below may change errno. An interrupted read (EINTR)
            // is simply repeated.
            failure = errno;
            break;
        }
    }
    ::close(fd);
    return failure;
}

}  // namespace

// Folds only A to Z, whatever the locale; the bytes of non-ASCII UTF-8 letters must match exactly.
bool IniFile::AsciiCaseInsensitiveEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool IniFile::Load(const std::filesystem::path& path, std::string* error) {
    // Cleared before reading, so a failed load leaves the object empty rather than holding the
    // previous file.
    lines.clear();
    std::string text;
    if (const int failure = ReadWhole(path, &text); failure != 0) {
        if (failure == ENOENT) {
            return true;
        }
        if (error != nullptr) {
            *error = "Cannot read \"" + path.string() + "\": " + std::strerror(failure);
        }
        return false;
    }
    // A byte order mark would stand before the '[' of a first-line header and hide that section.
    // Save does not write it back.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // getline leaves the '\r' of CRLF files, which would otherwise end up in values. Save
        // writes plain '\n' endings.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
    }
    return true;
}

bool IniFile::Save(const std::filesystem::path& path, std::string* error) const {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return WriteFileAtomically(path, text, error);
}

bool IniFile::IsValidSection(std::string_view section) {
    return !Trimmed(section).empty() && !HasLineBreak(section);
}

bool IniFile::IsValidKey(std::string_view key) {
    const std::string_view name = Trimmed(key);
    // Each banned character would make the stored line read differently: key "a=b" with value "1"
    // would come back as key "a" with value "b=1", and a leading ';' would have FindKey skip the
    // line. The empty test must come first, since front() needs a character.
    return !name.empty() && !HasLineBreak(name) && name.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';';
}

// Returns the first match, so a later section of the same name is not searched until the first is
// removed.
size_t IniFile::FindSection(std::string_view section) const {
    const std::string_view wanted = Trimmed(section);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i]); name && equals(*name, wanted)) {
            return i;
        }
    }
    return kNone;
}

// Gives the index one past the block: the next header or the end of the file. Comments and blank
// lines before that next header therefore belong to this section.
size_t IniFile::SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines.size() && !SectionName(lines[i])) {
        ++i;
    }
    return i;
}

size_t IniFile::FindKey(size_t header, std::string_view key) const {
    const std::string_view wanted = Trimmed(key);
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        const std::string_view line = Trimmed(lines[i]);
        const size_t equalsSign = line.find('=');
        // The first '=' ends the key, and a line with nothing before it is no entry.
        if (!line.empty() && line.front() != ';' && equalsSign != std::string_view::npos && equalsSign > 0 &&
            equals(Trimmed(line.substr(0, equalsSign)), wanted)) {
            return i;
        }
    }
    return kNone;
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section) != kNone;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        if (const auto name = SectionName(line)) {
            names.emplace_back(*name);
        }
    }
    return names;
}

std::optional<std::string> IniFile::Stored(std::string_view section, std::string_view key) const {
    const size_t header = FindSection(section);
    // The kNone test matters: header + 1 would wrap to 0, and FindKey would search the lines ahead
    // of the first section.
    const size_t line = header == kNone ? kNone : FindKey(header, key);
    if (line == kNone) {
        return std::nullopt;
    }
    const std::string& text = lines[line];
    // Cuts at the first '=', as FindKey does, so "k=a=b" yields "a=b".
    return text.substr(text.find('=') + 1);
}

std::string IniFile::Get(std::string_view section, std::string_view key, const std::string& fallback) const {
    const std::optional<std::string> stored = Stored(section, key);
    // A key present with nothing after '=' gives an empty string, not the fallback.
    return stored ? Unescape(*stored) : fallback;
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    // Without a fallback of its own, a missing key gives empty text just like an empty value, and
    // both lead to the fallback.
    const std::string text = Get(section, key);
    if (text.empty()) {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number must reach the end of the text: "12px" stops at 'p' and gives the fallback.
    return (end != nullptr && *end == '\0') ? int(value) : fallback;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidSection(section) || !IsValidKey(key)) {
        return false;
    }
    const std::string entry = std::string(Trimmed(key)) + '=' + Escape(value);
    const size_t header = FindSection(section);
    if (header == kNone) {
        // Puts one blank line before a new section unless the file is empty or already ends in
        // one.
        if (!lines.empty() && !Trimmed(lines.back()).empty()) {
            lines.emplace_back();
        }
        lines.emplace_back(1, '[');
        lines.back().append(Trimmed(section)).push_back(']');
        lines.push_back(entry);
        return true;
    }
    if (const size_t line = FindKey(header, key); line != kNone) {
        // The key keeps the spelling it has in the file.
        const std::string& old = lines[line];
        // The new string is complete before the assignment, so `old` may still be read while
        // building it.
        lines[line] =
            std::string(Trimmed(std::string_view(old).substr(0, old.find('=')))) + '=' + Escape(value);
        return true;
    }
    // Steps back over the blank lines that close the block, keeping them as the gap before the
    // next header. With "[a]", "x=1", "", "[b]" the end is 3 and the entry goes in at 2.
    size_t insertAt = SectionEnd(header);
    while (insertAt > header + 1 && Trimmed(lines[insertAt - 1]).empty()) {
        --insertAt;
    }
    lines.insert(lines.begin() + std::ptrdiff_t(insertAt), entry);
    return true;
}

bool IniFile::SetInt(std::string_view section, std::string_view key, int value) {
    return Set(section, key, std::to_string(value));
}

bool IniFile::RemoveKey(std::string_view section, std::string_view key) {
    const size_t header = FindSection(section);
    const size_t line = header == kNone ? kNone : FindKey(header, key);
    if (line == kNone) {
        return false;
    }
    // Only the first of duplicate keys goes; the next one then becomes the one lookups find.
    lines.erase(lines.begin() + std::ptrdiff_t(line));
    return true;
}

bool IniFile::RemoveSection(std::string_view section) {
    const size_t header = FindSection(section);
    if (header == kNone) {
        return false;
    }
    lines.erase(lines.begin() + std::ptrdiff_t(header), lines.begin() + std::ptrdiff_t(SectionEnd(header)));
    return true;
}

std::string IniFile::Escape(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        // Backslashes are doubled so that a literal backslash followed by 'n' is not read back as
        // a line break.
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string IniFile::Unescape(std::string_view stored) {
    std::string value;
    value.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        // A lone backslash at the end has no partner and is kept.
        if (stored[i] != '\\' || i + 1 == stored.size()) {
            value += stored[i];
            continue;
        }
        // Consumes both characters of the pair, so in \\n the second backslash cannot start a new
        // escape: the result is a backslash and an 'n'.
        const char next = stored[++i];
        if (next == 'n') {
            value += '\n';
        } else if (next == 'r') {
            value += '\r';
        } else {
            if (next != '\\') {
                value += '\\';  // not one of ours: kept as written
            }
            value += next;
        }
    }
    return value;
}

}  // namespace platform
