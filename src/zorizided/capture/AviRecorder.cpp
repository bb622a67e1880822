/*
 * Encodes pictures into an AVI that FFmpeg writes through callbacks into an AtomicFile. Open
 * chooses the encoder and writes the header, Write converts a picture and stamps it with its frame
 * number, and Finish drains the encoder and completes the file. The FFmpeg state lives in one
 * Codec, present from a successful Open until Finish; without it Write and Finish return false.
 * The I/O context keeps the file's address, so the file must outlive the Codec. Committing the
 * file is left to the caller.
 */
#include "AviRecorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <opencv2/imgproc.hpp>

#include "platform/AtomicFile.h"
#include "platform/Reason.h"

namespace zorizided {

namespace {

struct EncoderChoice {
    uint32_t fourcc;
    const char* encoder;
    AVPixelFormat pixelFormat;
    const char* name;
    bool lossy;  // takes a quality
};

// "DIB " is stored bottom-up as BGR24, the way AVI players expect uncompressed frames.
const EncoderChoice kEncoders[] = {
    {kFourccDib, "rawvideo", AV_PIX_FMT_BGR24, "No Compressor", false},
    {MakeFourcc("MP42"), "msmpeg4v2", AV_PIX_FMT_YUV420P, "Microsoft MPEG-4 Video Codec V2", true},
    {MakeFourcc("XVID"), "mpeg4", AV_PIX_FMT_YUV420P, "Xvid MPEG-4 Codec", true},
    {MakeFourcc("HFYU"), "huffyuv", AV_PIX_FMT_YUV422P, "Huffyuv v2.1.1", false},
};

// Code 0 means uncompressed. An entry counts only if this FFmpeg build has its encoder, else the
// result is nullptr; the pointer is into the static table, so it can be kept and compared.
const EncoderChoice* ChoiceFor(uint32_t fourcc) {
    if (fourcc == 0) {
        fourcc = kFourccDib;
    }
    for (const auto& choice : kEncoders) {
        if (choice.fourcc == fourcc && avcodec_find_encoder_by_name(choice.encoder) != nullptr) {
            return &choice;
        }
    }
    return nullptr;
}

// Reads the lowest byte first: 0x3234504D gives "MP42". Unprintable bytes become '?' to keep the
// error message readable.
std::string FourccText(uint32_t fourcc) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = char(fourcc >> (8 * i));
        text += c >= 32 && c < 127 ? c : '?';
    }
    return text;
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// All or nothing: FFmpeg gets the full size back or an I/O error, never a partial count.
int WritePacket(void* opaque, uint8_t* data, int size) {
    return static_cast<platform::AtomicFile*>(opaque)->Write(data, size_t(size)) ? size : AVERROR(EIO);
}

// The AVI muxer seeks back to fill in sizes and counts. AVSEEK_SIZE asks for the size without
// moving, and AVSEEK_FORCE is a flag that must go before `whence` is compared.
int64_t SeekPacket(void* opaque, int64_t offset, int whence) {
    auto* file = static_cast<platform::AtomicFile*>(opaque);
    if (whence & AVSEEK_SIZE) {
        return file->Size();
    }
    whence &= ~AVSEEK_FORCE;
    const int64_t base = whence == SEEK_CUR ? file->Position() : whence == SEEK_END ? file->Size() : 0;
    return file->Seek(base + offset) ? file->Position() : AVERROR(EIO);
}

// Linear in whole numbers: quality 50 gives 31 - 49 * 29 / 99 = 31 - 14 = 17. The clamp keeps the
// result within 2 to 31.
int QuantiserOf(int quality) {
    constexpr int kFinest = 2;
    constexpr int kCoarsest = 31;
    return kCoarsest - (std::clamp(quality, 1, 100) - 1) * (kCoarsest - kFinest) / 99;
}

// Deeper pixels are scaled from the 16-bit range, so 65535 becomes 255 and 257 becomes 1. An 8-bit
// colour frame comes back sharing the caller's pixels, so the result must not be drawn into.
cv::Mat Bgr8(const cv::Mat& frame) {
    cv::Mat eight;
    if (frame.depth() == CV_8U) {
        eight = frame;
    } else {
        frame.convertTo(eight, CV_8U, 255.0 / 65535.0);
    }
    if (eight.channels() == 1) {
        cv::Mat colour;
        cv::cvtColor(eight, colour, cv::COLOR_GRAY2BGR);
        return colour;
    }
    return eight;
}

}  // namespace

struct AviRecorder::Codec {
    const EncoderChoice* choice = nullptr;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    cv::Size size;
    cv::Mat staging;  // BGR rows in file order for "DIB "

    // Also runs on a half-built Codec after a failed Open, which works because the FFmpeg free
    // functions used here accept null.
    ~Codec() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (io != nullptr) {
            // Freed through the context, since FFmpeg may have replaced the buffer given to it and
            // avio_context_free does not release it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        avformat_free_context(format);
    }

    // Sends a frame (or nullptr to flush) and writes every packet the encoder hands back.
    bool Encode(AVFrame* input) {
        if (avcodec_send_frame(encoder, input) < 0) {
            return false;
        }
        for (;;) {
            const int received = avcodec_receive_packet(encoder, packet);
            // EAGAIN means the encoder wants another frame, EOF that a flush is complete. Draining
            // this far leaves room for the next send.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return true;
            }
            if (received < 0) {
                return false;
            }
            // The muxer may pick another time base for the stream when the header is written, so
            // the encoder's ticks are converted.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_write_frame(format, packet);
            // av_write_frame leaves the packet with the caller, so it is released before the
            // result is checked.
            av_packet_unref(packet);
            if (written < 0) {
                return false;
            }
        }
    }
};

// Defined here because the unique_ptr needs the complete Codec type, which the header only
// declares.
AviRecorder::AviRecorder() = default;
AviRecorder::~AviRecorder() = default;

bool AviRecorder::HasEncoder(uint32_t fourcc) {
    return ChoiceFor(fourcc) != nullptr;
}

std::vector<Compressor> AviRecorder::Available() {
    std::vector<Compressor> list;
    for (const auto& choice : kEncoders) {
        if (ChoiceFor(choice.fourcc) == &choice) {
            list.push_back({choice.fourcc, choice.name, choice.lossy});
        }
    }
    return list;
}

bool AviRecorder::Open(platform::AtomicFile& file, uint32_t fourcc, int quality, cv::Size size,
                       double framesPerSecond, std::string* error) {
    // The file's own error wins, as it names the cause behind a failed FFmpeg call. Dropping the
    // Codec makes later Write and Finish calls fail too.
    auto fail = [&](const std::string& what) {
        *error = file.Failed() ? file.Error() : what;
        codec.reset();
        return false;
    };
    codec = std::make_unique<Codec>();
    Codec& c = *codec;
    c.choice = ChoiceFor(fourcc);
    if (c.choice == nullptr) {
        return fail(platform::Reason(QT_TRANSLATE_NOOP("reasons", "The video compressor %1 is not available"),
                                     FourccText(fourcc)));
    }
    // The YUV encoders need even sizes; an odd last row or column is left out.
    c.size = c.choice->pixelFormat == AV_PIX_FMT_BGR24 ? size : cv::Size(size.width & ~1, size.height & ~1);
    // Rounding down to even turns a side of 1 into 0, which is caught here as well.
    if (c.size.width < 2 || c.size.height < 2) {
        return fail(QT_TRANSLATE_NOOP("reasons", "The frames are too small to record"));
    }
    // MPEG-4 allows no time base denominator above 65535; the rate's nearest fraction within that is exact
    // to far better than a frame an hour.
    const AVRational rate = av_d2q(std::clamp(framesPerSecond, 0.1, 1000.0), 65535);

    if (avformat_alloc_output_context2(&c.format, nullptr, "avi", nullptr) < 0) {
        return fail(QT_TRANSLATE_NOOP("reasons", "The AVI writer is not available"));
    }
    constexpr int kIoBufferSize = 1 << 20;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    c.io = avio_alloc_context(buffer, kIoBufferSize, 1, &file, nullptr, WritePacket, SeekPacket);
    if (c.io == nullptr) {
        // The context takes over the buffer only when its creation succeeds.
        av_free(buffer);
        return fail(QT_TRANSLATE_NOOP("reasons", "Out of memory"));
    }
    c.format->pb = c.io;
    c.format->flags |= AVFMT_FLAG_CUSTOM_IO;

    const AVCodec* encoderCodec = avcodec_find_encoder_by_name(c.choice->encoder);
    c.encoder = avcodec_alloc_context3(encoderCodec);
    c.encoder->width = c.size.width;
    c.encoder->height = c.size.height;
    c.encoder->pix_fmt = c.choice->pixelFormat;
    // One tick is one frame, so the frame number serves as the timestamp: at 25 frames per second,
    // number 50 lies at 2 seconds.
    c.encoder->time_base = av_inv_q(rate);
    c.encoder->framerate = rate;
    c.encoder->gop_size = 12;
    // Without B-frames, packets leave the encoder in display order and can be written as they
    // come.
    c.encoder->max_b_frames = 0;
    c.encoder->codec_tag = c.choice->fourcc == kFourccDib ? 0 : c.choice->fourcc;
    // Quality 100 is the finest quantiser (2), 1 the coarsest (31); the lossless encoders ignore it.
    c.encoder->flags |= AV_CODEC_FLAG_QSCALE;
    // FFmpeg takes the quality in lambda units, hence the factor on the quantiser.
    c.encoder->global_quality = FF_QP2LAMBDA * QuantiserOf(quality);
    if (int opened = avcodec_open2(c.encoder, encoderCodec, nullptr); opened < 0) {
        return fail(std::string(QT_TRANSLATE_NOOP("reasons", "Cannot start the video encoder")) + ": " +
                    AvError(opened));
    }
    c.stream = avformat_new_stream(c.format, nullptr);
    avcodec_parameters_from_context(c.stream->codecpar, c.encoder);
    c.stream->time_base = c.encoder->time_base;
    c.stream->avg_frame_rate = rate;
    AVDictionary* options = nullptr;
    if (c.choice->fourcc == kFourccDib) {
        // Declares the rows bottom-up, matching the flip in Write; changing only one of the two
        // turns the picture upside down.
        av_dict_set(&options, "flipped_raw_rgb", "1", 0);
    }
    const int header = avformat_write_header(c.format, &options);
    av_dict_free(&options);
    if (header < 0) {
        return fail(std::string(QT_TRANSLATE_NOOP("reasons", "Cannot write the video header")) + ": " +
                    AvError(header));
    }
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    c.frame->format = c.encoder->pix_fmt;
    c.frame->width = c.size.width;
    c.frame->height = c.size.height;
    // Raw BGR frames need neither buffer nor scaler, as Write points the frame at the staging
    // rows. For the others the scaler changes only the pixel format; both sizes are equal.
    if (c.choice->pixelFormat != AV_PIX_FMT_BGR24) {
        if (av_frame_get_buffer(c.frame, 0) < 0) {
            return fail(QT_TRANSLATE_NOOP("reasons", "Out of memory"));
        }
        c.scaler = sws_getContext(c.size.width, c.size.height, AV_PIX_FMT_BGR24, c.size.width, c.size.height,
                                  c.choice->pixelFormat, SWS_POINT, nullptr, nullptr, nullptr);
    }
    return true;
}

// Frame numbers must rise from call to call but may skip: CaptureEngine derives them from elapsed
// time, so dropped frames leave gaps and the video keeps its speed.
bool AviRecorder::Write(const cv::Mat& input, int64_t frameNumber) {
    if (!codec) {
        return false;
    }
    Codec& c = *codec;
    cv::Mat bgr = Bgr8(input);
    if (bgr.size() != c.size) {
        // At most one column and row too many is the odd edge that Open left out, so 641x481 is
        // cropped to 640x480 without resampling. Any other size is stretched to fit.
        if (bgr.cols >= c.size.width && bgr.rows >= c.size.height && bgr.cols - c.size.width <= 1 &&
            bgr.rows - c.size.height <= 1) {
            bgr = bgr(cv::Rect(cv::Point(), c.size));
        } else {
            cv::Mat scaled;
            cv::resize(bgr, scaled, c.size, 0, 0, cv::INTER_AREA);
            bgr = scaled;
        }
    }
    if (c.scaler == nullptr) {
        cv::flip(bgr, c.staging, 0);
        // The frame only borrows these rows. FFmpeg copies a frame that has no buffer reference
        // when it is sent, so staging can be reused for the next picture.
        c.frame->data[0] = c.staging.data;
        c.frame->linesize[0] = int(c.staging.step);
    } else {
        // The encoder may still hold the previous picture's buffer; this moves the frame to a
        // fresh one in that case.
        if (av_frame_make_writable(c.frame) < 0) {
            return false;
        }
        const uint8_t* source[1] = {bgr.data};
        // The step, not the width, separates rows: a cropped picture still has the full rows of
        // its source.
        const int sourceStride[1] = {int(bgr.step)};
        sws_scale(c.scaler, source, sourceStride, 0, c.size.height, c.frame->data, c.frame->linesize);
    }
    c.frame->pts = frameNumber;
    // With a fixed quantiser the MPEG-4 encoders take each frame's own quality, not the context's.
    c.frame->quality = c.encoder->global_quality;
    return c.Encode(c.frame);
}

bool AviRecorder::Finish() {
    if (!codec) {
        return false;
    }
    Codec& c = *codec;
    // Flushing comes first because the trailer completes the index over the packets written. The
    // trailer is attempted even if the flush failed, and the I/O error is read before the reset
    // frees the context.
    const bool flushed = c.Encode(nullptr);
    const bool trailer = av_write_trailer(c.format) == 0;
    avio_flush(c.io);
    const bool ok = flushed && trailer && c.io->error == 0;
    codec.reset();
    return ok;
}

// The rate in use after Open's clamp and rounding (5000 becomes 1000), so callers numbering frames
// by it match the time base; 0 when nothing is open.
double AviRecorder::FramesPerSecond() const {
    return codec ? av_q2d(codec->encoder->framerate) : 0;
}

}  // namespace zorizided
