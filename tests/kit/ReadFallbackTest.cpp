// Files the first library of a format cannot read, and the reasons given when none can.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <Magick++.h>
#include <filesystem>
#include <functional>
#include <opencv2/imgcodecs.hpp>

#include "KitFixtures.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"

namespace {

using kit::CxImage;
using namespace kit_test;

// What `convert picture.png picture.ras` makes of a picture: ImageMagick reads the PNG and writes
// a red-green-blue ordered Sun raster file.
std::vector<unsigned char> SunRasterByImageMagick(const cv::Mat& picture) {
    // ImageMagick has to be initialised before its first Image is made.
    Magick::InitializeMagick(nullptr);
    std::vector<unsigned char> png;
    cv::imencode(".png", picture, png);
    Magick::Image image(Magick::Blob(png.data(), png.size()));
    // A blob has no file name to take a format from, so the format to write is set here.
    image.magick("RAS");
    Magick::Blob ras;
    image.write(&ras);
    const auto* data = static_cast<const unsigned char*>(ras.data());
    // The bytes are copied out because the blob's memory goes away with it on return.
    return std::vector<unsigned char>(data, data + ras.length());
}

// The picture is both the source of the file and the expected result; the name only labels
// failures.
struct RasterCase {
    const char* name;
    cv::Mat picture;
};

TEST(ReadFallback, SunRasterFilesWrittenByImageMagickOpen) {
    // At three bytes a pixel, a row of 37 pixels has 111 bytes and needs a pad byte, as Sun raster
    // rows have an even length; a row of 38 has 114 and needs none. A reader that mishandles the
    // padding would skew the first picture only.
    const RasterCase cases[] = {
        {"odd width", Gradient(37, 23)},
        {"even width", Gradient(38, 23)},
        {"flat colours", Blocks()},
        {"grey", GreyRamp()},
    };
    ScratchFolder folder;
    for (const RasterCase& c : cases) {
        const std::string path = folder.Path("magick.ras");
        const std::vector<unsigned char> bytes = SunRasterByImageMagick(c.picture);
        ASSERT_GE(bytes.size(), 32u) << c.name;
        // The header is eight big-endian 32-bit words, and the sixth, bytes 20 to 23, is the type,
        // so byte 23 holds its low part. The size check above makes the index valid.
        ASSERT_EQ(bytes[23], 3) << c.name << ": not the red-green-blue ordered kind";
        WriteBytes(path, bytes);
        // Each file is loaded once with the right hint and once without one, and both must report
        // the same format.
        for (int hint : {kit::kFormatRas, kit::kFormatUnknown}) {
            CxImage loaded;
            ASSERT_TRUE(loaded.Load(path, hint)) << c.name << ": " << loaded.GetLastError();
            EXPECT_EQ(loaded.GetType(), kit::kFormatRas) << c.name;
            // Exact samples in blue-green-red order: a swap of red and blue shows here.
            EXPECT_EQ(MeanDifference(loaded.Pixels(), c.picture), 0.0) << c.name;
        }
    }
}

TEST(ReadFallback, ADamagedFileFallsThroughEveryReaderAndSaysWhy) {
    ScratchFolder folder;
    const std::string path = folder.Path("cut.ras");
    std::vector<unsigned char> bytes = SunRasterByImageMagick(Gradient(200, 150));
    // The 32-byte header survives the cut and still promises the full picture; what is lacking is
    // the second half of the data.
    bytes.resize(bytes.size() / 2);
    WriteBytes(path, bytes);
    CxImage picture;
    EXPECT_FALSE(picture.Load(path, kit::kFormatRas));
    EXPECT_NE(picture.GetLastError().find(path), std::string::npos) << picture.GetLastError();
    EXPECT_NE(picture.GetLastError().find("damaged"), std::string::npos) << picture.GetLastError();
    // ImageMagick says what is wrong; OpenCV, tried first, only that it could not read the file.
    EXPECT_EQ(picture.GetLastError().find("not in the format it claims"), std::string::npos)
        << picture.GetLastError();
    // A failed load must not leave a partly filled picture behind.
    EXPECT_FALSE(picture.IsValid());
}

// One way for a load to fail. The extension of the file also decides the format hint, and the
// reason is a piece of text that the error must contain, not the whole message.
struct Failure {
    const char* file;
    std::function<void(const std::string& path)> make;  // leaves no file when null
    const char* reason;
};

// Encodes in memory and keeps the first half, so the signature at the start is intact and only the
// end is lost.
std::vector<unsigned char> Truncated(const char* extension, const cv::Mat& picture) {
    std::vector<unsigned char> bytes;
    cv::imencode(extension, picture, bytes);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

TEST(ReadFallback, EveryFailureNamesTheFileAndWhatIsWrong) {
    const cv::Mat picture = Gradient(200, 150);
    // A vector, not an array, because the last case is added only when permissions count. Some of
    // the functions hold a reference to the picture above, which therefore has to outlive them.
    std::vector<Failure> cases = {
        {"missing.png", nullptr, "No such file"},
        {"folder.png", [](const std::string& p) { std::filesystem::create_directory(p); }, "not a file"},
        // A named pipe must be refused, not waited on for a writer that never comes.
        {"pipe.png", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "not a file"},
        {"empty.png", [](const std::string& p) { WriteBytes(p, {}); }, "empty"},
        {"noise.png", [](const std::string& p) { WriteBytes(p, std::vector<unsigned char>(500, 0x5a)); },
         "damaged"},
        {"cut.png", [&](const std::string& p) { WriteBytes(p, Truncated(".png", picture)); }, "damaged"},
        {"cut.jpg", [&](const std::string& p) { WriteBytes(p, Truncated(".jpg", picture)); }, "cut short"},
        {"cut.bmp", [&](const std::string& p) { WriteBytes(p, Truncated(".bmp", picture)); }, "damaged"},
        {"cut.ras",
         [&](const std::string& p) {
             std::vector<unsigned char> bytes = SunRasterByImageMagick(picture);
             bytes.resize(bytes.size() / 2);
             WriteBytes(p, bytes);
         },
         "damaged"},
    };
    // Permissions do not stop the superuser.
    if (::geteuid() != 0) {
        cases.push_back({"locked.png",
                         [](const std::string& p) {
                             // The file starts as a good picture, so the missing permission is the
                             // only thing that can stop the load.
                             cv::imwrite(p, Blocks());
                             ::chmod(p.c_str(), 0);
                         },
                         "Permission denied"});
    }
    ScratchFolder folder;
    for (const Failure& c : cases) {
        const std::string path = folder.Path(c.file);
        if (c.make) {
            c.make(path);
        }
        // The file is made once and read in both ways. A new CxImage each time keeps the error of
        // the first pass from satisfying the checks of the second.
        for (const bool thumbnail : {false, true}) {
            CxImage loaded;
            EXPECT_FALSE(thumbnail ? loaded.LoadThumbnail(path, kit::FormatFromPath(path), 40, 30)
                                   : loaded.Load(path, kit::FormatFromPath(path)))
                << c.file;
            const std::string& error = loaded.GetLastError();
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            if (c.make) {  // a file that is there is never reported missing
                EXPECT_EQ(error.find("No such file"), std::string::npos) << error;
            }
        }
    }
}

}  // namespace
