/*
 * Decides whether a text can name a camera: an IPv4 literal passes at once, and anything else must
 * split at its dots into valid labels.
 */
#include "NetworkAddress.h"

#include <arpa/inet.h>

#include <cctype>

namespace zorizided {
namespace {

constexpr std::size_t kMaxHostName = 253;
constexpr std::size_t kMaxLabel = 63;

bool IsLabel(const std::string& label) {
    if (label.empty() || label.size() > kMaxLabel || label.front() == '-' || label.back() == '-') {
        return false;
    }
    // The unsigned type matters: std::isalnum is undefined for negative characters.
    for (const unsigned char c : label) {
        if (std::isalnum(c) == 0 && c != '-') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsNetworkAddress(const std::string& text) {
    in_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) == 1) {
        return true;
    }
    if (text.empty() || text.size() > kMaxHostName) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // Without a further dot the length is huge and substr stops at the end of the text. Two
        // dots in a row give an empty label, which fails.
        if (!IsLabel(text.substr(start, dot - start))) {
            return false;
        }
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    // A name of digits and dots only is a malformed IPv4 literal, not a host.
    return text.find_first_not_of("0123456789.") != std::string::npos;
}

}  // namespace zorizided
