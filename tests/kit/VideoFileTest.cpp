// The video check of the thumbnail list: only a file with a real video stream opens as a video, and the
// reason names the file. (A recorded AVI is read back in the program's capture tests.)
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <opencv2/imgcodecs.hpp>

#include "KitFixtures.h"
#include "kit/VideoFile.h"

namespace {

using namespace kit_test;

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(VideoFile, FilesWithoutAVideoStreamDoNotOpen) {
    ScratchFolder folder;
    // The RIFF header alone was once taken for a video.
    std::string header(
        "RIFF\x24\x00\x00\x00"
        "AVI LIST",
        16);
    WriteBytes(folder.Path("header.avi"), header);
    WriteBytes(folder.Path("text.avi"), "not a video at all");
    WriteBytes(folder.Path("empty.avi"), "");
    // Only AVI files are probed: a picture or a playlist given a video's name is no video, and a playlist is
    // never followed to the files it names.
    std::vector<unsigned char> png;
    cv::imencode(".png", Gradient(), png);
    WriteBytes(folder.Path("picture.avi"), std::string(png.begin(), png.end()));
    WriteBytes(folder.Path("playlist.avi"), "ffconcat version 1.0\nfile 'picture.avi'\n");
    ASSERT_EQ(mkfifo(folder.Path("pipe.avi").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"header.avi", ""},
        {"text.avi", ""},
        {"empty.avi", ""},
        {"picture.avi", ""},
        {"playlist.avi", ""},
        {"pipe.avi", "not a file"},
        {"missing.avi", "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(c.name);
        kit::VideoInfo info;
        std::string error;
        EXPECT_FALSE(kit::ReadVideoInfo(path, &info, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(info.width, 0);
    }
}

}  // namespace
