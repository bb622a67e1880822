// What the thumbnail list needs to know of a recorded video: whether it opens as one, and its first video
// stream's size, length and compressor.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

struct VideoInfo {
    int width = 0;
    int height = 0;
    std::int64_t frames = 0;   // as the container's index counts them
    std::uint32_t fourcc = 0;  // the stream's handler code, "DIB " for uncompressed frames
};

// Opens `path` as a container with a video stream (libavformat). Only regular files are opened, so a named
// pipe or device with a video's name never blocks. False with the file and the reason in *error.
bool ReadVideoInfo(const std::string& path, VideoInfo* info, std::string* error = nullptr);

}  // namespace kit
