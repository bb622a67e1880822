// libtiff opened quietly: its messages go into the file's error text instead of the terminal.
#pragma once

#include <tiffio.h>

#include <memory>
#include <string>

namespace kit::detail {

struct TiffOptionsDeleter {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};
using TiffOptions = std::unique_ptr<TIFFOpenOptions, TiffOptionsDeleter>;

// Options that keep the first error message in *errors (dropped when errors is null) and drop
// warnings; the string must outlive the TIFF opened with them.
TiffOptions QuietTiffOptions(std::string* errors);

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

}  // namespace kit::detail
