// What a picture carries besides its pixels: its scale and the camera settings it was captured with, and the
// text forms they take in files (docs/picture-metadata.md): ImageJ's description block with Halvicap's own
// keys in it, and OME-XML. Qt-free, so that the capture engine writes exactly what the kit writes.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

// The length one pixel spans. A picture without a scale has unitsPerPixel 0: nothing is invented for it.
struct PictureScale {
    double unitsPerPixel = 0;
    std::string unit;  // the measurement library's spelling: "nm", "µm", "mm", "cm", "m", "in", "mil"
    std::string name;  // the calibration's name, when it has one
    bool Known() const { return unitsPerPixel > 0 && !unit.empty(); }
    bool operator==(const PictureScale&) const = default;
};

// The camera and its settings when a picture was taken. Unknown values: empty texts, negative numbers.
struct CaptureRecord {
    std::int64_t takenUnixMs = 0;  // wall clock; 0 for a picture that was not captured here
    int utcOffsetMinutes = 0;      // of the local time then
    std::string make;
    std::string model;
    std::string serial;
    std::string software;  // "Halvicap 1.2.0"
    double exposureMs = -1;
    double gain = -1;  // linear factor
    int bitDepth = 0;  // bits per sample of the picture
    int width = 0;     // the resolution the camera captured at
    int height = 0;
    int binning = 0;
    std::array<double, 3> whiteBalance{-1, -1, -1};  // red, green, blue gains; 1 is neutral
    int blackLevel = -1;
    int flatField = -1;  // 1 on, 0 off
    bool Known() const { return takenUnixMs != 0; }
    bool operator==(const CaptureRecord&) const = default;
};

// Pages of one file taken as a time series. A series of more than one channel keeps each picture as that
// many grey pages, one per channel (ImageJ's composite layout), so `pages` counts pictures, not pages.
struct SeriesInfo {
    int pages = 1;
    double intervalSec = 0;  // between pages; 0 when not known
    int channels = 1;
};

struct PictureMetadata {
    PictureScale scale;
    CaptureRecord capture;
    SeriesInfo series;
    // Reading only: why a scale the file names was not taken (a damaged description); empty otherwise.
    std::string scaleProblem;
};

// The program's name and version for the Software tag.
std::string SoftwareName();
// The record's local time: "2026-03-01T14:30:05.123+01:00"; the TIFF and EXIF form "2026:03:01 14:30:05";
// the milliseconds alone, "123" (EXIF's SubSecTime).
std::string IsoTime(const CaptureRecord& record);
std::string TiffDateTime(const CaptureRecord& record);
std::string Milliseconds(const CaptureRecord& record);
// A record's time from the ISO form (an offset is optional); false when it is not one.
bool ParseIsoTime(std::string_view text, CaptureRecord& record);
// The record's time and the local time's offset then.
void SetTakenTime(CaptureRecord& record, std::chrono::system_clock::time_point when);

// The record as (key, value) pairs in their documented order, known values only. Keys without the prefix:
// "taken", "make", "model", "serial", "software", "exposure_ms", "gain", "bit_depth", "resolution",
// "binning", "white_balance", "black_level", "flat_field".
std::vector<std::pair<std::string, std::string>> CaptureFields(const CaptureRecord& record);
// Takes one field; false for an unknown key or a value that is not of its kind (the record is unchanged).
bool ReadCaptureField(CaptureRecord& record, std::string_view key, std::string_view value);
// The scale as the description writes it, "0.25 um/px", or "none"; and back (nothing when it is neither).
std::string ScaleText(const PictureScale& scale);
std::optional<PictureScale> ParseScaleText(std::string_view text);
// Texts inside key=value lines: bytes outside printable ASCII and the characters "%", "=" and "\" as %XX.
std::string EscapeValue(std::string_view text);
std::string UnescapeValue(std::string_view text);

// ImageJ's name of a unit ("micron" for µm) and our unit of an ImageJ or OME name; empty when unknown.
std::string ImageJUnit(std::string_view unit);
std::string UnitFromImageJ(std::string_view name);
std::string OmeUnit(std::string_view unit);
std::string UnitFromOme(std::string_view name);

// The description of a TIFF's first page: ImageJ's block (so that ImageJ and Fiji open the picture with its
// scale and a series as frames with their interval), then Halvicap's keys ("halvicap.scale=...").
std::string ImageJDescription(const PictureMetadata& metadata);
// Reads such a description; resolution is the TIFF's XResolution in pixels per the description's unit (0
// when absent). A description that is no ImageJ block gives nothing. A damaged one gives what could be read,
// the scale left unknown and the reason in scaleProblem.
std::optional<PictureMetadata> ParseImageJDescription(std::string_view text, double resolution);

// The OME-XML of an OME-TIFF: one image of `pages` planes in time, each plane one page.
struct OmeImage {
    int width = 0;
    int height = 0;
    int samplesPerPixel = 1;  // 3: one RGB channel (interleaved samples)
    int bitsPerSample = 8;
    int pages = 1;
    std::vector<double> planeSeconds;  // each page's time after the first, or empty: no planes listed
};
std::string OmeXml(const PictureMetadata& metadata, const OmeImage& image);

}  // namespace kit
