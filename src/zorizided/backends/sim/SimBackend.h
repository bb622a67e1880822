// The simulated backend: the cameras of the simulated registry, always present unless switched off.
#pragma once

#include "Device.h"

namespace zorizided {

class SimBackend : public Backend {
public:
    std::vector<DeviceEntry> Enumerate() override;
    std::unique_ptr<Device> Open(const std::string& devicePath) override;
};

}  // namespace zorizided
