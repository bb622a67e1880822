// Whole-file reads and safe replacement of files.
#include "FileIo.h"

#include "platform/Reason.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kit::detail {
namespace {

// Files larger than this are not pictures we can hold anyway.
constexpr off_t kMaxFileSize = off_t(4) << 30;

std::string SystemText() {
    return std::strerror(errno);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    // Non-blocking, so that a named pipe given a picture's name is refused below instead of waiting forever
    // for a writer; for a regular file the flag changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot open %1"), path) + ": " + SystemText();
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "%1 is not a file"), path);
        ::close(fd);
        return false;
    }
    if (ok && info.st_size > kMaxFileSize) {
        error =
            platform::Reason(QT_TRANSLATE_NOOP("reasons", "%1 is too large to be read as a picture"), path);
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
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot read %1"), path) + ": " + SystemText();
    }
    ::close(fd);
    bytes.resize(done);
    return ok;
}

}  // namespace kit::detail
