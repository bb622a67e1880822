// The system calls the V4L2 backend makes, behind one seam so that tests can stand in for a video device
// (these machines have none). The program's own layer goes through libv4l2.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zorizided {

class V4l2Io {
public:
    virtual ~V4l2Io() = default;
    // The video capture nodes present now (/dev/video*).
    virtual std::vector<std::string> DeviceNodes() = 0;
    // "vvvv"/"pppp" of the USB device the node belongs to; false for a node without one.
    virtual bool UsbIds(const std::string& node, unsigned* vendorId, unsigned* productId) = 0;
    virtual int Open(const std::string& node) = 0;  // -1 with errno set
    virtual void Close(int fd) = 0;
    virtual int Ioctl(int fd, unsigned long request, void* argument) = 0;  // -1 with errno set
    virtual void* Map(int fd, std::size_t length, long offset) = 0;        // nullptr on failure
    virtual void Unmap(void* start, std::size_t length) = 0;
    // Waits up to `timeoutMs` for a filled buffer; false on timeout.
    virtual bool WaitReadable(int fd, int timeoutMs) = 0;
};

// The real one, over libv4l2 and sysfs.
std::shared_ptr<V4l2Io> SystemV4l2Io();

}  // namespace zorizided
