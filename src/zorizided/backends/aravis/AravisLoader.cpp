#include <dlfcn.h>

#include <unistd.h>
#include <climits>
#include <filesystem>

#include "backends/aravis/AravisPlugin.h"

namespace zorizided {
namespace {

constexpr const char* kModuleName = "libhalvicap_aravis.so";

// The folder of the running executable; the module is built and installed beside it.
std::filesystem::path ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::filesystem::path(std::string(path, std::size_t(length))).parent_path()
                      : std::filesystem::current_path();
}

}  // namespace

std::unique_ptr<Backend> LoadAravisBackend(bool fake, std::string* error) {
    const std::string module = (ProgramFolder() / kModuleName).string();
    // Kept loaded for the program's life: Aravis's threads may outlive the backend object by a little.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        *error = std::string("the Aravis backend cannot be loaded: ") + dlerror();
        return nullptr;
    }
    auto make = reinterpret_cast<HalvicapAravisFactory>(dlsym(handle, "HalvicapMakeAravisBackend"));
    if (make == nullptr) {
        *error = module + ": no HalvicapMakeAravisBackend";
        return nullptr;
    }
    char reason[256] = {};
    std::unique_ptr<Backend> backend(make(fake ? 1 : 0, reason, sizeof reason));
    if (!backend) {
        *error = std::string("Aravis: ") + reason;
    }
    return backend;
}

}  // namespace zorizided
