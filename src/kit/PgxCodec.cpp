// PGX, the one-component test format of JPEG 2000: a text header and raw samples.
#include <cctype>
#include <cstring>
#include <opencv2/core.hpp>

#include "Codecs.h"
#include "Samples.h"
#include "platform/Reason.h"

namespace kit::detail {
namespace {

// A cursor over the header. It may be moved past the end, so each method compares it with the size
// before reading a byte.
struct Reader {
    std::span<const std::uint8_t> bytes;
    size_t at = 0;

    void SkipBlanks() {
        while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t')) {
            ++at;
        }
    }
    // Fails if no digit stands at the cursor after blanks. Digits are taken only while the value
    // is below 1000000, so it cannot pass 9999999 or overflow; further digits are left for the
    // next call. Line ends are not skipped, so the numbers must share one line.
    bool Number(long& value) {
        SkipBlanks();
        const size_t start = at;
        value = 0;
        while (at < bytes.size() && std::isdigit(bytes[at]) && value < 1000000) {
            value = value * 10 + (bytes[at++] - '0');
        }
        return at > start;
    }
};

}  // namespace

bool DecodePgx(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error) {
    // "PG ML + 8 640 480\n": byte order (ML big-endian, LM little-endian), sign, depth, size.
    Reader r{bytes};
    if (bytes.size() < 6 || std::memcmp(bytes.data(), "PG", 2) != 0) {
        error = QT_TRANSLATE_NOOP("reasons", "The file is not a PGX picture");
        return false;
    }
    r.at = 2;
    r.SkipBlanks();
    // Every mark other than "ML" is read as little-endian.
    const bool bigEndian = r.at + 2 <= bytes.size() && bytes[r.at] == 'M' && bytes[r.at + 1] == 'L';
    r.at += 2;
    r.SkipBlanks();
    // The sign may be missing; the samples then count as unsigned.
    if (r.at < bytes.size() && (bytes[r.at] == '+' || bytes[r.at] == '-')) {
        if (bytes[r.at] == '-') {
            error = QT_TRANSLATE_NOOP("reasons", "Signed PGX pictures are not supported");
            return false;
        }
        ++r.at;
    }
    long depth = 0;
    long width = 0;
    long height = 0;
    // A depth of 1 to 16 keeps the shifts and the scale below valid, and a width of at least 1
    // keeps the length check from dividing by zero.
    if (!r.Number(depth) || !r.Number(width) || !r.Number(height) || depth < 1 || depth > 16 || width < 1 ||
        height < 1) {
        error = QT_TRANSLATE_NOOP("reasons", "The PGX header is damaged");
        return false;
    }
    // Skips whatever is left of the header line, such as a carriage return. Without a line end the
    // cursor lands one past the size, which the next check must catch before it subtracts.
    while (r.at < bytes.size() && bytes[r.at] != '\n') {
        ++r.at;
    }
    ++r.at;
    const size_t sampleBytes = depth > 8 ? 2 : 1;
    // Dividing avoids the overflow that width × height could bring. For 640 × 480 at 8 bits,
    // 307199 bytes give 479 full rows, one too few. Bytes beyond the last sample are ignored.
    if (r.at > bytes.size() || (bytes.size() - r.at) / sampleBytes / width < static_cast<size_t>(height)) {
        error = QT_TRANSLATE_NOOP("reasons", "The PGX file is cut short");
        return false;
    }
    // Samples are stretched to the full 8- or 16-bit range.
    const double scale = depth > 8 ? 65535.0 / ((1 << depth) - 1) : 255.0 / ((1 << depth) - 1);
    // Allocated only after the length check, so a header claiming a huge size in a short file
    // costs no memory.
    out.pixels.create(static_cast<int>(height), static_cast<int>(width), depth > 8 ? CV_16UC1 : CV_8UC1);
    const std::uint8_t* p = bytes.data() + r.at;
    for (int y = 0; y < out.pixels.rows; ++y) {
        for (int x = 0; x < out.pixels.cols; ++x, p += sampleBytes) {
            const unsigned v = sampleBytes == 1 ? p[0] : bigEndian ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0];
            if (sampleBytes == 1) {
                out.pixels.at<std::uint8_t>(y, x) = cv::saturate_cast<std::uint8_t>(v * scale);
            } else {
                // Stray bits above the stated depth saturate: 5000 in a 12-bit file becomes 65535
                // instead of wrapping round.
                out.pixels.at<std::uint16_t>(y, x) = cv::saturate_cast<std::uint16_t>(v * scale);
            }
        }
    }
    // The format has no alpha, and a reused result may still hold an old plane.
    out.alpha.release();
    return true;
}

// Writes unsigned samples at 8 or 16 bits. At these depths DecodePgx scales by exactly 1, so grey
// values come back unchanged.
bool EncodePgx(const cv::Mat& pixels, std::vector<std::uint8_t>& out, std::string& error) {
    if (pixels.empty()) {
        error = QT_TRANSLATE_NOOP("reasons", "There is no picture to encode");
        return false;
    }
    const cv::Mat grey = GreyOf(pixels);  // the format holds one component
    const bool deep = grey.depth() == CV_16U;
    const std::string header = "PG ML + " + std::to_string(deep ? 16 : 8) + " " + std::to_string(grey.cols) +
                               " " + std::to_string(grey.rows) + "\n";
    out.assign(header.begin(), header.end());
    // Room for the header and all samples, so the loop never reallocates.
    out.reserve(out.size() + grey.total() * (deep ? 2 : 1));
    for (int y = 0; y < grey.rows; ++y) {
        for (int x = 0; x < grey.cols; ++x) {
            if (deep) {
                const std::uint16_t v = grey.at<std::uint16_t>(y, x);
                // High byte first, as the "ML" in the header promises.
                out.push_back(static_cast<std::uint8_t>(v >> 8));
                out.push_back(static_cast<std::uint8_t>(v & 0xff));
            } else {
                out.push_back(grey.at<std::uint8_t>(y, x));
            }
        }
    }
    return true;
}

}  // namespace kit::detail
