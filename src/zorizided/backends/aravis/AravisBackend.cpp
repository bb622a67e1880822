// Aravis's devices as a backend: its device list (GigE Vision, USB3 Vision and, when asked, its fake camera)
// and cameras opened by their device id. Built into its own module; see AravisPlugin.h.
#include <arv.h>

#include <cstdio>

#include "backends/aravis/AravisCamera.h"
#include "backends/aravis/AravisPlugin.h"
#include "platform/PluginModule.h"

namespace zorizided {
namespace {

constexpr const char* kPathPrefix = "aravis:";

class AravisBackend : public Backend {
public:
    std::vector<DeviceEntry> Enumerate() override {
        arv_update_device_list();
        std::vector<DeviceEntry> entries;
        for (unsigned i = 0; i < arv_get_n_devices(); ++i) {
            const char* id = arv_get_device_id(i);
            const char* vendor = arv_get_device_vendor(i);
            const char* model = arv_get_device_model(i);
            if (id == nullptr) {
                continue;
            }
            std::string name =
                std::string(vendor != nullptr ? vendor : "") + " " + (model != nullptr ? model : id);
            entries.push_back({kPathPrefix + std::string(id), name, 0});
        }
        return entries;
    }

    std::unique_ptr<Device> Open(const std::string& devicePath) override {
        if (devicePath.rfind(kPathPrefix, 0) != 0) {
            return nullptr;
        }
        std::string error;
        std::unique_ptr<AravisCamera> camera =
            AravisCamera::Open(devicePath.substr(std::string(kPathPrefix).size()), devicePath, &error);
        if (!camera) {
            std::fprintf(stderr, "Aravis camera %s cannot be opened: %s\n", devicePath.c_str(),
                         error.c_str());
        }
        return camera;
    }

    // Aravis has no arrival events of its own: USB devices come through the system's device monitor.
};

}  // namespace
}  // namespace zorizided

HALVICAP_MODULE_ENTRY zorizided::Backend* HalvicapMakeAravisBackend(int fake, char* error,
                                                                    unsigned errorSize) {
    if (fake != 0) {
        arv_enable_interface("Fake");
    }
    if (arv_get_n_interfaces() == 0) {
        std::snprintf(error, errorSize, "no camera interface is available");
        return nullptr;
    }
    return new zorizided::AravisBackend;
}

HALVICAP_MODULE_ENTRY void HalvicapAravisLoseControl() {
    zorizided::AravisCamera::LoseControlOfAll();
}
