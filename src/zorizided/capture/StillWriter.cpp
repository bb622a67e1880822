/*
 * Writes stills as BMP or as a raw frame behind a fixed header, and reads that header back. Both
 * writers fill the header's numbers with PutLe, so they come out little-endian on any machine, and
 * then hand the file a list of pointers to the rows instead of gathering the pixels in a buffer.
 * WriteRawStill derives the raw header from the picture and leaves the writing to WriteRaw;
 * ReadRawHeader takes the fields from the same offsets, so the two must change together.
 */
#include "StillWriter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/AtomicFile.h"

namespace zorizided {

namespace {

void PutLe(uint8_t* at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // The lowest byte goes first: 0x0136 in two bytes becomes 36 01. Bits beyond `bytes` are
        // dropped.
        at[i] = uint8_t(value >> (8 * i));
    }
}

uint64_t GetLe(const uint8_t* at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | at[i];
    }
    return value;
}

}  // namespace

bool WriteBmp(platform::AtomicFile& file, const StillPicture& still) {
    const cv::Mat picture = EightBit(still.pixels);
    const int channels = picture.channels();
    if (picture.empty() || (channels != 1 && channels != 3)) {
        return false;
    }
    const uint32_t rowBytes = uint32_t(picture.cols * channels);
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels of 3 channels take 15 bytes and a
    // stride of 16.
    const uint32_t stride = (rowBytes + 3) & ~3u;
    const uint32_t paletteBytes = channels == 1 ? 256 * 4 : 0;
    // Pixels start at byte 54 in colour and at 54 + 1024 = 1078 in grey, after the palette.
    const uint32_t dataOffset = 14 + 40 + paletteBytes;
    const uint64_t fileSize = dataOffset + uint64_t(stride) * uint64_t(picture.rows);

    std::vector<uint8_t> head(dataOffset, 0);
    head[0] = 'B';
    head[1] = 'M';
    // The field has 32 bits; a larger size is stored as 0 instead of being cut to a misleading
    // number.
    PutLe(&head[2], fileSize > 0xFFFFFFFFu ? 0 : fileSize, 4);
    PutLe(&head[10], dataOffset, 4);
    PutLe(&head[14], 40, 4);
    PutLe(&head[18], uint32_t(picture.cols), 4);
    PutLe(&head[22], uint32_t(picture.rows), 4);  // positive: rows stored bottom-up
    PutLe(&head[26], 1, 2);
    PutLe(&head[28], uint32_t(channels * 8), 2);
    PutLe(&head[34], uint64_t(stride) * uint64_t(picture.rows), 4);
    PutLe(&head[38], 2835, 4);  // 72 dpi
    PutLe(&head[42], 2835, 4);
    if (channels == 1) {
        PutLe(&head[46], 256, 4);
        for (int i = 0; i < 256; ++i) {
            // Blue, green and red all get i; the entry's fourth byte stays 0.
            std::memset(&head[54 + 4 * i], i, 3);
        }
    }
    if (!file.Write(head.data(), head.size())) {
        return false;
    }
    // Rows go straight from the picture to the file, last row first, many rows per system call.
    static const uint8_t padding[4] = {};
    std::vector<iovec> parts;
    parts.reserve(size_t(picture.rows) * (stride != rowBytes ? 2 : 1));
    for (int y = picture.rows - 1; y >= 0; --y) {
        // The parts point into `picture`, which has to live until WriteV returns. Each row is
        // addressed by itself because a Mat's rows need not be adjacent in memory.
        parts.push_back({const_cast<uint8_t*>(picture.ptr<uint8_t>(y)), rowBytes});
        if (stride != rowBytes) {
            parts.push_back({const_cast<uint8_t*>(padding), stride - rowBytes});
        }
    }
    return file.WriteV(parts.data(), int(parts.size()));
}

std::string PixelFormatOf(const cv::Mat& frame) {
    // Any depth but 16-bit unsigned counts as 8 bits, and any channel count but 3 as Mono.
    const std::string bits = frame.depth() == CV_16U ? "16" : "8";
    return (frame.channels() == 3 ? "BGR" : "Mono") + bits;
}

namespace {
constexpr char kRawMagic[8] = {'H', 'V', 'C', 'R', 'A', 'W', '\r', '\n'};
constexpr uint16_t kRawVersion = 1;
}  // namespace

bool WriteRaw(platform::AtomicFile& file, const cv::Mat& frame, const RawHeader& header) {
    uint8_t head[kRawHeaderSize] = {};
    std::memcpy(head, kRawMagic, 8);
    PutLe(head + 8, kRawVersion, 2);
    PutLe(head + 10, kRawHeaderSize, 2);
    head[12] = 'I';  // samples are little-endian, as in TIFF
    head[13] = 'I';
    PutLe(head + 14, header.bitsPerSample, 2);
    PutLe(head + 16, header.width, 4);
    PutLe(head + 20, header.height, 4);
    // For 1920 pixels of 3 channels at 16 bits this is 1920 * 3 * 2 = 11520. The header has to
    // describe `frame` truly, since this many bytes are read from each of its rows.
    const uint32_t rowBytes = header.width * header.channels * (header.bitsPerSample / 8);
    PutLe(head + 24, rowBytes, 4);
    PutLe(head + 28, header.channels, 2);
    // The field has 16 bytes; copying at most 15 leaves a zero at the end, and a longer name is
    // cut.
    std::memcpy(head + 32, header.pixelFormat.data(), std::min<size_t>(header.pixelFormat.size(), 15));
    uint64_t timestampBits;
    // Copies the double's bits into an integer, so that PutLe can store them in a fixed byte
    // order.
    std::memcpy(&timestampBits, &header.timestampSec, 8);
    PutLe(head + 48, timestampBits, 8);
    PutLe(head + 56, uint64_t(header.capturedUnixUs), 8);
    if (!file.Write(head, sizeof head)) {
        return false;
    }
    std::vector<iovec> rows;
    for (int y = 0; y < frame.rows; ++y) {
        rows.push_back({const_cast<uint8_t*>(frame.ptr<uint8_t>(y)), rowBytes});
    }
    return file.WriteV(rows.data(), int(rows.size()));
}

bool WriteRawStill(platform::AtomicFile& file, const StillPicture& picture) {
    RawHeader header;
    header.width = uint32_t(picture.pixels.cols);
    header.height = uint32_t(picture.pixels.rows);
    header.channels = uint16_t(picture.pixels.channels());
    header.bitsPerSample = picture.pixels.depth() == CV_16U ? 16 : 8;
    header.pixelFormat = picture.pixelFormat;
    header.timestampSec = picture.timestampSec;
    header.capturedUnixUs =
        std::chrono::duration_cast<std::chrono::microseconds>(picture.taken.time_since_epoch()).count();
    return WriteRaw(file, picture.pixels, header);
}

bool ReadRawHeader(const uint8_t* bytes, size_t size, RawHeader* header) {
    // The size is tested first, which keeps the reads below inside the buffer. On failure `header`
    // is left untouched.
    if (size < kRawHeaderSize || std::memcmp(bytes, kRawMagic, 8) != 0 ||
        GetLe(bytes + 8, 2) != kRawVersion || bytes[12] != 'I' || bytes[13] != 'I') {
        return false;
    }
    header->bitsPerSample = uint16_t(GetLe(bytes + 14, 2));
    header->width = uint32_t(GetLe(bytes + 16, 4));
    header->height = uint32_t(GetLe(bytes + 20, 4));
    header->channels = uint16_t(GetLe(bytes + 28, 2));
    header->pixelFormat.assign(reinterpret_cast<const char*>(bytes + 32),
                               strnlen(reinterpret_cast<const char*>(bytes + 32), 16));
    const uint64_t timestampBits = GetLe(bytes + 48, 8);
    std::memcpy(&header->timestampSec, &timestampBits, 8);
    header->capturedUnixUs = int64_t(GetLe(bytes + 56, 8));
    return true;
}

}  // namespace zorizided
