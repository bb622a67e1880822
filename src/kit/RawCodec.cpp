// LibRaw backend: camera raw files, developed to 8-bit colour with the camera's white balance.
#include <libraw/libraw.h>

#include <memory>
#include <opencv2/imgproc.hpp>

#include "Codecs.h"
#include "platform/Reason.h"

namespace kit::detail {
namespace {

// Larger sensors than this are refused before LibRaw allocates for them.
constexpr long long kMaxRawPixels = 400LL * 1000 * 1000;
// LibRaw's own memory limit, in megabytes; the pixel limit above is checked separately, once the
// header is read.
constexpr unsigned kMaxRawMemoryMb = 2048;

}  // namespace

// The header is read and checked first, then the samples are unpacked and developed. A failure
// sets error and returns false with out untouched.
bool DecodeWithLibRaw(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error) {
    auto raw = std::make_unique<LibRaw>();
    raw->imgdata.params.max_raw_memory_mb = kMaxRawMemoryMb;
    // LibRaw reads from the caller's buffer without copying it, so bytes must stay alive until
    // unpack is done.
    int status = raw->open_buffer(const_cast<std::uint8_t*>(bytes.data()), bytes.size());
    if (status != LIBRAW_SUCCESS) {
        error = std::string(QT_TRANSLATE_NOOP("reasons", "The file is not a camera raw file LibRaw knows")) +
                ": " + libraw_strerror(status);
        return false;
    }
    // Widened before multiplying, because two 16-bit sides can overflow an int. 24000 × 17000
    // makes 408 million and is refused; exactly 400 million passes.
    if (static_cast<long long>(raw->imgdata.sizes.raw_width) * raw->imgdata.sizes.raw_height >
        kMaxRawPixels) {
        error = QT_TRANSLATE_NOOP("reasons", "The raw picture is too large");
        return false;
    }
    raw->imgdata.params.use_camera_wb = 1;
    raw->imgdata.params.output_bps = 8;
    status = raw->unpack();
    if (status == LIBRAW_SUCCESS) {
        status = raw->dcraw_process();
    }
    if (status != LIBRAW_SUCCESS) {
        error = std::string(QT_TRANSLATE_NOOP("reasons", "The raw file could not be developed")) + ": " +
                libraw_strerror(status);
        return false;
    }
    std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t*)> image(
        raw->dcraw_make_mem_image(&status), &LibRaw::dcraw_clear_mem);
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->bits != 8 ||
        (image->colors != 1 && image->colors != 3)) {
        error = QT_TRANSLATE_NOOP("reasons", "The raw file could not be developed");
        return false;
    }
    // Only a view of LibRaw's image, which is freed on return, so both branches below must give
    // out.pixels memory of its own.
    const cv::Mat developed(image->height, image->width, CV_8UC(image->colors), image->data);
    if (image->colors == 3) {
        cv::cvtColor(developed, out.pixels, cv::COLOR_RGB2BGR);
    } else {
        out.pixels = developed.clone();
    }
    out.alpha.release();
    return true;
}

}  // namespace kit::detail
