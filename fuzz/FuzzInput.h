// What the harnesses share: a private scratch folder for the files they hand to the parsers, and the first
// byte of an input choosing among a harness's variants.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

inline std::filesystem::path MakeScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/halvicap-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

inline void RemoveScratchFolder();

// A folder of this process under $TMPDIR (or /tmp), removed at exit; nothing is written anywhere else.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = MakeScratchFolder();
    // Registered after the folder's name exists, so the name outlives the clean-up.
    [[maybe_unused]] static const bool removedAtExit = std::atexit(RemoveScratchFolder) == 0;
    return folder;
}

inline void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

// Writes `bytes` to `name` in the scratch folder and returns its path.
inline std::string WriteScratchFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path path = ScratchFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

// An input split into a selector (its first byte, 0 when empty) and the rest.
struct Input {
    std::uint8_t selector = 0;
    std::span<const std::uint8_t> rest;

    Input(const std::uint8_t* data, size_t size) {
        if (size > 0) {
            selector = data[0];
            rest = {data + 1, size - 1};
        }
    }
    std::string_view Text() const { return {reinterpret_cast<const char*>(rest.data()), rest.size()}; }
};

}  // namespace fuzz
