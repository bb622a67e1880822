#include "platform/PluginModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "platform/Reason.h"

namespace platform {
namespace {

// The folder of the running executable.
std::filesystem::path ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::filesystem::path(std::string(path, std::size_t(length))).parent_path()
                      : std::filesystem::current_path();
}

// A build leaves the modules beside the executable; an install puts them in lib/halvicap/, found from the
// executable's folder so that the installed tree can live under any prefix.
std::filesystem::path ModulePath(const std::string& fileName) {
    const std::filesystem::path folder = ExecutableFolder();
    std::filesystem::path beside = folder / fileName;
    std::error_code failure;
    if (std::filesystem::exists(beside, failure)) {
        return beside;
    }
    return (folder / HALVICAP_INSTALLED_MODULE_DIR / fileName).lexically_normal();
}

}  // namespace

void* LoadModuleEntry(const std::string& fileName, const char* entry, std::string* error) {
    const std::string module = ModulePath(fileName).string();
    // Never unloaded: threads a module started may outlive the objects it handed out by a little.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        *error = Reason(QT_TRANSLATE_NOOP("reasons", "The module %1 cannot be loaded"), fileName) + ": " +
                 dlerror();
        return nullptr;
    }
    void* found = dlsym(handle, entry);
    if (found == nullptr) {
        *error = Reason(QT_TRANSLATE_NOOP("reasons", "The module %1 lacks its entry point"), module) + ": " +
                 entry;
    }
    return found;
}

}  // namespace platform
