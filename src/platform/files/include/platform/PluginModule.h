// Modules built beside the executable (installed in lib/halvicap/) and loaded on first use, so that the heavy
// libraries behind them (codecs, video encoders, camera SDKs) cost nothing at start-up and a machine without
// one of them still runs everything else.
#pragma once

#include <mutex>
#include <string>

// Marks a module's entry point: the one symbol a module exports.
#define HALVICAP_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

namespace platform {

// Loads `fileName` from the executable's folder, or from the installed module folder (lib/halvicap/ beside
// the executable's bin/) when it is not there, keeps it loaded for the program's life and returns the
// address of its symbol `entry`; nullptr with the module's path and the reason in *error.
void* LoadModuleEntry(const std::string& fileName, const char* entry, std::string* error);

// A module whose entry, `const Api* entry()`, hands out a table of its functions. Loaded by the first Get
// (from any thread); a module that cannot be loaded is not tried again.
template <class Api>
class PluginModule {
public:
    PluginModule(const char* fileName, const char* entry) : fileName(fileName), entry(entry) {}

    // The module's functions; nullptr with the reason in *error when it cannot be loaded.
    const Api* Get(std::string* error) {
        std::call_once(once, [this] {
            if (void* found = LoadModuleEntry(fileName, entry, &failure)) {
                api = reinterpret_cast<const Api* (*)()>(found)();
            }
        });
        if (api == nullptr && error != nullptr) {
            *error = failure;
        }
        return api;
    }

private:
    const char* fileName;
    const char* entry;
    std::once_flag once;
    const Api* api = nullptr;
    std::string failure;
};

}  // namespace platform
