// Whole-file reads and safe replacement of files.
#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace kit::detail {
namespace {

// Files larger than this are not pictures we can hold anyway.
constexpr off_t kMaxFileSize = off_t(4) << 30;

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SystemText() {
    return std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot open " + Quoted(path) + ": " + SystemText();
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        error = Quoted(path) + " is not a file";
        ::close(fd);
        return false;
    }
    if (ok && info.st_size > kMaxFileSize) {
        error = Quoted(path) + " is too large to be read as a picture";
        ::close(fd);
        return false;
    }
    bytes.resize(ok ? static_cast<size_t>(info.st_size) : 0);
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n == 0) {
            break;  // the file got shorter meanwhile: the decoder judges what is there
        }
        ok = n > 0;
        done += n > 0 ? static_cast<size_t>(n) : 0;
    }
    if (!ok) {
        error = "Cannot read " + Quoted(path) + ": " + SystemText();
    }
    ::close(fd);
    bytes.resize(done);
    return ok;
}

ReplacingFile::~ReplacingFile() {
    if (fd >= 0) {
        ::close(fd);
    }
    if (!committed && !temporaryPath.empty()) {
        ::unlink(temporaryPath.c_str());
    }
}

bool ReplacingFile::Open(const std::string& targetPath, std::string& error) {
    static std::atomic<unsigned> counter{0};
    target = targetPath;
    struct stat info {};
    const bool replacing = ::stat(target.c_str(), &info) == 0;
    if (replacing && S_ISDIR(info.st_mode)) {
        error = "Cannot write " + Quoted(target) + ": it is a folder";
        return false;
    }
    // A hidden name in the same folder, so the final rename never crosses file systems.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporaryPath = FolderOf(target) + "." + NameOf(target) + "." + std::to_string(::getpid()) + "." +
                        std::to_string(counter++) + ".part";
        fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        error = "Cannot write " + Quoted(target) + ": " + SystemText();
        temporaryPath.clear();
        return false;
    }
    if (replacing) {
        ::fchmod(fd, info.st_mode & 07777);  // the new file keeps the old one's permissions
    }
    return true;
}

bool ReplacingFile::Write(std::span<const std::uint8_t> bytes, std::string& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = "Cannot write " + Quoted(target) + ": " + SystemText();
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

int ReplacingFile::ReleaseDescriptor() {
    const int released = fd;
    fd = -1;
    return released;
}

bool ReplacingFile::Commit(std::string& error) {
    if (fd >= 0) {
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0) {
            error = "Cannot write " + Quoted(target) + ": " + SystemText();
            return false;
        }
    }
    if (::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        error = "Cannot replace " + Quoted(target) + ": " + SystemText();
        return false;
    }
    committed = true;
    return true;
}

bool WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    ReplacingFile file;
    return file.Open(path, error) && file.Write(bytes, error) && file.Commit(error);
}

}  // namespace kit::detail
