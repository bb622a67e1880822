// Makes the back end a --camera name chooses, from the library's one table of back ends.
#pragma once

#include <memory>
#include <string>

#include "Device.h"

namespace zorizided {

// The back end named by `name` (see camera/CameraBackends.h for the names); nullptr with the reason in
// `error` for an unknown name or a back end whose library cannot be used.
std::unique_ptr<Backend> MakeBackend(const std::string& name, std::string* error);
// The back end of the one network camera at `address` (an IPv4 address or a host name), as
// "aravis:ADDRESS" makes it.
std::unique_ptr<Backend> MakeNetworkCameraBackend(const std::string& address, std::string* error);
// Both back ends' cameras as one list, `first`'s first.
std::unique_ptr<Backend> CombineBackends(std::unique_ptr<Backend> first, std::unique_ptr<Backend> second);

}  // namespace zorizided
