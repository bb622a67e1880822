// libtiff's messages collected per file.
#include "TiffOptions.h"

#include "tiffio/TiffMessages.h"

namespace kit::detail {

TiffOptions QuietTiffOptions(std::string* errors) {
    TiffOptions options(TIFFOpenOptionsAlloc());
    tiffio::KeepFirstErrorOnly(options.get(), errors);
    return options;
}

}  // namespace kit::detail
