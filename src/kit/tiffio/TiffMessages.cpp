/*
 * Gives an opened TIFF its own message handlers: errors go into the caller's string while it is
 * still empty, warnings vanish, and the string must outlive the open file.
 */
#include "TiffMessages.h"

#include <cstdarg>
#include <cstdio>

namespace kit::tiffio {
namespace {

int KeepFirstError(TIFF*, void* userData, const char* module, const char* format, va_list args) {
    auto* text = static_cast<std::string*>(userData);
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (text != nullptr && text->empty()) {
        *text = std::string(module != nullptr ? module : "TIFF") + ": " + buffer;
    }
    // Nonzero tells libtiff that the message is dealt with, so its global handler is not called as
    // well.
    return 1;
}

int Ignore(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

}  // namespace

void KeepFirstErrorOnly(TIFFOpenOptions* options, std::string* firstError) {
    TIFFOpenOptionsSetErrorHandlerExtR(options, KeepFirstError, firstError);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Ignore, nullptr);
}

}  // namespace kit::tiffio
