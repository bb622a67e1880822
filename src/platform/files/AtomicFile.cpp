/*
 * Builds a file under a hidden temporary name and gives it the final name only when it is
 * complete, so readers of that name do not see a half-written file. Open or OpenIn creates the
 * temporary file, Write, Seek and ReadAt work on it through one descriptor, and Commit or
 * CommitNew flushes, closes and renames it. While tempPath is set the object owns that file, and
 * Discard, which the destructor also calls, deletes it. WriteFileAtomically runs the whole
 * sequence for contents already in memory.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "platform/AtomicFileTestSeam.h"
#include "platform/Reason.h"

namespace platform {

namespace {

// Negative means no simulated failure; otherwise it is the highest end position a write may reach.
std::atomic<int64_t> failAfterBytes{-1};
std::atomic<int> failErrorNumber{0};

// Built by appending: GCC 12 warns wrongly about "literal" + std::string at -O3.
std::string Quoted(const std::filesystem::path& path) {
    std::string text(1, '"');
    text.append(path.string()).push_back('"');
    return text;
}

std::string RandomTag() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive and sizeof counts the closing zero: 62 characters give 63, and 63
    // - 2 = 61 is the last index.
    std::uniform_int_distribution<int> pick(0, int(sizeof kChars) - 2);
    std::string tag(6, ' ');
    for (char& c : tag) {
        c = kChars[pick(generator)];
    }
    return tag;
}

// Renames without replacing; falls back to link + unlink where the file system lacks RENAME_NOREPLACE.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two mean that the flag or the call is not supported. Other errors, EEXIST among them,
    // are the real answer and stay in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // link fails with EEXIST if the name is taken, so the fallback does not replace a file either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return -1;
    }
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

namespace testseam {
void FailWritesAfter(int64_t bytes, int errorNumber) {
    // Set before the limit, so a write that sees the new limit also finds the matching error
    // number.
    failErrorNumber = errorNumber;
    failAfterBytes = bytes;
}
void ClearWriteFailure() {
    failAfterBytes = -1;
}
}  // namespace testseam

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Open(const std::filesystem::path& path) {
    // A bare name such as "a.txt" has no parent and uses ".". The temporary file shares the
    // target's folder because rename cannot cross file systems.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (!Create(folder, path.filename().string(),
                Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), path.string()))) {
        return false;
    }
    target = path;
    shownName = path.string();
    // A replaced file keeps its permissions.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    return true;
}

bool AtomicFile::OpenIn(const std::filesystem::path& folder, std::string_view label) {
    if (!Create(folder, label,
                Reason(QT_TRANSLATE_NOOP("reasons", "Cannot create a file in %1"), folder.string()))) {
        return false;
    }
    // An empty target marks a file that has no name yet; Commit refuses it and CommitNew must
    // finish it.
    target.clear();
    shownName = tempPath.string();
    return true;
}

// Hidden, so that folder listings never show a file in the making. Created with the permissions of any new
// file (0666 less the umask), unlike mkstemp's 0600.
bool AtomicFile::Create(const std::filesystem::path& folder, std::string_view label,
                        const std::string& failure) {
    // Drops an earlier file that was not committed, so the object never owns two.
    Discard();
    error.clear();
    position = size = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(1, '.');
        name.append(label).append("-").append(RandomTag()).append(".part");
        const std::filesystem::path candidate = folder / name;
        // O_EXCL makes a taken name fail with EEXIST, which leads to another tag; a different
        // error ends the loop at once.
        fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = candidate;
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return Fail(failure, errno);
}

bool AtomicFile::Fail(const std::string& what, int errorNumber) {
    // Only the first failure is kept, so a follow-up error cannot hide the cause.
    if (error.empty()) {
        error = what + ": " + std::strerror(errorNumber);
    }
    return false;
}

bool AtomicFile::Write(const void* data, size_t bytes) {
    iovec part{const_cast<void*>(data), bytes};
    return WriteV(&part, 1);
}

bool AtomicFile::WriteV(const iovec* parts, int count) {
    if (fd < 0 || Failed()) {
        return false;
    }
    size_t total = 0;
    for (int i = 0; i < count; ++i) {
        total += parts[i].iov_len;
    }
    // Fails before a byte is written. With limit 10 and position 8, 2 bytes pass, but 3 would end
    // at 11 and fail.
    if (const int64_t limit = failAfterBytes; limit >= 0 && position + int64_t(total) > limit) {
        return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), shownName), failErrorNumber);
    }
    // Short writes are resumed where they stopped; only a real error ends the file.
    std::vector<iovec> rest(parts, parts + count);
    size_t first = 0;
    while (first < rest.size()) {
        // writev rejects more than IOV_MAX parts in one call, so longer lists go out in batches.
        const int batch = int(std::min<size_t>(rest.size() - first, IOV_MAX));
        const ssize_t written = ::writev(fd, rest.data() + first, batch);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), shownName), errno);
        }
        size_t left = size_t(written);
        // With parts of 4 and 6 bytes and 7 written, the first part is finished and 3 bytes are
        // left over, so the second resumes at its byte 3 with 3 to go. The >= also steps over
        // empty parts, which would otherwise keep the outer loop running.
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
    // Rewriting earlier bytes does not shrink the size: after Seek(0) in a 100-byte file, writing
    // 10 leaves it at 100.
    size = std::max(size, position);
    return true;
}

bool AtomicFile::Seek(int64_t offset) {
    if (fd < 0 || Failed()) {
        return false;
    }
    if (::lseek(fd, offset, SEEK_SET) < 0) {
        return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot seek in %1"), shownName), errno);
    }
    position = offset;
    return true;
}

bool AtomicFile::ReadAt(int64_t offset, void* data, size_t bytes) {
    // A range outside the bytes written is refused without recording an error, so writing can go
    // on. pread does not move the file offset, so the next Write still continues at position.
    if (fd < 0 || Failed() || offset < 0 || offset + int64_t(bytes) > size) {
        return false;
    }
    auto* at = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t got = ::pread(fd, at, bytes, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Zero bytes means the file ended inside the range that size promises; errno is not
            // set then, so EIO stands in.
            return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot read back %1"), shownName),
                        got < 0 ? errno : EIO);
        }
        at += got;
        offset += got;
        bytes -= size_t(got);
    }
    return true;
}

// The data reach the disk before the name does, so that a crash right after the rename cannot leave an
// empty file under the final name.
bool AtomicFile::Flush() {
    if (fd < 0 || Failed()) {
        return false;
    }
    const bool synced = ::fdatasync(fd) == 0 || errno == EINVAL;  // EINVAL: a file system without sync
    // Saved at once because close may overwrite errno.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    // Given up even if close failed: Linux has released the number by then, and a second close
    // could hit a file opened since.
    fd = -1;
    if (!synced) {
        return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), shownName), syncError);
    }
    return closed || Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), shownName), closeError);
}

int AtomicFile::Rename(const std::filesystem::path& to, Existing existing) {
    if (existing == Existing::Keep) {
        return RenameNoReplace(tempPath, to);
    }
    return ::rename(tempPath.c_str(), to.c_str());
}

bool AtomicFile::Commit(Existing existing) {
    if (target.empty()) {
        return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), shownName),
                    EINVAL);  // opened for CommitNew
    }
    if (!Flush()) {
        return false;
    }
    if (Rename(target, existing) != 0) {
        return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), shownName), errno);
    }
    // The temporary name no longer exists, so Discard must have nothing left to delete.
    tempPath.clear();
    return true;
}

bool AtomicFile::CommitNew(const std::function<std::filesystem::path(int attempt)>& nameFor,
                           std::filesystem::path* finalPath) {
    if (!Flush()) {
        return false;
    }
    // nameFor is asked with 0, 1, 2 and so on until a name is free. The rename itself is the test,
    // so no other program can take the name between a check and its use.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const std::filesystem::path name = nameFor(attempt);
        if (Rename(name, Existing::Keep) == 0) {
            tempPath.clear();
            *finalPath = name;
            return true;
        }
        if (errno != EEXIST) {
            return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot give %1 its final name"), shownName) +
                            ": " + Quoted(name),
                        errno);
        }
    }
    // tempPath is still set here, so Discard removes the unnamed file.
    return Fail(Reason(QT_TRANSLATE_NOOP("reasons", "No free file name for %1"), shownName), EEXIST);
}

void AtomicFile::Discard() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tempPath.empty()) {
        ::unlink(tempPath.c_str());
        tempPath.clear();
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error,
                         AtomicWriteOptions options) {
    const auto fail = [&](const std::string& text) {
        if (error != nullptr) {
            *error = text;
        }
        return false;
    };
    const std::filesystem::path folder = path.parent_path();
    if (options.createFolders && !folder.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        if (failure) {
            return fail(Reason(QT_TRANSLATE_NOOP("reasons", "Cannot create the folder %1"), folder.string()) +
                        ": " + failure.message());
        }
    }
    AtomicFile file;
    // The first step that fails stops the rest, and the destructor of file then removes what was
    // written.
    if (!file.Open(path) || !file.Write(contents.data(), contents.size()) || !file.Commit(options.existing)) {
        return fail(file.Error());
    }
    return true;
}

}  // namespace platform
