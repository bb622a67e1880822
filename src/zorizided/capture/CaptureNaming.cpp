/*
 * Checks base names and proposes paths for captured files in one of three styles. The constructor
 * settles the extension and, for numbered names, scans the folder once for the highest number in
 * use. Candidate only composes a path from that state, so the caller raises the attempt while a
 * name is taken and then reports the successful one through Used.
 */
#include "CaptureNaming.h"

#include <ctime>

#include "camera/CaptureFileTypes.h"

namespace zorizided {

namespace {

std::string ExtensionOf(int fileType) {
    const camera::CaptureFileType* type = camera::FindCaptureFileType(fileType);
    return type != nullptr ? type->extension : "";
}

}  // namespace

std::string BaseNameProblem(const std::string& name) {
    if (name.empty()) {
        return "The file name is empty";
    }
    if (name == "." || name == "..") {
        return "The file name \"" + name + "\" is not allowed";
    }
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // string would end before it and a name with an embedded NUL would pass.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        return "The file name \"" + name + "\" contains a path separator";
    }
    if (name.size() > 200) {
        return "The file name is longer than 200 characters";
    }
    return {};
}

namespace {

// The number of "<base>_NNNN<anything>", or 0.
int NumberAfter(const std::string& fileName, const std::string& prefix) {
    if (fileName.size() <= prefix.size() || fileName.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    int number = 0;
    size_t i = prefix.size();
    // At most nine digits are read, so the int cannot overflow. A tenth digit fails the check
    // below and the name counts as unnumbered.
    for (; i < fileName.size() && i < prefix.size() + 9 && std::isdigit(uint8_t(fileName[i])); ++i) {
        number = number * 10 + (fileName[i] - '0');
    }
    // With the prefix "img_", "img_0007.bmp" and "img_0007_partial.tif" both give 7, while
    // "img_0007b.bmp" gives 0.
    const bool endsThere = i == fileName.size() || fileName[i] == '.' ||
                           std::string_view(fileName).substr(i, kPartialMarker.size()) == kPartialMarker;
    return i > prefix.size() && endsThere ? number : 0;
}

}  // namespace

CaptureNaming::CaptureNaming(std::filesystem::path folder, std::string baseName, Style style, int fileType)
    : folder(std::move(folder)),
      baseName(std::move(baseName)),
      style(style),
      extension(ExtensionOf(fileType)) {
    // A name from a save dialog may already carry the extension.
    if (style == Style::Exact && this->baseName.size() > extension.size() &&
        this->baseName.compare(this->baseName.size() - extension.size(), extension.size(), extension) == 0) {
        this->baseName.resize(this->baseName.size() - extension.size());
    }
    if (style != Style::Numbered) {
        return;
    }
    const std::string prefix = this->baseName + "_";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(this->folder, ignored)) {
        // Gaps are not filled: with 0001 and 0007 present the next number is 8. A folder that
        // cannot be opened yields no entries and leaves it at 1.
        nextNumber = std::max(nextNumber, NumberAfter(entry.path().filename().string(), prefix) + 1);
    }
}

std::filesystem::path CaptureNaming::Candidate(std::chrono::system_clock::time_point taken, int attempt,
                                               const std::string& marker) const {
    char text[64] = {};
    switch (style) {
        case Style::Timestamp: {
            const std::time_t seconds = std::chrono::system_clock::to_time_t(taken);
            std::tm local{};
            ::localtime_r(&seconds, &local);
            const size_t length = std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
            // Two pictures in the same second get a counter instead of replacing each other.
            if (attempt > 0) {
                std::snprintf(text + length, sizeof text - length, "_%d", attempt);
            }
            return folder / (text + marker + extension);
        }
        case Style::Exact:
            if (attempt > 0) {
                std::snprintf(text, sizeof text, "_%d", attempt);
            }
            // Here the marker precedes the counter, as in "name_partial_1.tif"; the other two
            // styles put it last.
            return folder / (baseName + marker + text + extension);
        case Style::Numbered:
            break;
    }
    std::snprintf(text, sizeof text, "_%04d", nextNumber + attempt);
    return folder / (baseName + text + marker + extension);
}

void CaptureNaming::Used(int attempt) {
    if (style == Style::Numbered) {
        // If nextNumber is 7 and attempt 2 succeeded, the file is 0009 and the next starts at 10.
        nextNumber += attempt + 1;
    }
}

}  // namespace zorizided
