/*
 * Gives tests a self-deleting scratch directory and reads capture output back as plain values to
 * compare. AVI files are examined twice, first as raw bytes for the handler code and index marker,
 * then through libavformat and libavcodec for stream properties, frame count and a first decoded
 * picture. TIFF files go through libtiff, which supplies tags from the first directory and then
 * text from each directory in turn. Files the libraries cannot open yield a result that is not
 * filled in further, rather than an exception.
 */
#include "CaptureFiles.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace capturetest {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer rather than a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "capture-test-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration order is unspecified, so sorting makes the result comparable with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

std::string HandlerOf(const std::vector<uint8_t>& bytes) {
    const char* strh = "strh";
    auto at = std::search(bytes.begin(), bytes.end(), strh, strh + 4);
    // Also covers a missing marker, where the distance to the end is 0. With the marker at offset
    // 100, the handler is bytes 112 to 115.
    if (bytes.end() - at < 16) {
        return {};
    }
    return std::string(at + 12, at + 16);  // "strh", size, "vids", handler
}

// Reads on from the demuxer's current position, so the caller must rewind first. The result stays
// empty if the decoder fails to open or no packet yields a frame.
cv::Mat DecodeFirst(AVFormatContext* format, int streamIndex) {
    AVStream* stream = format->streams[streamIndex];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(context, stream->codecpar);
    cv::Mat image;
    if (avcodec_open2(context, decoder, nullptr) == 0) {
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        while (image.empty() && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == streamIndex && packet->size > 0 &&
                avcodec_send_packet(context, packet) == 0 && avcodec_receive_frame(context, frame) == 0) {
                image.create(frame->height, frame->width, CV_8UC3);
                SwsContext* scaler =
                    sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                   frame->height, AV_PIX_FMT_BGR24, SWS_POINT, nullptr, nullptr, nullptr);
                uint8_t* target[1] = {image.data};
                // OpenCV's row step in bytes tells the scaler where each output row begins; BGR24
                // matches the channel order of CV_8UC3.
                const int targetStride[1] = {int(image.step)};
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, target, targetStride);
                sws_freeContext(scaler);
            }
            av_packet_unref(packet);
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    avcodec_free_context(&context);
    return image;
}

}  // namespace

AviInfo ReadAvi(const std::filesystem::path& file) {
    AviInfo info;
    const std::vector<uint8_t> bytes = ReadBytes(file);
    // Taken from the raw bytes before opening, so the handler and index flag are set even when
    // libavformat rejects the file.
    info.handler = HandlerOf(bytes);
    const char* idx1 = "idx1";
    info.hasIndex = std::search(bytes.begin(), bytes.end(), idx1, idx1 + 4) != bytes.end();

    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) != 0) {
        return info;
    }
    if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams > 0) {
        const AVStream* stream = format->streams[0];
        info.opened = true;
        info.codecTag = stream->codecpar->codec_tag;
        info.codecName = avcodec_get_name(stream->codecpar->codec_id);
        info.width = stream->codecpar->width;
        info.height = stream->codecpar->height;
        info.framesPerSecond =
            av_q2d(stream->avg_frame_rate.num ? stream->avg_frame_rate : stream->r_frame_rate);
        // An unknown duration is negative and becomes 0. Otherwise ticks are scaled to seconds: 50
        // ticks at a time base of 1/25 give 2.
        info.durationSec = stream->duration > 0 ? stream->duration * av_q2d(stream->time_base) : 0;
        av_seek_frame(format, 0, 0, AVSEEK_FLAG_BACKWARD);
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(format, packet) >= 0) {
            // Adds 1 only for non-empty packets of stream 0, so zero-length packets are not
            // counted.
            info.frames += packet->stream_index == 0 && packet->size > 0;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        // Counting ran to the end of the file, so without this rewind there would be no packets
        // left to decode.
        av_seek_frame(format, 0, 0, AVSEEK_FLAG_BACKWARD);
        info.firstFrame = DecodeFirst(format, 0);
    }
    avformat_close_input(&format);
    return info;
}

int TiffBitsPerSample(const std::filesystem::path& file) {
    TIFF* tiff = TIFFOpen(file.c_str(), "r");
    if (tiff == nullptr) {
        return 0;
    }
    // Stays 0 when the tag is absent, because TIFFGetField does not fill in defaults.
    uint16_t bits = 0;
    TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFClose(tiff);
    return bits;
}

namespace {

std::string Ascii(TIFF* tiff, ttag_t tag) {
    const char* value = nullptr;
    // libtiff owns the returned text, so it is copied into a string before the file is closed.
    return TIFFGetField(tiff, tag, &value) == 1 && value != nullptr ? value : "";
}

}  // namespace

TiffTags ReadTiffTags(const std::filesystem::path& file) {
    TiffTags tags;
    TIFF* tiff = TIFFOpen(file.c_str(), "r");
    if (tiff == nullptr) {
        return tags;
    }
    tags.description = Ascii(tiff, TIFFTAG_IMAGEDESCRIPTION);
    tags.dateTime = Ascii(tiff, TIFFTAG_DATETIME);
    tags.make = Ascii(tiff, TIFFTAG_MAKE);
    tags.model = Ascii(tiff, TIFFTAG_MODEL);
    tags.software = Ascii(tiff, TIFFTAG_SOFTWARE);
    TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &tags.xResolution);
    TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &tags.resolutionUnit);
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &tags.compression);
    TIFFGetField(tiff, TIFFTAG_ROWSPERSTRIP, &tags.rowsPerStrip);
    tags.bigTiff = TIFFIsBigTIFF(tiff) != 0;
    // TIFFOpen has already loaded the first directory, hence the test at the end. Missing text is
    // stored as an empty string, keeping both lists aligned by page: three directories give three
    // entries in each.
    do {
        tags.pageDescriptions.push_back(Ascii(tiff, TIFFTAG_IMAGEDESCRIPTION));
        tags.pageTimes.push_back(Ascii(tiff, TIFFTAG_DATETIME));
        ++tags.pages;
    } while (TIFFReadDirectory(tiff) == 1);
    TIFFClose(tiff);
    return tags;
}

}  // namespace capturetest
