// Makes the back end a --camera name chooses, from the library's one table of back ends.
#pragma once

#include <memory>
#include <string>

#include "Device.h"

namespace zorizided {

// The back end named by `name` (see camera/CameraBackends.h for the names); nullptr with the reason in
// `error` for an unknown name or a back end whose library cannot be used.
std::unique_ptr<Backend> MakeBackend(const std::string& name, std::string* error);

}  // namespace zorizided
