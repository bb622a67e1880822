// The kit's side of its codec modules: each function loads its module on first use and forwards to it.
// A module that cannot be loaded makes the call fail with the module's name and the loader's reason.
#include "CodecModules.h"

#include "platform/PluginModule.h"

namespace kit {
namespace detail {
namespace {

// Binds each codec module to a typed table of functions and passes the kit's calls through it. One
// template keeps a single module object per table type, and small accessors pair that type with
// its file and entry names. Each forwarding function fetches the table anew, gives up with false
// when it is null, and otherwise returns what the module's function returns. The functions in the
// inner namespace work on bytes, pixels and coders, apart from one that reads a TIFF by path;
// those in the outer one take file paths.
template <class Api>
const Api* Load(const char* fileName, const char* entry, std::string* error) {
    // The static exists once per Api, and its names are taken from the first call only. Two
    // modules sharing one Api type would therefore both get the first one's object. Its
    // initialisation is safe when several threads arrive together.
    static platform::PluginModule<Api> module(fileName, entry);
    return module.Get(error);
}

// The compiler cannot check that the named entry really provides this table type: type, file name
// and entry name must be changed together.
const OpenCvCodecApi* OpenCv(std::string* error) {
    return Load<OpenCvCodecApi>("libhalvicap_kit_opencv.so", "HalvicapKitOpenCv", error);
}
const MagickCodecApi* Magick(std::string* error) {
    return Load<MagickCodecApi>("libhalvicap_kit_magick.so", "HalvicapKitMagick", error);
}
const RawCodecApi* Raw(std::string* error) {
    return Load<RawCodecApi>("libhalvicap_kit_raw.so", "HalvicapKitRaw", error);
}
const TiffCodecApi* Tiff(std::string* error) {
    return Load<TiffCodecApi>("libhalvicap_kit_tiff.so", "HalvicapKitTiff", error);
}
const VideoReaderApi* Video(std::string* error) {
    return Load<VideoReaderApi>("libhalvicap_kit_video.so", "HalvicapKitVideo", error);
}

}  // namespace

bool DecodeWithOpenCv(std::span<const std::uint8_t> bytes, int reduce, Decoded& out, std::string& error) {
    const OpenCvCodecApi* api = OpenCv(&error);
    // The null test must come first: && then skips the call through the table, and the loader's
    // reason stays in the error.
    return api != nullptr && api->decode(bytes, reduce, out, error);
}

bool EncodeWithOpenCv(const char* extension, const cv::Mat& pixels, const cv::Mat& alpha,
                      std::vector<std::uint8_t>& out, std::string& error) {
    const OpenCvCodecApi* api = OpenCv(&error);
    return api != nullptr && api->encode(extension, pixels, alpha, out, error);
}

bool MagickCoderAvailable(const char* coder, bool forWriting) {
    // Without the module the coder counts as there: reading or writing then fails and says why.
    const MagickCodecApi* api = Magick(nullptr);
    // The loader's reason is not asked for here, since a yes or no cannot carry it. With the
    // module missing, Decode still tries the Magick reader, DecodeWithMagick asks for the table
    // again, and that second request supplies the message.
    return api == nullptr || api->coderAvailable(coder, forWriting);
}

bool DecodeWithMagick(const char* coder, std::span<const std::uint8_t> bytes, Decoded& out,
                      std::string& error) {
    const MagickCodecApi* api = Magick(&error);
    return api != nullptr && api->decode(coder, bytes, out, error);
}

bool EncodeWithMagick(const char* coder, int code, const cv::Mat& pixels, const cv::Mat& alpha,
                      std::vector<std::uint8_t>& out, std::string& error) {
    const MagickCodecApi* api = Magick(&error);
    return api != nullptr && api->encode(coder, code, pixels, alpha, out, error);
}

bool DecodeWithLibRaw(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error) {
    const RawCodecApi* api = Raw(&error);
    return api != nullptr && api->decode(bytes, out, error);
}

bool DecodeTiffFromFile(const std::string& path, int maxWidth, int maxHeight, Decoded& out) {
    // The whole file is read instead when the module is missing.
    const TiffCodecApi* api = Tiff(nullptr);
    // With no error parameter, a missing module and a failed decode look the same to the caller:
    // both are false.
    return api != nullptr && api->decodeFromFile(path, maxWidth, maxHeight, out);
}

bool DecodeWithLibTiff(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error) {
    const TiffCodecApi* api = Tiff(&error);
    return api != nullptr && api->decodeWithLibTiff(bytes, out, error);
}

}  // namespace detail

bool ReadTiffLayout(const std::string& path, TiffLayout& layout, std::string& error) {
    const detail::TiffCodecApi* api = detail::Tiff(&error);
    return api != nullptr && api->readLayout(path, layout, error);
}

bool WriteDeepTiff(const std::string& path, const cv::Mat& pixels, int recordedDepth, std::string& error,
                   const TiffSaveExtras& extras) {
    const detail::TiffCodecApi* api = detail::Tiff(&error);
    return api != nullptr && api->writeDeep(path, pixels, recordedDepth, error, extras);
}

bool ReadTiffTags(const std::string& path, TiffFacts& facts, std::string& error) {
    const detail::TiffCodecApi* api = detail::Tiff(&error);
    return api != nullptr && api->readTags(path, facts, error);
}

// Unlike its neighbours this takes the error as a pointer that may be null, so the loader writes
// to a local string first.
bool ReadVideoInfo(const std::string& path, VideoInfo* info, std::string* error) {
    std::string reason;
    const detail::VideoReaderApi* api = detail::Video(&reason);
    if (api == nullptr) {
        // The path goes in front of the loader's reason: "a.avi" and "not found" give "a.avi: not
        // found". Without an error pointer the text is dropped and only false remains.
        if (error != nullptr) {
            *error = path + ": " + reason;
        }
        return false;
    }
    // Both pointers go on as they came, so the module's function can receive a null error and has
    // to allow for it.
    return api->readInfo(path, info, error);
}

}  // namespace kit
