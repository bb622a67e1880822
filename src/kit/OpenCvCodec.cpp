// OpenCV backend: BMP, JPEG, PNG, TIFF, JPEG 2000 files and PNM, read and written in memory.
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "Codecs.h"
#include "platform/Reason.h"

namespace kit::detail {
namespace {

// The reduced reads always give 8-bit colour without alpha, whatever the file holds; the unchanged
// read keeps depth, channels and alpha. A reduce of 4 turns 4000 × 3000 pixels into 1000 × 750,
// and any value but 2, 4 and 8 means full size.
int ReducedFlag(int reduce) {
    switch (reduce) {
        // Orientation tags are ignored here as in full-size reads, so both look alike.
        case 2:
            return cv::IMREAD_REDUCED_COLOR_2 | cv::IMREAD_IGNORE_ORIENTATION;
        case 4:
            return cv::IMREAD_REDUCED_COLOR_4 | cv::IMREAD_IGNORE_ORIENTATION;
        case 8:
            return cv::IMREAD_REDUCED_COLOR_8 | cv::IMREAD_IGNORE_ORIENTATION;
        default:
            return cv::IMREAD_UNCHANGED;
    }
}

// Brings what the decoder gave into the kit's layouts: 1 or 3 samples, 8 or 16 bits, alpha apart.
bool Normalise(cv::Mat decoded, Decoded& out, std::string& error) {
    // An unchanged read can give other sample types, such as the floating-point samples of some
    // TIFFs.
    if (decoded.depth() != CV_8U && decoded.depth() != CV_16U) {
        error = QT_TRANSLATE_NOOP("reasons", "The picture's samples are neither 8 nor 16 bits wide");
        return false;
    }
    const bool deep = decoded.depth() == CV_16U;
    cv::Mat alphaPlane;
    // With 2 or 4 channels the last one is alpha. Taking it off leaves the 1 or 3 that the kit
    // works with.
    if (decoded.channels() == 2 || decoded.channels() == 4) {
        std::vector<cv::Mat> planes;
        cv::split(decoded, planes);
        alphaPlane = planes.back();
        planes.pop_back();
        cv::merge(planes, decoded);
        // The alpha plane is kept at 8 bits even beside 16-bit pixels: 65535 / 257 = 255.
        if (deep) {
            alphaPlane.convertTo(alphaPlane, CV_8U, 1.0 / 257.0);
        }
    }
    out.pixels = decoded;
    // Empty when the picture has no alpha, which also clears what an earlier decode left in the
    // result.
    out.alpha = alphaPlane;
    return true;
}

}  // namespace

// An empty result returns false and leaves the error text untouched, so the caller has to supply a
// reason of its own.
bool DecodeWithOpenCv(std::span<const std::uint8_t> bytes, int reduce, Decoded& out, std::string& error) {
    try {
        // A header over the caller's bytes, without a copy. The cast is needed because cv::Mat
        // takes no const pointer; imdecode only reads from it.
        const cv::Mat buffer(1, static_cast<int>(bytes.size()), CV_8U,
                             const_cast<std::uint8_t*>(bytes.data()));
        cv::Mat decoded = cv::imdecode(buffer, ReducedFlag(reduce));
        if (decoded.empty()) {
            return false;  // OpenCV does not say why
        }
        return Normalise(decoded, out, error);
    } catch (const cv::Exception& e) {
        error = std::string(QT_TRANSLATE_NOOP("reasons", "The file could not be decoded")) + ": " + e.msg;
        return false;
    }
}

// The coder is a file extension with its dot. It decides whether 16-bit samples and alpha survive;
// where they do not, samples are reduced to 8 bits and alpha is left out without an error.
bool EncodeWithOpenCv(const char* coder, const cv::Mat& pixels, const cv::Mat& alpha,
                      std::vector<std::uint8_t>& out, std::string& error) {
    std::string extension = coder;
    std::vector<int> params;
    // These defaults hold for a coder not named below: 16 bits are kept, alpha is dropped.
    bool keepsDeep = true;
    bool keepsAlpha = false;
    if (extension == ".jpg") {
        params = {cv::IMWRITE_JPEG_QUALITY, 90};
        keepsDeep = false;
    } else if (extension == ".bmp") {
        keepsDeep = false;
    } else if (extension == ".png" || extension == ".tif") {
        keepsAlpha = true;
    } else if (extension == ".ras") {
        keepsDeep = false;
    } else if (extension == ".pnm") {
        // The sample count picks the PNM variant, and error texts then name that variant.
        extension = pixels.channels() == 1 ? ".pgm" : ".ppm";
    }
    try {
        cv::Mat image = pixels;
        if (!keepsDeep && image.depth() == CV_16U) {
            // The new sample type gets a buffer of its own, so the caller's pixels stay as they
            // are.
            image.convertTo(image, CV_8U, 1.0 / 257.0);
        }
        if (keepsAlpha && !alpha.empty()) {
            cv::Mat alphaPlane = alpha;
            // Merging needs planes of one depth, so 8-bit alpha is widened: 255 × 257 = 65535, the
            // reverse of the step in Normalise. The depth tested is that of the image after any
            // reduction.
            if (image.depth() == CV_16U) {
                alpha.convertTo(alphaPlane, CV_16U, 257.0);
            }
            std::vector<cv::Mat> planes;
            cv::split(image, planes);
            if (planes.size() == 1) {  // grey with alpha is written as colour with alpha
                planes = {planes[0], planes[0], planes[0]};
            }
            planes.push_back(alphaPlane);
            cv::merge(planes, image);
        }
        if (!cv::imencode(extension, image, out, params) || out.empty()) {
            error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "The picture could not be encoded as %1"),
                                     extension.substr(1));
            return false;
        }
        return true;
    } catch (const cv::Exception& e) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "The picture could not be encoded as %1"),
                                 extension.substr(1)) +
                ": " + e.msg;
        return false;
    }
}

}  // namespace kit::detail
