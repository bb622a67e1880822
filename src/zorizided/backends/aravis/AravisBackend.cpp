// Aravis's devices as a backend: its device list (GigE Vision, USB3 Vision and, when asked, its fake camera)
// or the one network camera at an address, and cameras opened by their device id. Built into its own
// module; see AravisPlugin.h.
#include <arv.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <arpa/inet.h>

#include <cstdio>

#include "backends/aravis/AravisCamera.h"
#include "backends/aravis/AravisPlugin.h"
#include "platform/PluginModule.h"
#include "platform/Reason.h"

namespace zorizided {
namespace {

constexpr const char* kPathPrefix = "aravis:";

// The IPv4 literal Aravis takes for a host name or literal; empty with the reason when it has none.
std::string ResolveIpv4(const std::string& address, std::string* error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int failure = getaddrinfo(address.c_str(), nullptr, &hints, &found);
    if (failure != 0 || found == nullptr) {
        *error = std::string(QT_TRANSLATE_NOOP("reasons", "the name has no IPv4 address")) + ": " +
                 gai_strerror(failure);
        return {};
    }
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return text;
}

// Opens the camera at `address`; nullptr with the reason naming the address when it does not answer.
std::unique_ptr<AravisCamera> OpenAtAddress(const std::string& address, std::string* error) {
    const std::string ipv4 = ResolveIpv4(address, error);
    std::unique_ptr<AravisCamera> camera;
    if (!ipv4.empty()) {
        camera = AravisCamera::Open(ipv4, kPathPrefix + address, error);
    }
    if (!camera) {
        *error =
            platform::Reason(QT_TRANSLATE_NOOP("reasons", "no GigE Vision camera answers at %1"), address) +
            ": " + *error;
    }
    return camera;
}

class AravisBackend : public Backend {
public:
    // `address`: the one network camera there; empty: every device Aravis finds.
    explicit AravisBackend(std::string address) : address(std::move(address)) {}

    std::vector<DeviceEntry> Enumerate() override {
        if (!address.empty()) {
            // Named, not found: listed whether or not it answers now, so that the list does not wait on the
            // network; opening it tells.
            return {{kPathPrefix + address, "network camera " + address, 0}};
        }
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
        const std::string id = devicePath.substr(std::string(kPathPrefix).size());
        std::string error;
        std::unique_ptr<AravisCamera> camera;
        if (!address.empty()) {
            camera = id == address ? OpenAtAddress(address, &error) : nullptr;
        } else {
            camera = AravisCamera::Open(id, devicePath, &error);
        }
        if (!camera && !error.empty()) {
            std::fprintf(stderr, "Aravis camera %s cannot be opened: %s\n", devicePath.c_str(),
                         error.c_str());
        }
        return camera;
    }

    // A network camera named by its address announces nothing when it answers again: it is asked.
    std::function<bool()> ReturnProbe(const std::string& devicePath) override {
        if (address.empty() || devicePath != kPathPrefix + address) {
            return {};
        }
        return [address = address] {
            std::string error;
            return OpenAtAddress(address, &error) != nullptr;
        };
    }

    // Aravis has no arrival events of its own: USB devices come through the system's device monitor.

private:
    const std::string address;
};

}  // namespace
}  // namespace zorizided

HALVICAP_MODULE_ENTRY zorizided::Backend* HalvicapMakeAravisBackend(int fake, const char* address,
                                                                    char* error, unsigned errorSize) {
    if (fake != 0) {
        arv_enable_interface("Fake");
    }
    if (arv_get_n_interfaces() == 0) {
        std::snprintf(error, errorSize, "no camera interface is available");
        return nullptr;
    }
    return new zorizided::AravisBackend(address != nullptr ? address : "");
}

HALVICAP_MODULE_ENTRY void HalvicapAravisLoseControl() {
    zorizided::AravisCamera::LoseControlOfAll();
}
