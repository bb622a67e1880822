// What a TIFF file's first page says about itself, read with libtiff.
#include <tiffio.h>

#include <cstdio>
#include <memory>

#include "TiffMessages.h"
#include "kit/TiffPages.h"
#include "platform/Reason.h"

namespace kit {
namespace {

// Lets the unique_ptr close the file on every way out; it is not called for a null handle.
struct Closer {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

// The characters belong to libtiff and last only as long as the open file, so they are copied. A
// missing tag gives an empty text.
std::string Ascii(TIFF* tif, ttag_t tag) {
    const char* value = nullptr;
    return TIFFGetField(tif, tag, &value) == 1 && value != nullptr ? std::string(value) : std::string();
}

const char* CompressionText(std::uint16_t compression) {
    switch (compression) {
        case COMPRESSION_NONE:
            return "none";
        // Deflate has two codes in TIFF, the registered one and an older one, for the same kind of
        // data.
        case COMPRESSION_ADOBE_DEFLATE:
        case COMPRESSION_DEFLATE:
            return "deflate";
        case COMPRESSION_ZSTD:
            return "zstd";
        case COMPRESSION_LZW:
            return "lzw";
        case COMPRESSION_PACKBITS:
            return "packbits";
        case COMPRESSION_JPEG:
        case COMPRESSION_OJPEG:
            return "jpeg";
        default:
            return "other";
    }
}

}  // namespace

bool ReadTiffFacts(const std::string& path, TiffFacts& facts, std::string& error) {
    // Must be declared before the handle: libtiff keeps a pointer to it for its messages until the
    // file is closed, and locals are destroyed in reverse order.
    std::string messages;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    tiffio::KeepFirstErrorOnly(options, &messages);
    const std::unique_ptr<TIFF, Closer> tif(TIFFOpenExt(path.c_str(), "r", options));
    // The options are needed only for the opening call and are freed whether or not it succeeded.
    TIFFOpenOptionsFree(options);
    if (tif == nullptr) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot read the TIFF tags of %1"), path) +
                (messages.empty() ? "" : ": " + messages);
        return false;
    }
    // Collected apart and moved out at the end, so a failed opening leaves the caller's facts
    // unchanged.
    TiffFacts read;
    // libtiff writes through untyped variadic pointers, so each variable must have exactly the
    // width of its tag. The compiler cannot catch a mismatch, which would overwrite neighbouring
    // memory.
    std::uint32_t width = 0, height = 0, rows = 0;
    std::uint16_t bits = 0, samples = 0, compression = COMPRESSION_NONE, unit = 0;
    float resolution = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    // The defaulted calls fill in TIFF's standard value for an absent tag, such as 1 bit and 1
    // sample.
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ROWSPERSTRIP, &rows);
    read.width = int(width);
    read.height = int(height);
    read.bitsPerSample = bits;
    read.samplesPerPixel = samples;
    read.compression = CompressionText(compression);
    read.rowsPerStrip = rows;
    read.bigTiff = TIFFIsBigTIFF(tif.get()) != 0;
    // Has no default here: without the tag, the initial value in TiffFacts stays.
    if (TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &resolution) == 1) {
        read.xResolution = resolution;
    }
    if (TIFFGetField(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit) == 1) {
        read.resolutionUnit = unit;
    }
    read.description = Ascii(tif.get(), TIFFTAG_IMAGEDESCRIPTION);
    read.dateTime = Ascii(tif.get(), TIFFTAG_DATETIME);
    read.make = Ascii(tif.get(), TIFFTAG_MAKE);
    read.model = Ascii(tif.get(), TIFFTAG_MODEL);
    read.software = Ascii(tif.get(), TIFFTAG_SOFTWARE);
    // Counting walks the chain of directories, while the tags above come from the first one,
    // current since opening.
    read.pages = int(TIFFNumberOfDirectories(tif.get()));
    facts = std::move(read);
    return true;
}

}  // namespace kit
