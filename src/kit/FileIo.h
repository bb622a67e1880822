// Reading whole files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::detail {

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace kit::detail
