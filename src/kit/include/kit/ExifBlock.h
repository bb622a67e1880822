// EXIF for JPEG pictures: the capture record in the standard tags (Make, Model, Software, DateTimeOriginal
// with its milliseconds and offset, ExposureTime, BodySerialNumber) and the rest, with the scale, as
// Halvicap's key=value lines in the user comment. Qt-free; libexif underneath.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kit/PictureMetadata.h"

namespace kit {

// The APP1 payload ("Exif\0\0" and the TIFF structure); empty when libexif fails.
std::vector<std::uint8_t> ExifSegment(const PictureMetadata& metadata);
// Puts the EXIF segment into an encoded JPEG (after its JFIF segment); false when `jpeg` is no JPEG.
bool InsertExif(std::vector<std::uint8_t>& jpeg, const PictureMetadata& metadata);
// What a JPEG's EXIF says; nothing when it has none.
std::optional<PictureMetadata> ReadExif(std::span<const std::uint8_t> jpeg);

}  // namespace kit
