#include "kit/VideoFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/Reason.h"

namespace kit {

namespace {

bool Fail(std::string* error, const std::string& path, const std::string& reason) {
    if (error != nullptr) {
        *error =
            platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot open the video %1"), path) + ": " + reason;
    }
    return false;
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

}  // namespace

bool ReadVideoInfo(const std::string& path, VideoInfo* info, std::string* error) {
    // Probing files that are no videos is this function's job: FFmpeg's warnings about them are noise.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return Fail(error, path, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return Fail(error, path, QT_TRANSLATE_NOOP("reasons", "not a file"));
    }
    // Only the AVI demuxer on the plain file: probing by content would let a playlist or stream description
    // inside the file open other files or the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    const int opening = avformat_open_input(&opened, path.c_str(), av_find_input_format("avi"), &options);
    av_dict_free(&options);
    if (opening < 0) {
        return Fail(error, path, AvError(opening));
    }
    std::unique_ptr<AVFormatContext, InputCloser> context(opened);
    if (const int code = avformat_find_stream_info(context.get(), nullptr); code < 0) {
        return Fail(error, path, AvError(code));
    }
    const int index = av_find_best_stream(context.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        return Fail(error, path, QT_TRANSLATE_NOOP("reasons", "no video stream"));
    }
    const AVStream* stream = context->streams[index];
    if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0) {
        return Fail(error, path, QT_TRANSLATE_NOOP("reasons", "the video stream has no picture size"));
    }
    if (info != nullptr) {
        info->width = stream->codecpar->width;
        info->height = stream->codecpar->height;
        info->frames = stream->nb_frames;
        const std::uint32_t tag = stream->codecpar->codec_tag;
        // Uncompressed AVI frames carry the tag 0 (BI_RGB); the program calls them "DIB ".
        info->fourcc = tag != 0 ? tag : 0x20424944u;
    }
    return true;
}

}  // namespace kit
