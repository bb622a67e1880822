/*
 * Builds a file under a temporary name and gives it its final one only in Commit. The order is
 * Open, then writes and seeks, then Commit. The first error is kept and makes later writes, seeks
 * and Commit return false until Open clears it. Destroying or reopening the object deletes a
 * temporary file that was not renamed.
 */
#include "OutputFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "CaptureTestSeam.h"

namespace zorizided {

namespace {

std::atomic<int64_t> failAfterBytes{-1};
std::atomic<int> failErrorNumber{0};

// Renames without replacing; falls back to link + unlink where the file system lacks RENAME_NOREPLACE.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these two errors lead to the fallback; others go back to Commit, which tries the next
    // name on EEXIST.
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // link fails with EEXIST on a taken name, so the fallback does not replace a file either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return -1;
    }
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

namespace testseam {
void FailWritesAfter(int64_t bytes, int errorNumber) {
    // Set before the limit, so that a writer that sees the new limit also finds its error number.
    failErrorNumber = errorNumber;
    failAfterBytes = bytes;
}
void ClearWriteFailure() {
    failAfterBytes = -1;
}
}  // namespace testseam

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Open(const std::filesystem::path& folder) {
    Discard();
    error.clear();
    position = size = 0;
    // Hidden, so picture lists never show a file in the making.
    std::string pattern = (folder / ".halvicap-capture-XXXXXX.part").string();
    // 5 is the length of ".part", which mkstemps keeps while it replaces the six X's.
    fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) {
        return Fail("Cannot create a file in " + folder.string(), errno);
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    tempPath = pattern;
    return true;
}

bool OutputFile::Fail(const std::string& what, int errorNumber) {
    if (error.empty()) {
        error = what + ": " + std::strerror(errorNumber);
    }
    return false;
}

bool OutputFile::Allowed(size_t bytes) {
    const int64_t limit = failAfterBytes;
    // With a limit of 100 and the position at 90, a write of 11 bytes is refused whole, before any
    // of it reaches the file.
    if (limit >= 0 && position + int64_t(bytes) > limit) {
        return Fail("Cannot write " + tempPath.string(), failErrorNumber);
    }
    return true;
}

bool OutputFile::Write(const void* data, size_t bytes) {
    iovec part{const_cast<void*>(data), bytes};
    return WriteV(&part, 1);
}

bool OutputFile::WriteV(const iovec* parts, int count) {
    if (fd < 0 || Failed()) {
        return false;
    }
    size_t total = 0;
    for (int i = 0; i < count; ++i) {
        total += parts[i].iov_len;
    }
    if (!Allowed(total)) {
        return false;
    }
    // Short writes are resumed where they stopped; only a real error ends the file.
    std::vector<iovec> rest(parts, parts + count);
    size_t first = 0;
    while (first < rest.size()) {
        // writev takes at most IOV_MAX parts, so a longer list goes out in several calls.
        const int batch = int(std::min<size_t>(rest.size() - first, IOV_MAX));
        const ssize_t written = ::writev(fd, rest.data() + first, batch);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail("Cannot write " + tempPath.string(), errno);
        }
        size_t left = size_t(written);
        // If 15 bytes of parts of 10 and 20 are written, the first part is passed and the second
        // resumes at its byte 5 with 15 left.
        while (first < rest.size() && left >= rest[first].iov_len) {
            left -= rest[first].iov_len;
            ++first;
        }
        if (left > 0) {
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + left;
            rest[first].iov_len -= left;
        }
    }
    position += int64_t(total);
    // Rewriting earlier bytes after a Seek leaves the size as it was.
    size = std::max(size, position);
    return true;
}

bool OutputFile::Seek(int64_t offset) {
    if (fd < 0 || Failed()) {
        return false;
    }
    if (::lseek(fd, offset, SEEK_SET) < 0) {
        return Fail("Cannot seek in " + tempPath.string(), errno);
    }
    position = offset;
    return true;
}

bool OutputFile::Commit(const std::function<std::filesystem::path(int attempt)>& nameFor,
                        std::filesystem::path* finalPath) {
    if (fd < 0 || Failed()) {
        return false;
    }
    const int closed = ::close(fd);
    // Cleared whatever close returned, so Discard cannot close the descriptor a second time.
    fd = -1;
    if (closed != 0) {
        return Fail("Cannot write " + tempPath.string(), errno);
    }
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const std::filesystem::path name = nameFor(attempt);
        if (RenameNoReplace(tempPath, name) == 0) {
            // The temporary name is given up, so the destructor has nothing to delete.
            tempPath.clear();
            *finalPath = name;
            return true;
        }
        if (errno != EEXIST) {
            return Fail("Cannot rename to " + name.string(), errno);
        }
    }
    return Fail("No free file name", EEXIST);
}

void OutputFile::Discard() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tempPath.empty()) {
        ::unlink(tempPath.c_str());
        tempPath.clear();
    }
}

}  // namespace zorizided
