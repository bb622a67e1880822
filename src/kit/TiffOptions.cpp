// libtiff's messages collected per file.
#include "TiffOptions.h"

#include <cstdarg>
#include <cstdio>

namespace kit::detail {
namespace {

int CollectMessage(TIFF*, void* userData, const char* module, const char* format, va_list args) {
    auto* text = static_cast<std::string*>(userData);
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (text != nullptr && text->empty()) {
        *text = std::string(module != nullptr ? module : "TIFF") + ": " + buffer;
    }
    return 1;
}

int IgnoreMessage(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

}  // namespace

TiffOptions QuietTiffOptions(std::string* errors) {
    TiffOptions options(TIFFOpenOptionsAlloc());
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), CollectMessage, errors);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreMessage, nullptr);
    return options;
}

}  // namespace kit::detail
