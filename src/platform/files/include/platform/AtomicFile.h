// Files written under a hidden temporary name in their destination folder and moved to their final name in
// one step once complete: a half-written file never carries a final name, and a failed write leaves the file
// it was to replace as it was. Qt-free, so that the capture engine shares it with the settings and profile
// files. Every error names the file and the reason.
#pragma once

#include <sys/uio.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts the file that Commit will put at `path`; errors name `path`.
    bool Open(const std::filesystem::path& path);
    // Starts a file in `folder` whose name CommitNew chooses; `label` goes into the temporary name
    // (".<label>-XXXXXX.part"), which errors name.
    bool OpenIn(const std::filesystem::path& folder, std::string_view label);

    // Each returns false once any write failed; Error() then says why.
    bool Write(const void* data, size_t size);
    bool WriteV(const iovec* parts, int count);
    bool Seek(int64_t offset);
    // Reads back what was written, for a writer that completes a header at the end; false when the bytes
    // are not all there. Leaves the position as it is.
    bool ReadAt(int64_t offset, void* data, size_t size);
    int64_t Position() const { return position; }
    int64_t Size() const { return size; }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    enum class Existing { Replace, Keep };
    // Flushes the data to the disk and moves the file to the path given to Open. With Existing::Keep a file
    // already there is kept and the commit fails.
    bool Commit(Existing existing = Existing::Replace);
    // Flushes the data and gives the file the first name of nameFor(0), nameFor(1), ... that does not exist
    // yet; an existing file is never replaced.
    bool CommitNew(const std::function<std::filesystem::path(int attempt)>& nameFor,
                   std::filesystem::path* finalPath);
    // Removes the temporary file; nothing is left of it.
    void Discard();

private:
    bool Create(const std::filesystem::path& folder, std::string_view label, const std::string& failure);
    bool Fail(const std::string& what, int errorNumber);
    bool Flush();
    int Rename(const std::filesystem::path& to, Existing existing);

    int fd = -1;
    std::filesystem::path tempPath;
    std::filesystem::path target;  // from Open; empty for OpenIn
    std::string shownName;         // the name errors give, unquoted
    int64_t position = 0;
    int64_t size = 0;
    std::string error;
};

struct AtomicWriteOptions {
    bool createFolders = true;
    AtomicFile::Existing existing = AtomicFile::Existing::Replace;
};

// Writes the whole of `contents` to `path` through an AtomicFile. False with the path and the reason in
// *error (when given) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error,
                         AtomicWriteOptions options = {});

}  // namespace platform
