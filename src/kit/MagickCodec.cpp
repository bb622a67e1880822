// ImageMagick backend for the long tail of formats (GIF, ICO/CUR, TGA, PCX, WBMP, WMF, JPEG 2000
// code streams, PGX, MNG/JNG, JBIG, PSD, Sun raster).
//
// Files may come from anywhere, so ImageMagick is held on a short leash: it only ever sees bytes
// in memory with the coder named by us (never a file name, which it would interpret), a security
// policy allows only the coders of the codec table, resource limits cap what a hostile header can
// make it allocate, and what it writes is checked, because it quietly writes another format when
// an encoder is missing.
#include <Magick++.h>

#include <mutex>
#include <opencv2/core.hpp>

#include "Codecs.h"
#include "platform/Reason.h"

namespace kit::detail {
namespace {

// The coders of the codec table plus those they call for embedded pictures (PNG and JPEG
// inside ICO, MNG and JNG; raw grey planes inside JNG).
constexpr const char* kAllowedCoders =
    "{GIF,ICO,CUR,TGA,PCX,WBMP,WMF,J2K,JPC,JP2,PGX,MNG,JNG,PNG,JPEG,"
    "JBIG,JBG,PSD,SUN,RAS,GRAY}";

void SetUpMagick() {
    Magick::InitializeMagick(nullptr);
    const std::string policy = std::string(
                                   "<policymap>"
                                   "<policy domain=\"coder\" rights=\"none\" pattern=\"*\"/>"
                                   "<policy domain=\"coder\" rights=\"read|write\" pattern=\"") +
                               kAllowedCoders + "\"/></policymap>";
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::SetMagickSecurityPolicy(policy.c_str(), exception);
    MagickCore::DestroyExceptionInfo(exception);
    constexpr MagickCore::MagickSizeType MiB = 1024 * 1024;
    Magick::ResourceLimits::memory(512 * MiB);
    Magick::ResourceLimits::map(1024 * MiB);
    Magick::ResourceLimits::disk(2048 * MiB);
    Magick::ResourceLimits::width(32768);
    Magick::ResourceLimits::height(32768);
    Magick::ResourceLimits::area(static_cast<MagickCore::MagickSizeType>(kMaxPicturePixels));
    Magick::ResourceLimits::listLength(256);
}

void EnsureMagick() {
    static std::once_flag once;
    std::call_once(once, SetUpMagick);
}

}  // namespace

// Whether this ImageMagick has the coder and our policy lets it run.
bool MagickCoderAvailable(const char* coder, bool forWriting) {
    EnsureMagick();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    const MagickCore::MagickInfo* info = MagickCore::GetMagickInfo(coder, exception);
    MagickCore::DestroyExceptionInfo(exception);
    if (info == nullptr || (forWriting ? info->encoder == nullptr : info->decoder == nullptr)) {
        return false;
    }
    return MagickCore::IsRightsAuthorized(
               MagickCore::CoderPolicyDomain,
               forWriting ? MagickCore::WritePolicyRights : MagickCore::ReadPolicyRights,
               coder) == MagickCore::MagickTrue;
}

namespace {

// ImageMagick reports 16 bits for some 8-bit files (WBMP, JNG); only these formats really hold more.
bool CanBeDeep(std::string_view coder) {
    return coder == "PSD" || coder == "J2K" || coder == "JP2" || coder == "MNG";
}

// ImageMagick's texts start with the program's name and end in a source location
// ("kit_tests: corrupt image `' @ error/gif.c/ReadGIFImage/1304"): keep only the reason.
std::string CleanMessage(const std::exception& e) {
    std::string text = e.what();
    const std::string program = std::string(MagickCore::GetClientName()) + ": ";
    if (text.starts_with(program)) {
        text.erase(0, program.size());
    }
    const size_t at = text.find(" @ ");
    if (at != std::string::npos) {
        text.erase(at);
    }
    const size_t quotes = text.rfind(" `'");
    if (quotes != std::string::npos && quotes + 3 == text.size()) {
        text.erase(quotes);
    }
    return text;
}

bool IsGrey(const Magick::Image& image) {
    const MagickCore::ImageType type = image.type();
    return type == MagickCore::GrayscaleType || type == MagickCore::GrayscaleMatteType ||
           type == MagickCore::BilevelType;
}

}  // namespace

bool DecodeWithMagick(const char* coder, std::span<const std::uint8_t> bytes, Decoded& out,
                      std::string& error) {
    EnsureMagick();
    try {
        Magick::Image image;
        image.quiet(false);
        image.subRange(1);  // first frame of an animation or icon set
        image.magick(coder);
        try {
            image.read(Magick::Blob(bytes.data(), bytes.size()));
        } catch (const Magick::WarningCorruptImage&) {
            throw;  // damaged data: refuse the partial picture
        } catch (const Magick::Warning&) {
            // Other warnings (unknown tags and the like) leave a sound picture behind.
        }
        const int width = static_cast<int>(image.columns());
        const int height = static_cast<int>(image.rows());
        if (width <= 0 || height <= 0) {
            error = QT_TRANSLATE_NOOP("reasons", "The file holds no picture");
            return false;
        }
        const bool deep = image.depth() > 8 && CanBeDeep(coder);
        const int depth = deep ? CV_16U : CV_8U;
        const MagickCore::StorageType storage = deep ? MagickCore::ShortPixel : MagickCore::CharPixel;
        const bool grey = IsGrey(image);
        out.pixels.create(height, width, CV_MAKETYPE(depth, grey ? 1 : 3));
        image.write(0, 0, width, height, grey ? "R" : "BGR", storage, out.pixels.data);
        out.alpha.release();
        if (image.matte()) {
            out.alpha.create(height, width, CV_8UC1);
            image.write(0, 0, width, height, "A", MagickCore::CharPixel, out.alpha.data);
        }
        return true;
    } catch (const std::exception& e) {
        const bool damaged = dynamic_cast<const Magick::WarningCorruptImage*>(&e) != nullptr ||
                             dynamic_cast<const Magick::ErrorCorruptImage*>(&e) != nullptr;
        error = (damaged ? std::string(QT_TRANSLATE_NOOP("reasons", "The file is damaged"))
                         : platform::Reason(QT_TRANSLATE_NOOP("reasons", "The file could not be read as %1"),
                                            coder)) +
                ": " + CleanMessage(e);
    }
    return false;
}

bool EncodeWithMagick(const char* coder, int code, const cv::Mat& pixels, const cv::Mat& alpha,
                      std::vector<std::uint8_t>& out, std::string& error) {
    EnsureMagick();
    if (!MagickCoderAvailable(coder, true)) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "%1 pictures cannot be written on this system"),
                                 coder);
        return false;
    }
    const std::string_view name(coder);
    if ((name == "ICO" || name == "CUR") && (pixels.cols > 256 || pixels.rows > 256)) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "%1 pictures can be at most 256 × 256 pixels"),
                                 coder);
        return false;
    }
    try {
        const bool deep = pixels.depth() == CV_16U;
        cv::Mat samples = pixels;
        std::string map = pixels.channels() == 1 ? "I" : "BGR";
        if (!alpha.empty()) {
            cv::Mat alphaPlane = alpha;
            if (deep) {
                alpha.convertTo(alphaPlane, CV_16U, 257.0);
            }
            std::vector<cv::Mat> planes;
            cv::split(pixels, planes);
            if (planes.size() == 1) {
                planes = {planes[0], planes[0], planes[0]};
            }
            planes.push_back(alphaPlane);
            cv::merge(planes, samples);
            map = "BGRA";
        }
        if (!samples.isContinuous()) {
            samples = samples.clone();
        }
        Magick::Image image(samples.cols, samples.rows, map,
                            deep ? MagickCore::ShortPixel : MagickCore::CharPixel, samples.data);
        image.quiet(true);
        image.depth(deep ? 16 : 8);
        image.magick(coder);
        if (std::string_view(coder) == "JNG") {
            image.quality(90);  // the JPEG inside, as for JPEG files
        }
        Magick::Blob blob;
        image.write(&blob);
        const auto* data = static_cast<const std::uint8_t*>(blob.data());
        out.assign(data, data + blob.length());
    } catch (const std::exception& e) {
        error =
            platform::Reason(QT_TRANSLATE_NOOP("reasons", "The picture could not be encoded as %1"), coder) +
            ": " + CleanMessage(e);
        return false;
    }
    // ImageMagick falls back to another format when an encoder is missing: check the result.
    const char* written = SniffFormat(out, true);
    const Codec* writtenCodec = written != nullptr ? FindCodecByName(written) : nullptr;
    if (out.empty() || (writtenCodec != nullptr && writtenCodec->code != code)) {
        error =
            platform::Reason(QT_TRANSLATE_NOOP("reasons", "ImageMagick did not produce a %1 file"), coder) +
            (written != nullptr
                 ? ": " + platform::Reason(QT_TRANSLATE_NOOP("reasons", "it wrote %1"), written)
                 : std::string());
        out.clear();
        return false;
    }
    return true;
}

}  // namespace kit::detail
