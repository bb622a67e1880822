// The picture harnesses' one move: the input's first byte picks a format hint of the harness's family (or
// none, so the content decides) and whether the picture is loaded whole or as a thumbnail; the rest is the
// file, named with the hint's extension as the program would find it.
#pragma once

#include <span>
#include <string>

#include "FuzzInput.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"

namespace fuzz {

struct Hint {
    int code;
    const char* extension;  // with the dot
};

inline void LoadPicture(std::span<const Hint> hints, const std::uint8_t* data, size_t size) {
    const Input input(data, size);
    const size_t choices = hints.size() + 1;  // the last: no hint
    const size_t choice = input.selector % choices;
    const bool thumbnail = (input.selector / choices) % 2 == 1;
    const int code = choice < hints.size() ? hints[choice].code : kit::kFormatUnknown;
    const std::string path = WriteScratchFile(
        std::string("picture") + (choice < hints.size() ? hints[choice].extension : ""), input.rest);
    kit::CxImage picture;
    const bool loaded = thumbnail ? picture.LoadThumbnail(path, code, 64, 48) : picture.Load(path, code);
    // A picture that loads is whole: every row can be read.
    if (loaded && (picture.GetWidth() <= 0 || picture.GetHeight() <= 0 || picture.Pixels().data == nullptr)) {
        std::abort();
    }
    if (!loaded && picture.GetLastError().empty()) {
        std::abort();  // every failure says why
    }
}

}  // namespace fuzz
