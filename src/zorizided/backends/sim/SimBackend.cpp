/*
 * Forwards listing and opening to the one process-wide registry, so the backend keeps no state
 * itself.
 */
#include "backends/sim/SimBackend.h"

#include "backends/sim/SimCamera.h"

namespace zorizided {

std::vector<DeviceEntry> SimBackend::Enumerate() {
    return SimRegistry::Instance().Plugged();
}

std::unique_ptr<Device> SimBackend::Open(const std::string& devicePath) {
    return SimRegistry::Instance().Open(devicePath);
}

}  // namespace zorizided
