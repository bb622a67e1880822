/*
 * Lists the V4L2 nodes that open as cameras and opens one by its device path. The path wraps the
 * node between a prefix and the USB ids; PathOf builds it and NodeOf takes it apart, so the two
 * must change together.
 */
#include "backends/v4l2/V4l2Backend.h"

#include <cstdio>

#include "backends/v4l2/V4l2Camera.h"
#include "platform/DeviceNotifications.h"

namespace zorizided {
namespace {

constexpr const char* kPrefix = "v4l2:";

// The node of a device path: what lies between the prefix and the '#' of the ids.
std::string NodeOf(const std::string& devicePath) {
    if (devicePath.rfind(kPrefix, 0) != 0) {
        return {};
    }
    const std::string rest = devicePath.substr(std::string(kPrefix).size());
    // "v4l2:/dev/video0#VID_..." gives "/dev/video0"; without a '#', find returns npos and the
    // whole rest is the node.
    return rest.substr(0, rest.find('#'));
}

}  // namespace

std::string V4l2Backend::PathOf(const std::string& node) {
    unsigned vendor = 0, product = 0;
    io->UsbIds(node, &vendor, &product);
    return platform::UsbDeviceName(kPrefix + node, vendor, product);
}

std::vector<DeviceEntry> V4l2Backend::Enumerate() {
    std::vector<DeviceEntry> entries;
    for (const std::string& node : io->DeviceNodes()) {
        std::string error;
        const std::string path = PathOf(node);
        // A node is listed only if it opens, and the camera closes it again at the end of this
        // step. Opening also sets its exposure mode and colour controls.
        if (std::unique_ptr<V4l2Camera> camera = V4l2Camera::Open(io, node, path, &error)) {
            entries.push_back({path, camera->Model().name, 0});
        }
    }
    return entries;
}

std::unique_ptr<Device> V4l2Backend::Open(const std::string& devicePath) {
    const std::string node = NodeOf(devicePath);
    if (node.empty()) {
        return nullptr;
    }
    std::string error;
    std::unique_ptr<V4l2Camera> camera = V4l2Camera::Open(io, node, devicePath, &error);
    if (!camera) {
        std::fprintf(stderr, "V4L2 camera cannot be opened: %s\n", error.c_str());
    }
    return camera;
}

}  // namespace zorizided
