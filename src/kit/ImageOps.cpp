// The kit's pixel operations: geometry, lookup tables and channel work, on OpenCV primitives
// where one fits and with the kit's own formulas where the result must match them exactly.
#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "Samples.h"
#include "kit/CxImage.h"
#include "platform/TextMarker.h"

namespace kit {
namespace {

// Changes pictures in memory: geometry, tone tables, saturation, grey and depth conversion, and
// splitting or joining channels. Tone changes are built as 256-entry tables and carried out by
// ApplyLut or CopyMapped, which also serve 16-bit samples. Matrices share buffers when assigned,
// so an operation either writes to a new buffer or calls PrepareInPlaceChange first. Operations
// that change the picture's size or turn it also reset the selection. Samples are stored in the
// order blue, green, red.
std::uint8_t Clamp(double value) {
    // The cast drops the fraction, so callers that want rounding add 0.5 first.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
}

// Grey from colour with the kit's weights; the same for 8- and 16-bit samples.
template <typename T>
void GreyRows(const cv::Mat& colour, cv::Mat& grey) {
    cv::parallel_for_(cv::Range(0, colour.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const T* in = colour.ptr<T>(y);
            T* out = grey.ptr<T>(y);
            for (int x = 0; x < colour.cols; ++x, in += 3) {
                // The weights add up to 1024, which the shift divides out, so equal samples keep
                // their value: white stays 255. Pure red gives 306 * 255 >> 10 = 76.
                out[x] = static_cast<T>((306LL * in[2] + 601LL * in[1] + 117LL * in[0]) >> 10);
            }
        }
    });
}

}  // namespace

namespace detail {

// A one-channel matrix comes back as it is, sharing its buffer, so a caller that writes to the
// result must make sure it owns it. The depth is kept.
cv::Mat GreyOf(const cv::Mat& pixels) {
    if (pixels.channels() == 1) {
        return pixels;
    }
    cv::Mat grey(pixels.size(), CV_MAKETYPE(pixels.depth(), 1));
    if (pixels.depth() == CV_16U) {
        GreyRows<std::uint16_t>(pixels, grey);
    } else {
        GreyRows<std::uint8_t>(pixels, grey);
    }
    return grey;
}

cv::Mat EightBit(const cv::Mat& pixels) {
    if (pixels.depth() == CV_8U) {
        return pixels;
    }
    cv::Mat out;
    // convertTo rounds and saturates: 65535 / 256 is 255.996, rounds to 256 and is held at 255.
    // Pixels that are already 8-bit are returned above without a copy.
    pixels.convertTo(out, CV_8U, 1.0 / 256.0);
    return out;
}

}  // namespace detail

namespace {

// Hue, saturation and lightness on a 0 … 255 scale, integer forward form and single-precision
// way back, as the kit's saturation adjustment fixes them.
struct Hsl {
    int h, s, l;
};

Hsl ToHsl(int r, int g, int b) {
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    // Greys leave with saturation 0 and the fixed hue 170. Lightness is the mean of the largest
    // and smallest sample, rounded: 255 and 0 give 128.
    Hsl out{170, 0, ((mx + mn) * 255 + 255) / 510};
    if (mx == mn) {
        return out;
    }
    const int sum = mx + mn;
    // Neither divisor can be zero: the samples differ here, so their sum lies between 1 and 509.
    // Half the divisor is added to round the integer division.
    out.s =
        out.l <= 127 ? ((mx - mn) * 255 + sum / 2) / sum : ((mx - mn) * 255 + (510 - sum) / 2) / (510 - sum);
    const int d = mx - mn;
    const int rd = ((mx - r) * 42 + d / 2) / d;
    const int gd = ((mx - g) * 42 + d / 2) / d;
    const int bd = ((mx - b) * 42 + d / 2) / d;
    // Red, green and blue start their sectors at 0, 85 and 170, and the other two samples shift
    // the hue by up to 42 either way. A red of 255 with green 0 and blue 128 gives 21 - 42 = -21,
    // which the next line wraps to 235.
    const int h = r == mx ? bd - gd : g == mx ? 85 + rd - bd : 170 + gd - rd;
    out.h = ((h % 256) + 256) % 256;
    return out;
}

// One sample as a function of hue: it rises from m1 to m2 over the first 60 degrees, holds m2
// until 180, falls back by 240 and then stays at m1. One correction by 360 is enough, as FromHsl
// passes values from -120 to 480.
float HueValue(float m1, float m2, float hue) {
    if (hue > 360.0f) {
        hue -= 360.0f;
    } else if (hue < 0.0f) {
        hue += 360.0f;
    }
    if (hue < 60.0f) {
        return m1 + (m2 - m1) * hue / 60.0f;
    }
    if (hue < 180.0f) {
        return m2;
    }
    if (hue < 240.0f) {
        return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    }
    return m1;
}

void FromHsl(const Hsl& hsl, std::uint8_t* bgr) {
    const float h = hsl.h * 360.0f / 255.0f;
    const float s = hsl.s / 255.0f;
    const float l = hsl.l / 255.0f;
    // m1 and m2 are the lowest and highest sample of the colour and add up to twice the lightness.
    // The three samples are the same curve read 120 degrees apart.
    const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float m1 = 2.0f * l - m2;
    // An exact comparison works because s is 0 precisely when the integer saturation is 0. The hue
    // has no meaning then and is not used.
    if (s == 0.0f) {
        bgr[0] = bgr[1] = bgr[2] = static_cast<std::uint8_t>(l * 255.0f);
        return;
    }
    bgr[2] = static_cast<std::uint8_t>(HueValue(m1, m2, h + 120.0f) * 255.0f);
    bgr[1] = static_cast<std::uint8_t>(HueValue(m1, m2, h) * 255.0f);
    bgr[0] = static_cast<std::uint8_t>(HueValue(m1, m2, h - 120.0f) * 255.0f);
}

}  // namespace

using detail::EightBit;
using detail::GreyOf;

// Contrast is a percentage change of slope around 128, and brightness is added after it. With
// contrast 50 and brightness 0, level 100 becomes -28 * 1.5 + 128.5 = 86.5, stored as 86. At
// contrast -100 the whole table has one value.
std::array<std::uint8_t, 256> BrightnessContrastTable(int brightness, int contrast) {
    const float k = static_cast<float>(100 + contrast) * 0.01f;
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        // All in single precision, as the kit's formula is: a product that is n + 0.5 in exact arithmetic
        // rounds to exactly that, where widening k (a little below 1.3 for contrast 30) would lose a level.
        const float value = static_cast<float>(i - 128) * k + static_cast<float>(brightness) + 128.0f + 0.5f;
        table[i] = Clamp(value);
    }
    return table;
}

std::array<std::uint8_t, 256> GammaTable(float gamma) {
    std::array<std::uint8_t, 256> table{};
    // Zero or a negative gamma gives the identity table, which avoids the division below.
    if (gamma <= 0.0f) {
        for (int i = 0; i < 256; ++i) {
            table[i] = static_cast<std::uint8_t>(i);
        }
        return table;
    }
    const double e = 1.0 / gamma;
    // Scales the curve so that 255 maps to itself. With gamma 2, level 64 becomes 8 / 0.0626 =
    // 127.75, stored as 127.
    const double d = std::pow(255.0, e) / 255.0;
    for (int i = 0; i < 256; ++i) {
        // The small allowance keeps results that are whole numbers in exact arithmetic (255 above
        // all) from dropping one level through rounding of the powers.
        table[i] = Clamp(std::pow(i, e) / d + 1e-9);
    }
    return table;
}

std::array<std::uint8_t, 256> LevelsTable(int black, int white) {
    // Black is held to at most 253 and white to between 2 and 255; just the low 16 bits of both
    // arguments count.
    const int lo = std::min(black & 0xffff, 253);
    const int whiteLow = white & 0xffff;
    const int hi = whiteLow < 2 ? 2 : std::min(whiteLow, 255);
    std::array<std::uint8_t, 256> table{};
    // With black 50 and white 200, level 125 becomes 75 / 150 * 255 = 127.5 and rounds to 128.
    // When white is not above black, this loop does not run, so there is no division by zero.
    for (int i = lo + 1; i < hi; ++i) {
        table[i] = Clamp(std::floor(static_cast<double>(i - lo) / (hi - lo) * 255.0 + 0.5));
    }
    for (int i = 0; i <= lo; ++i) {
        table[i] = 0;
    }
    // Runs last so that white wins where the ranges overlap: black 200 and white 100 give 0 below
    // 100 and 255 from there on.
    for (int i = hi; i < 256; ++i) {
        table[i] = 255;
    }
    return table;
}

std::array<std::uint8_t, 256> ChainTables(const std::array<std::uint8_t, 256>& first,
                                          const std::array<std::uint8_t, 256>& second) {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        // The first table is applied before the second, and swapping them generally gives another
        // result. One pass over the pixels then does the work of two.
        table[i] = second[first[i]];
    }
    return table;
}

// Gives this picture its own buffers before samples are overwritten, since a cv::Mat copy held
// elsewhere shares them. Changed comes first: otherwise the display form would count as another
// holder and force a needless clone. An empty matrix has a null u.
void CxImage::PrepareInPlaceChange() {
    Changed();  // the display form holds a reference too
    for (cv::Mat* m : {&pixels, &alpha}) {
        if (m->u != nullptr && m->u->refcount > 1) {
            *m = m->clone();
        }
    }
}

bool CxImage::Resample(int width, int height) {
    if (!IsValid() || width <= 0 || height <= 0) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot resample without a picture or to an empty size"));
    }
    // Nearest neighbour repeats or skips existing samples and blends none. Pixels and alpha use
    // the same method, so they stay aligned.
    cv::resize(pixels, pixels, cv::Size(width, height), 0, 0, cv::INTER_NEAREST);
    if (HasAlpha()) {
        cv::resize(alpha, alpha, cv::Size(width, height), 0, 0, cv::INTER_NEAREST);
    }
    selection = cv::Rect();
    Changed();
    return true;
}

// Into new buffers: a square picture would otherwise be rotated inside the buffer a caller still shares.
void CxImage::Rotate(int rotation) {
    // The selection and the display form are left to the callers, which reset both after turning.
    for (cv::Mat* m : {&pixels, &alpha}) {
        if (!m->empty()) {
            cv::Mat turned;
            cv::rotate(*m, turned, rotation);
            *m = turned;
        }
    }
}

bool CxImage::RotateLeft() {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to rotate"));
    }
    Rotate(cv::ROTATE_90_COUNTERCLOCKWISE);
    // The selection is in the coordinates of the picture before the turn, where width and height
    // were exchanged.
    selection = cv::Rect();
    Changed();
    return true;
}

bool CxImage::RotateRight() {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to rotate"));
    }
    Rotate(cv::ROTATE_90_CLOCKWISE);
    selection = cv::Rect();
    Changed();
    return true;
}

bool CxImage::Mirror() {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to mirror"));
    }
    PrepareInPlaceChange();
    // 1 swaps left and right; Flip passes 0 to swap top and bottom.
    cv::flip(pixels, pixels, 1);
    if (HasAlpha()) {
        cv::flip(alpha, alpha, 1);
    }
    Changed();
    return true;
}

bool CxImage::Flip() {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to flip"));
    }
    PrepareInPlaceChange();
    cv::flip(pixels, pixels, 0);
    if (HasAlpha()) {
        cv::flip(alpha, alpha, 0);
    }
    Changed();
    return true;
}

bool CxImage::Crop(const cv::Rect& rect) {
    const cv::Rect inside = rect & cv::Rect(0, 0, pixels.cols, pixels.rows);
    if (inside.area() <= 0) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "The crop rectangle lies outside the picture"));
    }
    // The clone gives the result a buffer of its own; a plain view would keep the whole old
    // picture in memory. A rectangle reaching over the edge is clipped: 20 x 20 at (90, 70) in a
    // 100 x 80 picture leaves 10 x 10.
    pixels = pixels(inside).clone();
    if (HasAlpha()) {
        alpha = alpha(inside).clone();
    }
    selection = cv::Rect();
    Changed();
    return true;
}

bool CxImage::CropToSelection() {
    if (!SelectionIsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no selection to crop to"));
    }
    // Crop receives a reference to the very selection it later resets, which works because it has
    // copied the clipped rectangle by then.
    return Crop(selection);
}

bool CxImage::ApplyLut(const std::array<std::uint8_t, 256>& table) {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to adjust"));
    }
    PrepareInPlaceChange();
    if (!IsDeep()) {
        // The same table serves each colour channel, and the alpha plane is not touched. The
        // const_cast is needed because the cv::Mat constructor takes a non-const pointer; LUT
        // merely reads the table.
        cv::LUT(pixels, cv::Mat(1, 256, CV_8U, const_cast<std::uint8_t*>(table.data())), pixels);
    } else {
        // 16-bit samples follow the table between its entries.
        std::vector<std::uint16_t> wide(65536);
        for (int v = 0; v < 65536; ++v) {
            // Table entry i stands for the 16-bit value i * 257. The value 300 lies 43/257 past
            // entry 1, so entries of 10 and 16 give 2570 + 6 * 43 = 2828.
            const double position = v / 257.0;
            // The limit of 254 keeps i + 1 inside the table: 65535 uses entry 254 with a full step
            // to entry 255.
            const int i = std::min(static_cast<int>(position), 254);
            const double value = table[i] + (table[i + 1] - table[i]) * (position - i);
            wide[v] = static_cast<std::uint16_t>(std::lround(value * 257.0));
        }
        const int count = pixels.cols * pixels.channels();
        cv::parallel_for_(cv::Range(0, pixels.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                std::uint16_t* row = pixels.ptr<std::uint16_t>(y);
                for (int x = 0; x < count; ++x) {
                    row[x] = wide[row[x]];
                }
            }
        });
    }
    Changed();
    return true;
}

bool CxImage::CopyMapped(const CxImage& source, const std::array<std::uint8_t, 256>& table) {
    if (!source.IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to adjust"));
    }
    // LUT with 256 entries handles 8-bit samples, so deep sources are copied and take ApplyLut's
    // interpolation. The picture itself as source goes the same way, since the code below may
    // release the pixels it would read.
    if (source.IsDeep() || &source == this) {
        Copy(source);
        return ApplyLut(table);
    }
    // Called before the reference count is tested, so that the display form no longer counts as a
    // holder of the buffer. The call at the end follows the new contents.
    Changed();
    // Writes into this picture's own buffer when it has the size already (no allocation per slider move);
    // a buffer someone else still holds is let go instead.
    if (pixels.u != nullptr && pixels.u->refcount > 1) {
        pixels.release();
    }
    // LUT allocates the destination when its size or type differs and otherwise reuses the buffer.
    cv::LUT(source.pixels, cv::Mat(1, 256, CV_8U, const_cast<std::uint8_t*>(table.data())), pixels);
    alpha = source.alpha.clone();
    selection = source.selection;
    formatCode = source.formatCode;
    metadata = source.metadata;
    Changed();
    return true;
}

bool CxImage::Light(int brightness, int contrast) {
    return ApplyLut(BrightnessContrastTable(brightness, contrast));
}

bool CxImage::Gamma(float gamma) {
    // Refused here with a reason, whereas GammaTable would quietly return the identity.
    if (gamma <= 0.0f) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Gamma must be positive"));
    }
    return ApplyLut(GammaTable(gamma));
}

bool CxImage::Saturate(int delta) {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to adjust"));
    }
    if (pixels.channels() == 1) {
        return true;  // a grey picture has no colour to saturate and stays grey
    }
    // A 16-bit colour picture becomes 8-bit for good. Converting before PrepareInPlaceChange
    // avoids cloning deep pixels that are about to be dropped; 8-bit pixels may still be shared
    // and need that call.
    pixels = EightBit(pixels);
    PrepareInPlaceChange();
    cv::parallel_for_(cv::Range(0, pixels.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            std::uint8_t* p = pixels.ptr<std::uint8_t>(y);
            for (int x = 0; x < pixels.cols; ++x, p += 3) {
                Hsl hsl = ToHsl(p[2], p[1], p[0]);
                hsl.s = std::clamp(hsl.s + delta, 0, 255);
                FromHsl(hsl, p);
            }
        }
    });
    Changed();
    return true;
}

bool CxImage::GrayScale() {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to convert"));
    }
    // Keeps the sample depth and the alpha plane. For a grey picture the buffer stays the same
    // one.
    pixels = GreyOf(pixels);
    Changed();
    return true;
}

bool CxImage::ConvertTo8Bit() {
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to convert"));
    }
    pixels = EightBit(pixels);
    Changed();
    return true;
}

bool CxImage::SplitChannel(int channel, CxImage& out) {
    if (!IsValid() || channel < 0 || channel > 2) {
        return Fail(
            QT_TRANSLATE_NOOP("reasons", "Cannot split without a picture or into a channel it lacks"));
    }
    cv::Mat plane;
    if (pixels.channels() == 1) {
        plane = pixels.clone();
    } else {
        // Channel 0 is red, 1 green and 2 blue, the reverse of the stored order, hence 2 -
        // channel. A grey picture gives the same copy for each of the three.
        cv::extractChannel(pixels, plane, 2 - channel);
    }
    // The code and the plane are taken before out is cleared, so out may be this picture. Destroy
    // also removes the alpha, selection and metadata that out had.
    const int code = formatCode;
    out.Destroy();
    out.pixels = EightBit(plane);
    out.formatCode = code;
    return true;
}

bool CxImage::Combine(const CxImage& red, const CxImage& green, const CxImage& blue,
                      const CxImage* alphaSource) {
    if (!red.IsValid() || !green.IsValid() || !blue.IsValid() ||
        (alphaSource != nullptr && !alphaSource->IsValid())) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot combine the channels, one of them is empty"));
    }
    // A copy, not a reference: red may be this picture, which is cleared further down.
    const cv::Size size = red.pixels.size();
    auto channelOf = [&size](const CxImage& source) {
        // The plane may still share the source's buffer. Resizing into it leaves the source
        // intact, because a different size makes OpenCV allocate a new buffer.
        cv::Mat plane = EightBit(GreyOf(source.pixels));
        if (plane.size() != size) {
            cv::resize(plane, plane, size, 0, 0, cv::INTER_NEAREST);
        }
        return plane;
    };
    cv::Mat combined;
    cv::merge(std::vector<cv::Mat>{channelOf(blue), channelOf(green), channelOf(red)}, combined);
    // The alpha comes from the source's pixels, not from its alpha plane. The clone is needed
    // because channelOf can return the shared buffer of an 8-bit grey source.
    cv::Mat combinedAlpha = alphaSource != nullptr ? channelOf(*alphaSource).clone() : cv::Mat();
    // Follows the building of the planes, as one of the sources may be this picture. The result
    // has no metadata or selection and an unknown format.
    Destroy();
    pixels = combined;
    alpha = combinedAlpha;
    return true;
}

}  // namespace kit
