#include "platform/PluginModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace platform {
namespace {

// The folder of the running executable: modules are built and installed beside it.
std::filesystem::path ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::filesystem::path(std::string(path, std::size_t(length))).parent_path()
                      : std::filesystem::current_path();
}

}  // namespace

void* LoadModuleEntry(const std::string& fileName, const char* entry, std::string* error) {
    const std::string module = (ExecutableFolder() / fileName).string();
    // Never unloaded: threads a module started may outlive the objects it handed out by a little.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        *error = "the module " + fileName + " cannot be loaded: " + dlerror();
        return nullptr;
    }
    void* found = dlsym(handle, entry);
    if (found == nullptr) {
        *error = "the module " + module + " has no " + entry;
    }
    return found;
}

}  // namespace platform
