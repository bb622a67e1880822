// The table of camera back ends: a new back end is one row here and its own files under backends/.
#include "BackendTable.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "NetworkAddress.h"
#include "backends/aravis/AravisPlugin.h"
#include "backends/sim/SimBackend.h"
#include "backends/v4l2/V4l2Backend.h"
#include "camera/CameraBackends.h"
#include "platform/TextMarker.h"

namespace zorizided {
namespace {

// "none" runs the program without any camera.
class NoBackend : public Backend {
public:
    std::vector<DeviceEntry> Enumerate() override { return {}; }
    std::unique_ptr<Device> Open(const std::string&) override { return nullptr; }
};

// The real cameras of several backends as one list; each backend opens only the paths it made. A camera two
// parts list (one named by address that a search also finds) is listed once.
class CombinedBackend : public Backend {
public:
    explicit CombinedBackend(std::vector<std::unique_ptr<Backend>> parts) : parts(std::move(parts)) {}

    std::vector<DeviceEntry> Enumerate() override {
        std::vector<DeviceEntry> all;
        for (const auto& part : parts) {
            for (DeviceEntry& entry : part->Enumerate()) {
                const auto samePath = [&](const DeviceEntry& e) { return e.devicePath == entry.devicePath; };
                if (std::none_of(all.begin(), all.end(), samePath)) {
                    all.push_back(std::move(entry));
                }
            }
        }
        return all;
    }
    std::unique_ptr<Device> Open(const std::string& devicePath) override {
        for (const auto& part : parts) {
            if (std::unique_ptr<Device> device = part->Open(devicePath)) {
                return device;
            }
        }
        return nullptr;
    }
    std::function<bool()> ReturnProbe(const std::string& devicePath) override {
        for (const auto& part : parts) {
            if (std::function<bool()> probe = part->ReturnProbe(devicePath)) {
                return probe;
            }
        }
        return {};
    }

private:
    std::vector<std::unique_ptr<Backend>> parts;
};

// UVC and GenICam cameras; a backend whose library is missing is reported and left out.
std::unique_ptr<Backend> MakeRealCameras(const std::string&, std::string*) {
    std::vector<std::unique_ptr<Backend>> parts;
    parts.push_back(std::make_unique<V4l2Backend>(SystemV4l2Io()));
    std::string error;
    if (std::unique_ptr<Backend> aravis = LoadAravisBackend(false, "", &error)) {
        parts.push_back(std::move(aravis));
    } else {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    return std::make_unique<CombinedBackend>(std::move(parts));
}

}  // namespace

std::unique_ptr<Backend> CombineBackends(std::unique_ptr<Backend> first, std::unique_ptr<Backend> second) {
    std::vector<std::unique_ptr<Backend>> parts;
    parts.push_back(std::move(first));
    parts.push_back(std::move(second));
    return std::make_unique<CombinedBackend>(std::move(parts));
}

namespace {

std::unique_ptr<Backend> MakeSimulated(const std::string&, std::string*) {
    return std::make_unique<SimBackend>();
}

std::unique_ptr<Backend> MakeV4l2(const std::string&, std::string*) {
    return std::make_unique<V4l2Backend>(SystemV4l2Io());
}

std::unique_ptr<Backend> MakeAravis(const std::string&, std::string* error) {
    return LoadAravisBackend(false, "", error);
}

std::unique_ptr<Backend> MakeAravisFake(const std::string&, std::string* error) {
    return LoadAravisBackend(true, "", error);
}

std::unique_ptr<Backend> MakeNone(const std::string&, std::string*) {
    return std::make_unique<NoBackend>();
}

// Makes the back end; gets the argument of a back end that takes one ("name:ARGUMENT").
using Factory = std::unique_ptr<Backend> (*)(const std::string& argument, std::string* error);

struct Row {
    const char* name;
    const char* argument;  // placeholder of the argument it takes; "" for none
    const char* help;
    bool simulated;
    Factory make;
};

const Row kRows[] = {
    {"auto", "", "every camera found: UVC (V4L2) and GenICam (Aravis)", false, MakeRealCameras},
    {"sim", "", "the built-in simulated microscope cameras", true, MakeSimulated},
    {"v4l2", "", "UVC cameras only (webcams, USB microscope cameras)", false, MakeV4l2},
    {"aravis", "", "GenICam cameras only (GigE Vision, USB3 Vision)", false, MakeAravis},
    {"aravis:fake", "", "GenICam cameras and Aravis's fake camera", true, MakeAravisFake},
    {"aravis", "ADDRESS", "the GigE Vision camera at this IPv4 address or host name", false,
     MakeNetworkCameraBackend},
    {"none", "", "no camera", false, MakeNone},
};

struct Chosen {
    const Row* row;
    std::string argument;
};

// A name alone matches its row exactly; "name:ARGUMENT" matches a row that takes an argument. The exact
// rows win, so "aravis:fake" stays itself beside a back end taking "aravis:ADDRESS".
std::optional<Chosen> Find(const std::string& name) {
    for (const Row& row : kRows) {
        if (*row.argument == '\0' && name == row.name) {
            return Chosen{&row, {}};
        }
    }
    for (const Row& row : kRows) {
        const std::string prefix = std::string(row.name) + ':';
        if (*row.argument != '\0' && name.size() > prefix.size() &&
            name.compare(0, prefix.size(), prefix) == 0) {
            return Chosen{&row, name.substr(prefix.size())};
        }
    }
    return std::nullopt;
}

// What --camera takes for a row: "sim", "aravis:ADDRESS".
std::string Spelling(const camera::BackendInfo& backend) {
    return backend.argument.empty() ? backend.name : backend.name + ':' + backend.argument;
}

}  // namespace

std::unique_ptr<Backend> MakeNetworkCameraBackend(const std::string& address, std::string* error) {
    if (!IsNetworkAddress(address)) {
        *error = std::string(QT_TRANSLATE_NOOP("reasons", "not a host name or IPv4 address")) + ": \"" +
                 address + "\"";
        return nullptr;
    }
    return LoadAravisBackend(false, address, error);
}

std::unique_ptr<Backend> MakeBackend(const std::string& name, std::string* error) {
    const std::optional<Chosen> chosen = Find(name);
    if (!chosen) {
        *error = std::string(QT_TRANSLATE_NOOP("reasons", "unknown camera backend")) + ": " + name;
        return nullptr;
    }
    return chosen->row->make(chosen->argument, error);
}

}  // namespace zorizided

namespace camera {

std::vector<BackendInfo> Backends() {
    std::vector<BackendInfo> all;
    for (const zorizided::Row& row : zorizided::kRows) {
        all.push_back({row.name, row.argument, row.help, row.simulated});
    }
    return all;
}

bool IsBackendName(const std::string& name) {
    return zorizided::Find(name).has_value();
}

std::string BackendNameList() {
    const std::vector<BackendInfo> all = Backends();
    std::string list;
    for (size_t i = 0; i < all.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + zorizided::Spelling(all[i]);
    }
    return list;
}

std::string BackendHelp(const std::string& indent) {
    const std::vector<BackendInfo> all = Backends();
    size_t width = 0;
    for (const BackendInfo& backend : all) {
        width = std::max(width, zorizided::Spelling(backend).size());
    }
    std::string help;
    for (const BackendInfo& backend : all) {
        const std::string spelling = zorizided::Spelling(backend);
        help += indent + spelling + std::string(width + 2 - spelling.size(), ' ') + backend.help +
                (backend.simulated ? " (no camera needed)\n" : "\n");
    }
    return help;
}

}  // namespace camera
