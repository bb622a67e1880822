/*
 * Carries the calls of V4l2Io out on libv4l2, poll and sysfs. Names come from the sysfs class
 * directory, and Open turns one into the descriptor that the other device calls take until Close.
 * The object keeps no state, so descriptors and mappings are the caller's to release.
 */
#include <fcntl.h>
#include <libv4l2.h>
#include <poll.h>
#include <sys/mman.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "backends/v4l2/V4l2Io.h"

namespace zorizided {
namespace {

// Gives 0 for a file that is missing or holds no hex number; "00ff" reads as 255.
unsigned ReadHex(const std::filesystem::path& file) {
    std::ifstream in(file);
    unsigned value = 0;
    in >> std::hex >> value;
    return in ? value : 0;
}

class SystemIo : public V4l2Io {
public:
    std::vector<std::string> DeviceNodes() override {
        std::vector<std::string> nodes;
        std::error_code error;
        // With the error code passed in, a missing directory yields an empty list, not an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator("/sys/class/video4linux", error)) {
            nodes.push_back("/dev/" + entry.path().filename().string());
        }
        // Directory order is unspecified. The sort is by text, so video10 comes before video2.
        std::sort(nodes.begin(), nodes.end());
        return nodes;
    }

    bool UsbIds(const std::string& node, unsigned* vendorId, unsigned* productId) override {
        // The node's device is a USB interface; the ids sit on the USB device above it.
        const std::filesystem::path name = std::filesystem::path(node).filename();
        std::error_code error;
        std::filesystem::path device =
            std::filesystem::canonical("/sys/class/video4linux" / name / "device", error);
        // The path is canonical because parent_path only cuts text: from the unresolved link it
        // would climb /sys/class, not the device tree.
        for (; !error && !device.empty() && device != device.root_path(); device = device.parent_path()) {
            if (std::filesystem::exists(device / "idVendor")) {
                *vendorId = ReadHex(device / "idVendor");
                *productId = ReadHex(device / "idProduct");
                return true;
            }
        }
        return false;
    }

    // Non-blocking, so asking for a buffer before one is filled fails with EAGAIN; the waiting is
    // left to WaitReadable.
    int Open(const std::string& node) override { return v4l2_open(node.c_str(), O_RDWR | O_NONBLOCK); }
    void Close(int fd) override { v4l2_close(fd); }
    int Ioctl(int fd, unsigned long request, void* argument) override {
        return v4l2_ioctl(fd, request, argument);
    }
    void* Map(int fd, std::size_t length, long offset) override {
        void* start = v4l2_mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
        // MAP_FAILED is not a null pointer, so it is translated to what the interface promises.
        return start == MAP_FAILED ? nullptr : start;
    }
    void Unmap(void* start, std::size_t length) override { v4l2_munmap(start, length); }
    bool WaitReadable(int fd, int timeoutMs) override {
        pollfd wanted{fd, POLLIN, 0};
        // An error from poll (-1), such as an interrupting signal, reads as a timeout.
        return poll(&wanted, 1, timeoutMs) > 0;
    }
};

}  // namespace

std::shared_ptr<V4l2Io> SystemV4l2Io() {
    return std::make_shared<SystemIo>();
}

}  // namespace zorizided
