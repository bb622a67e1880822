/*
 * Fetches the backend module's factory by symbol name at run time and calls it through its C
 * signature, then hands the result on as an owned backend.
 */
#include "backends/aravis/AravisPlugin.h"
#include "platform/PluginModule.h"
#include "platform/TextMarker.h"

namespace zorizided {

std::unique_ptr<Backend> LoadAravisBackend(bool fake, const std::string& address, std::string* error) {
    void* entry = platform::LoadModuleEntry("libhalvicap_aravis.so", "HalvicapMakeAravisBackend", error);
    if (entry == nullptr) {
        *error = std::string(QT_TRANSLATE_NOOP("reasons", "the network camera support cannot be loaded")) +
                 ": " + *error;
        return nullptr;
    }
    // Zeroed, so the text below ends properly even if the factory writes no reason.
    char reason[256] = {};
    std::unique_ptr<Backend> backend(
        reinterpret_cast<HalvicapAravisFactory>(entry)(fake ? 1 : 0, address.c_str(), reason, sizeof reason));
    if (!backend) {
        *error = std::string("Aravis: ") + reason;
    }
    return backend;
}

}  // namespace zorizided
