// A file written under a hidden temporary name in its destination folder and renamed when complete, so a
// half-written file never carries a final name.
#pragma once

#include <sys/uio.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zorizided {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // discards the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool Open(const std::filesystem::path& folder);
    // Each returns false once any write failed; Error() then says why.
    bool Write(const void* data, size_t size);
    bool WriteV(const iovec* parts, int count);
    bool Seek(int64_t offset);
    int64_t Position() const { return position; }
    int64_t Size() const { return size; }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    // Gives the file the first name of nameFor(0), nameFor(1), ... that does not exist yet; an existing
    // file is never replaced.
    bool Commit(const std::function<std::filesystem::path(int attempt)>& nameFor,
                std::filesystem::path* finalPath);
    void Discard();

private:
    bool Fail(const std::string& what, int errorNumber);
    bool Allowed(size_t bytes);

    int fd = -1;
    std::filesystem::path tempPath;
    int64_t position = 0;
    int64_t size = 0;
    std::string error;
};

}  // namespace zorizided
