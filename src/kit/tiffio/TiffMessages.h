// libtiff's messages for a file opened with TIFFOpenExt: the first error kept as the reason, warnings
// dropped.
#pragma once

#include <tiffio.h>

#include <string>

namespace kit::tiffio {

// Sets `options` to keep libtiff's first error of the file in `firstError` (dropped when null) and to drop
// its warnings.
void KeepFirstErrorOnly(TIFFOpenOptions* options, std::string* firstError);

}  // namespace kit::tiffio
