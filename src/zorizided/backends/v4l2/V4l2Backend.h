// UVC cameras through V4L2: the video capture nodes that stream a format the library reads.
#pragma once

#include "Device.h"
#include "backends/v4l2/V4l2Io.h"

namespace zorizided {

class V4l2Backend : public Backend {
public:
    explicit V4l2Backend(std::shared_ptr<V4l2Io> io) : io(std::move(io)) {}

    // Paths are "v4l2:/dev/videoN#VID_vvvv&PID_pppp", as the device monitor names the node.
    std::vector<DeviceEntry> Enumerate() override;
    std::unique_ptr<Device> Open(const std::string& devicePath) override;
    // Arrivals come through the system's device monitor.

private:
    std::string PathOf(const std::string& node);

    std::shared_ptr<V4l2Io> io;
};

}  // namespace zorizided
