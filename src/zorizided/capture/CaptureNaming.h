// File names of captured pictures and videos: the base name with a running number, or the time of capture.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorizided {

// Marks the name of a stack that ended before all its pictures were taken.
inline constexpr std::string_view kPartialMarker = "_partial";

// Empty when `name` can be a base file name, else why not.
std::string BaseNameProblem(const std::string& name);

class CaptureNaming {
public:
    enum class Style { Numbered, Exact, Timestamp };
    // Numbered: numbers continue after the highest "<baseName>_NNNN" already in the folder, whatever its
    // extension. Exact: the base name itself, then "<baseName>_1" and on.
    CaptureNaming(std::filesystem::path folder, std::string baseName, Style style, int fileType);

    // The name to try for the next file: "<base>_0007.bmp", "<base>.bmp" or "20261215_143005.bmp";
    // attempt > 0 asks for the next candidate when the previous one exists already. A marker goes before the
    // extension: "<base>_0007_partial.tif".
    std::filesystem::path Candidate(std::chrono::system_clock::time_point taken, int attempt,
                                    const std::string& marker = {}) const;
    // The file got the name of `attempt`; the next file numbers after it.
    void Used(int attempt);

private:
    std::filesystem::path folder;
    std::string baseName;
    Style style;
    std::string extension;
    int nextNumber = 1;
};

}  // namespace zorizided
