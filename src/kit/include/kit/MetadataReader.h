// A picture file's metadata as the kit reads it: ImageJ's block and Halvicap's keys or OME-XML from a TIFF's
// description, EXIF from a JPEG. Whatever the file does not say stays unknown; a damaged description loses
// its scale, with the reason in scaleProblem, and nothing else.
#pragma once

#include <string>

#include "kit/PictureMetadata.h"

namespace kit {

// formatCode is the kit's format the file was read as (FormatCodes.h); other formats carry nothing here.
PictureMetadata ReadPictureMetadata(const std::string& path, int formatCode);

// OME-XML as an OME-TIFF's first description holds it.
PictureMetadata ParseOmeXml(const std::string& xml);

}  // namespace kit
