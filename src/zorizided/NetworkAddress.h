// The address a network camera is named by on the command line or in the settings.
#pragma once

#include <string>

namespace zorizided {

// True for an IPv4 literal ("192.168.1.20") or a host name ("camera-3.lab"): letters, digits and inner
// hyphens in dot-separated labels. Nothing else reaches the network library, so an address can never be
// read as an option or carry anything but a name.
bool IsNetworkAddress(const std::string& text);

}  // namespace zorizided
