// Reading whole files and replacing files safely.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kit::detail {

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// A new file written beside its target and renamed over it once complete, so the target is
// either the old file or the whole new one. Dropping it without Commit removes the partial file.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    bool Open(const std::string& target, std::string& error);
    int Descriptor() const { return fd; }
    const std::string& TemporaryPath() const { return temporaryPath; }
    bool Write(std::span<const std::uint8_t> bytes, std::string& error);
    // Hands the descriptor to someone who closes it (libtiff); Commit then only renames.
    int ReleaseDescriptor();
    bool Commit(std::string& error);

private:
    std::string target;
    std::string temporaryPath;
    int fd = -1;
    bool committed = false;
};

bool WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace kit::detail
