// The Aravis (GenICam) backend lives in a module of its own, loaded when it is asked for, so that a machine
// without the Aravis library still runs the program on its other backends. This is the module's one entry.
#pragma once

#include "Device.h"

extern "C" {
// A new backend over Aravis's devices; `fake` also enables Aravis's in-process fake camera. With an
// `address` (a checked host name or IPv4 literal; "" for none) the backend has the one network camera
// there instead. nullptr with a reason in `error` (at least 256 bytes) when Aravis cannot be used.
using HalvicapAravisFactory = zorizided::Backend* (*)(int fake, const char* address, char* error,
                                                      unsigned errorSize);
zorizided::Backend* HalvicapMakeAravisBackend(int fake, const char* address, char* error, unsigned errorSize);
// For tests: every open camera loses its control connection, as when it is pulled out.
void HalvicapAravisLoseControl();
}

namespace zorizided {

// Loads the module (beside the program) and makes its backend; nullptr with the reason in `error`.
std::unique_ptr<Backend> LoadAravisBackend(bool fake, const std::string& address, std::string* error);

}  // namespace zorizided
