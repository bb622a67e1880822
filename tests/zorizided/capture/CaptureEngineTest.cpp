// The capture engine end to end: frames in, files and events out, read back with independent readers.
#include "capture/CaptureEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <regex>

#include <tiffio.h>

#include <opencv2/imgcodecs.hpp>

#include "CaptureFiles.h"
#include "WaitFor.h"
#include "capture/CaptureNaming.h"
#include "capture/StillWriter.h"
#include "kit/ExifBlock.h"
#include "platform/AtomicFileTestSeam.h"

namespace zorizided {
namespace {

using camera::kFileAvi;
using camera::kFileBmp;
using camera::kFileJpg;
using camera::kFileRaw;
using camera::kFileTif;
using capturetest::FilesIn;
using capturetest::ReadAvi;
using capturetest::TempFolder;

// Events as the manager would turn them into messages.
class EventLog {
public:
    // The callbacks hold a pointer to this log, so it has to outlive the capture that reports to
    // it. The index and status are recorded twice: as text, to compare the order of all events,
    // and as pairs, to look up files.
    CaptureEvents Events() {
        return {[this](int index) { Add("taken " + std::to_string(index)); },
                [this](int index, long status) {
                    // Add takes the same mutex, which is not recursive, so this call has to come
                    // before the lock below. For a moment the text line can be there without its
                    // pair.
                    Add("saved " + std::to_string(index) + " " + std::to_string(status));
                    std::lock_guard lock(mutex);
                    saved.emplace_back(index, status);
                }};
    }
    // Returns a copy made under the lock, so a test can go through it while a capture is still
    // adding events.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }
    std::vector<std::pair<int, long>> Saved() const {
        std::lock_guard lock(mutex);
        return saved;
    }

private:
    void Add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::pair<int, long>> saved;
};

// A smooth pattern that differs per seed, so that round trips are checked pixel by pixel.
cv::Mat Pattern(int type, cv::Size size, int seed) {
    cv::Mat image(size, type);
    const double scale = CV_MAT_DEPTH(type) == CV_16U ? 65535.0 : 255.0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            for (int c = 0; c < image.channels(); ++c) {
                // The sum repeats every 400 steps and is scaled to the sample range, staying below
                // the maximum so the casts cannot overflow. For x=10, y=20, c=1 and seed=2 it is
                // 30 + 100 + 40 + 34 = 204, a fraction of 0.51, giving 130 in 8 bits and 33422 in
                // 16.
                const double v = std::fmod((x * 3 + y * 5 + c * 40 + seed * 17) / 400.0, 1.0) * scale;
                if (CV_MAT_DEPTH(type) == CV_16U) {
                    image.ptr<uint16_t>(y)[x * image.channels() + c] = uint16_t(v);
                } else {
                    image.ptr<uint8_t>(y)[x * image.channels() + c] = uint8_t(v);
                }
            }
        }
    }
    return image;
}

// What a 16-bit picture should look like in an 8-bit file: 65535 becomes 255 and 257 becomes 1,
// with rounding. An 8-bit picture is returned as it is, sharing its pixels with the argument.
cv::Mat EightBit(const cv::Mat& image) {
    if (image.depth() == CV_8U) {
        return image;
    }
    cv::Mat eight;
    image.convertTo(eight, CV_8U, 255.0 / 65535.0);
    return eight;
}

class CaptureEngineTest : public ::testing::Test {
protected:
    // The write failure is set through free functions and not held by this fixture, so without
    // clearing it here it would carry over into the next test.
    void TearDown() override { platform::testseam::ClearWriteFailure(); }

    CaptureSettings Settings(int fileType) const {
        CaptureSettings settings;
        settings.folderPath = folder.String();
        settings.fileName = "Image";
        settings.fileType = fileType;
        return settings;
    }

    // For captures that should start; the engine's message goes into the test output if one does
    // not. Tests that expect a refusal call engine.Start directly.
    bool Start(const CaptureSettings& settings) {
        std::string error;
        const bool started = engine.Start(settings, log.Events(), &error);
        EXPECT_TRUE(started) << error;
        return started;
    }

    // Plays a camera delivering a frame every stepSec until the capture ends. A camera waits while the engine
    // refuses frames for lack of room (waitWhenRefused); otherwise time goes on.
    bool Run(const std::function<CaptureFrame(int n, double t)>& make, double stepSec = 0.01,
             bool waitWhenRefused = false) {
        // n counts offered frames and not time steps, so make sees 0, 1, 2 without gaps even while
        // the engine turns frames down between two pictures.
        int n = 0;
        double t = 100.0;
        return testsupport::WaitFor(
            [&] {
                // Up to eight steps per poll keep long captures from being slowed by the pause
                // between polls. Busy is asked before each one, so no frame is made after the
                // capture has ended.
                for (int burst = 0; burst < 8 && engine.Busy(); ++burst) {
                    if (engine.WantsFrame(t)) {
                        engine.OfferFrame(make(n++, t));
                    } else if (waitWhenRefused) {
                        // Leaving the loop before t moves on means the same moment is tried again
                        // at the next poll. A test that needs an exact number of recorded frames
                        // depends on this, since otherwise refused moments would become gaps.
                        break;
                    }
                    t += stepSec;
                }
                return !engine.Busy();
            },
            60000);
    }

    static CaptureFrame Frame(cv::Mat image, double t) {
        CaptureFrame frame;
        frame.image = std::move(image);
        frame.timestampSec = t;
        return frame;
    }

    // Failed entries have no file and are left out. The log keeps the entries of earlier captures
    // in the same test and the engine's indices run on, so tests that loop over settings take the
    // last name.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> names;
        for (const auto& [index, status] : log.Saved()) {
            if (status != kCaptureFailed) {
                names.push_back(engine.FileName(index));
            }
        }
        return names;
    }

    // The order matters: members are destroyed in reverse, so the engine goes first, while the log
    // it reports to and the folder it writes to still exist.
    TempFolder folder;
    EventLog log;
    CaptureEngine engine;
};

struct StillCase {
    const char* label;
    int fileType;
    int imageType;
    bool continuous;
    // Counts for continuous captures. The single bitmap case asks for 5 and still expects one
    // picture.
    int frameCount;
    bool timestampName;
    // Adds a sensor frame beside the processed picture, which a raw file then holds in the
    // picture's place.
    bool withSensor;
};

class StillCaptureTest : public CaptureEngineTest, public ::testing::WithParamInterface<StillCase> {};

// Names, counts, event order and the pixels of every file written.
TEST_P(StillCaptureTest, WritesEveryPictureAndReportsItInOrder) {
    const StillCase& c = GetParam();
    CaptureSettings settings = Settings(c.fileType);
    settings.continuousCapture = c.continuous;
    settings.frameCount = c.frameCount;
    // Twice the 10 ms step of Run, so the engine turns some moments down. No frame is made for
    // those, and the list below holds just the frames that were taken.
    settings.intervalMs = 20;
    settings.timestampName = c.timestampName;
    ASSERT_TRUE(Start(settings));
    std::vector<CaptureFrame> offered;
    ASSERT_TRUE(Run([&](int n, double t) {
        // 61 pixels of three bytes make rows of 183 bytes, which a bitmap has to pad to a multiple
        // of four. A mistake in the row stride would show in the pixel comparison.
        CaptureFrame frame = Frame(Pattern(c.imageType, {61, 37}, n), t);
        if (c.withSensor) {
            // Size, depth and seed all differ from the processed picture, so the header and the
            // bytes both tell which of the two was written.
            frame.sensor = Pattern(CV_16UC1, {64, 40}, n + 100);
            frame.sensorFormat = "BayerRG16";
        }
        // The copy shares its pixels with the frame given to the engine, so the comparisons below
        // rely on the engine leaving that buffer alone.
        offered.push_back(frame);
        return frame;
    }));

    const int pictures = c.continuous ? c.frameCount : 1;
    std::vector<std::string> expectedLines;
    // Each picture is reported as taken and then as saved before the next one is taken. Status 2
    // says that more follow and 0 marks the last, so three pictures end with "saved 1 2", "taken
    // 2", "saved 2 0".
    for (int i = 0; i < pictures; ++i) {
        expectedLines.push_back("taken " + std::to_string(i));
        expectedLines.push_back("saved " + std::to_string(i) + " " + (i + 1 < pictures ? "2" : "0"));
    }
    EXPECT_EQ(log.Lines(), expectedLines);
    EXPECT_EQ(FilesIn(folder.Path()).size(), size_t(pictures)) << "no temporary file is left";

    // Pictures taken within the same second would share a timestamp name, so a counter may follow
    // it. Numbered names have exactly four digits.
    const std::regex pattern(c.timestampName ? R"(\d{8}_\d{6}(_\d+)?)" : R"(Image_\d{4})");
    const std::vector<std::string> files = SavedFiles();
    ASSERT_EQ(files.size(), size_t(pictures));
    for (size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path file(files[i]);
        EXPECT_EQ(file.parent_path(), folder.Path());
        EXPECT_EQ(file.extension(), camera::FindCaptureFileType(c.fileType)->extension);
        EXPECT_TRUE(std::regex_match(file.stem().string(), pattern)) << file;
    }

    // Every frame offered while the engine wanted one became the next picture.
    const std::vector<CaptureFrame>& taken = offered;
    ASSERT_EQ(taken.size(), size_t(pictures));
    for (size_t i = 0; i < files.size(); ++i) {
        const cv::Mat& source = taken[i].image;
        if (c.fileType == kFileRaw) {
            const std::vector<uint8_t> bytes = capturetest::ReadBytes(files[i]);
            RawHeader header;
            ASSERT_TRUE(ReadRawHeader(bytes.data(), bytes.size(), &header));
            const cv::Mat& frame = c.withSensor ? taken[i].sensor : source;
            EXPECT_EQ(header.pixelFormat, c.withSensor ? "BayerRG16" : PixelFormatOf(source));
            EXPECT_EQ(header.width, uint32_t(frame.cols));
            EXPECT_EQ(header.height, uint32_t(frame.rows));
            EXPECT_EQ(header.channels, frame.channels());
            EXPECT_EQ(header.bitsPerSample, frame.depth() == CV_16U ? 16 : 8);
            EXPECT_DOUBLE_EQ(header.timestampSec, taken[i].timestampSec);
            // The header is followed by the bare pixels with nothing between or behind them, which
            // lets the comparison below run over one block.
            ASSERT_EQ(bytes.size(), kRawHeaderSize + frame.total() * frame.elemSize());
            EXPECT_EQ(
                std::memcmp(bytes.data() + kRawHeaderSize, frame.data, frame.total() * frame.elemSize()), 0);
            continue;
        }
        const cv::Mat read = cv::imread(files[i], cv::IMREAD_UNCHANGED);
        ASSERT_FALSE(read.empty()) << files[i];
        // TIFF keeps the depth and every sample; a bitmap is exact after the reduction to 8 bits.
        // JPEG loses detail, so it is judged by the mean difference per sample: the L1 norm
        // divided by pixels times channels.
        switch (c.fileType) {
            case kFileTif:
                EXPECT_EQ(capturetest::TiffBitsPerSample(files[i]), source.depth() == CV_16U ? 16 : 8);
                ASSERT_EQ(read.type(), source.type());
                EXPECT_EQ(cv::norm(read, source, cv::NORM_INF), 0);
                break;
            case kFileBmp:
                ASSERT_EQ(read.type(), EightBit(source).type());
                EXPECT_EQ(cv::norm(read, EightBit(source), cv::NORM_INF), 0);
                break;
            default:
                ASSERT_EQ(read.size(), source.size());
                EXPECT_LT(cv::norm(read, EightBit(source), cv::NORM_L1) /
                              double(source.total() * source.channels()),
                          3.0);
        }
    }
}

// The label becomes part of the test's name, so it must be unique in the list and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, StillCaptureTest,
    ::testing::Values(StillCase{"SingleBmpColour", kFileBmp, CV_8UC3, false, 5, false, false},
                      StillCase{"ContinuousBmpGrey", kFileBmp, CV_8UC1, true, 3, false, false},
                      StillCase{"BmpFrom16Bit", kFileBmp, CV_16UC3, false, 1, false, false},
                      StillCase{"ContinuousJpeg", kFileJpg, CV_8UC3, true, 3, false, false},
                      StillCase{"JpegGrey16Bit", kFileJpg, CV_16UC1, false, 1, false, false},
                      StillCase{"Tiff16BitGrey", kFileTif, CV_16UC1, false, 1, false, false},
                      StillCase{"Tiff16BitColour", kFileTif, CV_16UC3, true, 2, false, false},
                      StillCase{"Tiff8BitColour", kFileTif, CV_8UC3, false, 1, false, false},
                      StillCase{"RawSensorFrames", kFileRaw, CV_8UC3, true, 2, false, true},
                      StillCase{"RawWithoutSensorFrame", kFileRaw, CV_16UC3, false, 1, false, false},
                      StillCase{"TimestampNames", kFileBmp, CV_8UC3, true, 4, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CaptureEngineTest, ContinuousPicturesKeepTheInterval) {
    // Raw files are used because their header holds the frame's own time stamp, from which the
    // real distance between pictures can be read.
    CaptureSettings settings = Settings(kFileRaw);
    settings.continuousCapture = true;
    settings.frameCount = 4;
    settings.intervalMs = 100;
    ASSERT_TRUE(Start(settings));
    ASSERT_TRUE(Run([](int, double t) { return Frame(cv::Mat(8, 8, CV_8UC1, cv::Scalar(1)), t); }, 0.01));
    std::vector<double> times;
    for (const auto& file : SavedFiles()) {
        const std::vector<uint8_t> bytes = capturetest::ReadBytes(file);
        RawHeader header;
        ASSERT_TRUE(ReadRawHeader(bytes.data(), bytes.size(), &header));
        times.push_back(header.timestampSec);
    }
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) {
        // Frames exist on a 10 ms grid, so a picture may come up to one step away from its due
        // time; the extra millisecond covers rounding.
        EXPECT_NEAR(times[i] - times[i - 1], 0.1, 0.011);
    }
}

// What a camera's frame carries about itself, as the processing chain fills it in.
kit::CaptureRecord CameraSettings() {
    // The time taken and the UTC offset are left at their defaults, because they are filled in
    // during the capture. A comparison has to copy those two from the file first.
    kit::CaptureRecord settings;
    settings.make = "Halvicap simulated camera";
    settings.model = "ZR-C500 Colour";
    settings.software = "Halvicap test";
    settings.exposureMs = 12.5;
    settings.gain = 2;
    settings.bitDepth = 16;
    settings.width = 64;
    settings.height = 40;
    return settings;
}

// TIFF stills carry the scale in the resolution tags and ImageJ's block, the settings in the standard tags
// and Halvicap's keys; JPEG stills carry both as EXIF.
TEST_F(CaptureEngineTest, StillsCarryTheScaleAndTheCameraSettings) {
    for (int type : {kFileTif, kFileJpg}) {
        SCOPED_TRACE(type);
        CaptureSettings settings = Settings(type);
        settings.scale = {0.5, "µm", "40x"};
        // Read before the capture starts, so it is a lower bound for the time that the file
        // states.
        const auto before = std::chrono::system_clock::now();
        ASSERT_TRUE(Start(settings));
        ASSERT_TRUE(Run([](int n, double t) {
            CaptureFrame frame = Frame(Pattern(CV_16UC3, {64, 40}, n), t);
            frame.settings = CameraSettings();
            return frame;
        }));
        const std::string file = SavedFiles().back();
        kit::PictureMetadata read;
        if (type == kFileTif) {
            const capturetest::TiffTags tags = capturetest::ReadTiffTags(file);
            // Resolution is pixels per unit, the inverse of the scale: 0.5 µm per pixel gives 2
            // pixels per µm. The TIFF unit is 1, meaning none, and the real unit stands in the
            // description.
            EXPECT_FLOAT_EQ(tags.xResolution, 2);
            EXPECT_EQ(tags.resolutionUnit, 1) << "pixels per the description's unit, as ImageJ writes it";
            EXPECT_EQ(tags.make, "Halvicap simulated camera");
            EXPECT_EQ(tags.model, "ZR-C500 Colour");
            EXPECT_EQ(tags.software, "Halvicap test");
            EXPECT_EQ(tags.dateTime.size(), 19u) << tags.dateTime;
            EXPECT_EQ(tags.description.rfind("ImageJ=", 0), 0u) << tags.description;
            // The description spells the unit as micron, while the scale read back below must be
            // µm again, so the parser has to undo the spelling.
            EXPECT_NE(tags.description.find("\nunit=micron\n"), std::string::npos) << tags.description;
            read = *kit::ParseImageJDescription(tags.description, tags.xResolution);
        } else {
            const std::vector<uint8_t> bytes = capturetest::ReadBytes(file);
            const std::optional<kit::PictureMetadata> exif = kit::ReadExif(bytes);
            ASSERT_TRUE(exif);
            read = *exif;
        }
        EXPECT_EQ(read.scale, (kit::PictureScale{0.5, "µm", "40x"}));
        kit::CaptureRecord expected = CameraSettings();
        EXPECT_GE(read.capture.takenUnixMs,
                  std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count());
        // The moment of capture cannot be known beforehand, so these two fields are taken over
        // from the file and the comparison covers all the others.
        expected.takenUnixMs = read.capture.takenUnixMs;
        expected.utcOffsetMinutes = read.capture.utcOffsetMinutes;
        EXPECT_EQ(read.capture, expected);
    }
}

// Burn-in draws into a copy of each processed picture: the file carries the drawing, the camera's buffer
// does not; without it the file holds the camera's pixels; raw sensor files never get it.
TEST_F(CaptureEngineTest, BurnInDrawsIntoTheFileOnlyWhenAsked) {
    struct Case {
        const char* name;
        int fileType;
        bool burn;
        bool burnt;  // the file carries the drawing
    };
    const Case cases[] = {{"tif burnt", kFileTif, true, true},
                          {"tif as taken", kFileTif, false, false},
                          {"raw never", kFileRaw, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so that exactly one file is found although the
        // fixture's engine and log are shared by all three.
        TempFolder out;
        CaptureSettings settings = Settings(c.fileType);
        settings.folderPath = out.String();
        if (c.burn) {
            // Filling the whole picture with one colour makes the expected result easy to build
            // and leaves no original pixel unnoticed.
            settings.burnIn = [](cv::Mat& pixels) { pixels.setTo(cv::Scalar(7, 8, 9)); };
        }
        ASSERT_TRUE(Start(settings));
        const cv::Mat camera = Pattern(CV_8UC3, {61, 37}, 1);
        // A plain cv::Mat copy would share the pixels and change along with them. The clone is
        // what makes drawing into the camera's buffer visible.
        const cv::Mat untouched = camera.clone();
        ASSERT_TRUE(Run([&](int, double t) { return Frame(camera, t); }));
        EXPECT_EQ(cv::norm(camera, untouched, cv::NORM_INF), 0) << "the camera's buffer was drawn into";
        const std::vector<std::string> files = FilesIn(out.Path());
        ASSERT_EQ(files.size(), 1u);
        const std::string file = (out.Path() / files[0]).string();
        if (c.fileType == kFileRaw) {
            const std::vector<uint8_t> bytes = capturetest::ReadBytes(file);
            ASSERT_EQ(bytes.size(), kRawHeaderSize + camera.total() * camera.elemSize());
            EXPECT_EQ(
                std::memcmp(bytes.data() + kRawHeaderSize, camera.data, camera.total() * camera.elemSize()),
                0);
            continue;
        }
        const cv::Mat read = cv::imread(file, cv::IMREAD_UNCHANGED);
        ASSERT_EQ(read.type(), camera.type());
        const cv::Mat drawn(camera.size(), camera.type(), cv::Scalar(7, 8, 9));
        EXPECT_EQ(cv::norm(read, c.burnt ? drawn : camera, cv::NORM_INF), 0);
    }
}

// Uncompressed by default; Deflate and Zstandard keep every sample.
TEST_F(CaptureEngineTest, TiffStillsAreCompressedAsAsked) {
    for (const auto compression :
         {kit::TiffCompression::None, kit::TiffCompression::Deflate, kit::TiffCompression::Zstd}) {
        SCOPED_TRACE(kit::TiffCompressionName(compression));
        CaptureSettings settings = Settings(kFileTif);
        settings.compression = compression;
        ASSERT_TRUE(Start(settings));
        // A single capture in the default mode takes one frame, so the last picture made is also
        // the one in the file.
        cv::Mat offered;
        ASSERT_TRUE(Run([&](int n, double t) {
            offered = Pattern(CV_16UC1, {300, 200}, n);
            return Frame(offered, t);
        }));
        const std::string file = SavedFiles().back();
        const capturetest::TiffTags tags = capturetest::ReadTiffTags(file);
        EXPECT_EQ(tags.compression, compression == kit::TiffCompression::Zstd      ? COMPRESSION_ZSTD
                                    : compression == kit::TiffCompression::Deflate ? COMPRESSION_ADOBE_DEFLATE
                                                                                   : COMPRESSION_NONE);
        // The compressors work strip by strip, so a strip per row would give them little to work
        // with.
        EXPECT_GT(tags.rowsPerStrip, 1u) << "strips of many rows";
        EXPECT_EQ(cv::norm(cv::imread(file, cv::IMREAD_UNCHANGED), offered, cv::NORM_INF), 0);
    }
}

// A continuous capture as one multi-page TIFF: every picture a page with its own time, the first page's
// ImageJ block naming the frames and the interval they were taken at. 16-bit colour pictures go in as a
// grey page per channel (red, green, blue), the layout in which ImageJ opens them as frames.
struct StackCase {
    const char* name;
    int pixelType;
    // 1 when a picture is one page, 3 when its channels are split into grey pages. Page numbers
    // divide by it to give the picture, and the remainder gives the channel.
    int pagesPerPicture;
    const char* layout;  // what the ImageJ block says besides the frames
};

class StackTest : public CaptureEngineTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackTest, HoldsEveryPictureAsPages) {
    const StackCase& c = GetParam();
    CaptureSettings settings = Settings(kFileTif);
    settings.continuousCapture = true;
    settings.frameCount = 5;
    settings.intervalMs = 100;
    settings.stack = true;
    settings.scale = {0.25, "µm", {}};
    ASSERT_TRUE(Start(settings));
    std::vector<cv::Mat> offered;
    ASSERT_TRUE(Run([&](int n, double t) {
        offered.push_back(Pattern(c.pixelType, {48, 32}, n));
        CaptureFrame frame = Frame(offered.back(), t);
        frame.settings = CameraSettings();
        return frame;
    }));
    // Five pictures end in a single saved event, because the stack is one file with one index. Its
    // status is the one for a last picture.
    EXPECT_EQ(log.Saved(), (std::vector<std::pair<int, long>>{{0, kSavedLast}}));
    EXPECT_EQ(engine.LastError(), "");
    const std::vector<std::string> files = SavedFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename(), "Image_0001.tif");
    EXPECT_EQ(FilesIn(folder.Path()).size(), 1u) << "no temporary file is left";

    const capturetest::TiffTags tags = capturetest::ReadTiffTags(files[0]);
    const int perPicture = c.pagesPerPicture;
    ASSERT_EQ(tags.pages, 5 * perPicture);
    EXPECT_FALSE(tags.bigTiff);
    const std::optional<kit::PictureMetadata> read =
        kit::ParseImageJDescription(tags.description, tags.xResolution);
    ASSERT_TRUE(read) << tags.description;
    // The series counts pictures and not TIFF pages: the 16-bit colour stack has 15 pages but
    // states 5 pictures of 3 channels.
    EXPECT_EQ(read->series.pages, 5);
    EXPECT_EQ(read->series.channels, perPicture);
    EXPECT_NEAR(read->series.intervalSec, 0.1, 0.011);
    EXPECT_EQ(read->scale, (kit::PictureScale{0.25, "µm", {}}));
    EXPECT_NE(tags.description.find("\nframes=5\n"), std::string::npos) << tags.description;
    EXPECT_NE(tags.description.find(c.layout), std::string::npos) << tags.description;
    for (int page = 0; page < tags.pages; ++page) {
        EXPECT_EQ(tags.pageTimes[size_t(page)].size(), 19u) << "page " << page << " keeps its own time";
        // The first page carries the ImageJ block, so the picture's own time is looked for on the
        // first page of each later picture. With three pages per picture those are 3, 6, 9 and 12.
        if (page > 0 && page % perPicture == 0) {
            EXPECT_NE(tags.pageDescriptions[size_t(page)].find("halvicap.taken="), std::string::npos);
        }
    }
    std::vector<cv::Mat> pages;
    ASSERT_TRUE(cv::imreadmulti(files[0], pages, cv::IMREAD_UNCHANGED));
    ASSERT_EQ(pages.size(), size_t(tags.pages));
    for (size_t i = 0; i < pages.size(); ++i) {
        const cv::Mat& picture = offered[i / size_t(perPicture)];
        cv::Mat expected = picture;
        if (perPicture > 1) {
            // OpenCV stores blue, green, red, while the file starts with red, so the index is
            // counted backwards. Page 4 belongs to picture 1 and has remainder 1, which gives
            // channel 1, green.
            cv::extractChannel(picture, expected, 2 - int(i % size_t(perPicture)));  // red first
        }
        EXPECT_EQ(cv::norm(pages[i], expected, cv::NORM_INF), 0) << "page " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(CaptureEngineTest, StackTest,
                         ::testing::Values(StackCase{"Grey16", CV_16UC1, 1, "\nimages=5\n"},
                                           StackCase{"Colour8", CV_8UC3, 1, "\nimages=5\n"},
                                           StackCase{"Colour16", CV_16UC3, 3,
                                                     "\nimages=15\nchannels=3\nframes=5\nhyperstack=true\n"
                                                     "mode=composite\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A camera pulled out mid-stack: the pages taken so far make a whole file, named as partial, and the capture
// says so. The OME-XML then names the planes the file holds.
TEST_F(CaptureEngineTest, AnInterruptedStackKeepsItsPagesAsAPartialFile) {
    for (int type : {kFileTif, camera::kFileOmeTif}) {
        SCOPED_TRACE(type);
        CaptureSettings settings = Settings(type);
        settings.continuousCapture = true;
        settings.frameCount = 6;
        settings.intervalMs = 10;
        settings.stack = true;
        ASSERT_TRUE(Start(settings));
        ASSERT_TRUE(Run([&](int n, double t) {
            // This runs between the engine's yes to a frame and the offer of it. The fourth
            // picture thus reaches an engine that is already interrupted and must not be added,
            // which leaves three pages.
            if (n == 3) {
                engine.Interrupt("The camera was disconnected");
            }
            return Frame(Pattern(CV_8UC3, {40, 30}, n), t);
        }));
        ASSERT_EQ(FilesIn(folder.Path()).size(), 1u) << "one file, no temporary one";
        const std::vector<std::string> files = {SavedFiles().back()};
        const std::string name = std::filesystem::path(files[0]).filename().string();
        EXPECT_NE(name.find("_partial."), std::string::npos) << name;
        EXPECT_NE(engine.LastError().find("The camera was disconnected"), std::string::npos)
            << engine.LastError();
        // The error has to give the reason, how much was kept and under which name, so each part
        // is looked for by itself.
        EXPECT_NE(engine.LastError().find("3 of 6"), std::string::npos) << engine.LastError();
        EXPECT_NE(engine.LastError().find(name), std::string::npos) << engine.LastError();
        const capturetest::TiffTags tags = capturetest::ReadTiffTags(files[0]);
        EXPECT_EQ(tags.pages, 3);
        if (type == kFileTif) {
            EXPECT_NE(tags.description.find("\nimages=3\n"), std::string::npos) << tags.description;
        } else {
            EXPECT_EQ(tags.description.rfind("<?xml", 0), 0u);
            EXPECT_NE(tags.description.find("SizeT=\"3\""), std::string::npos) << tags.description;
            // Time points count from 0, so three planes are 0, 1 and 2. A TheT of 3 would describe
            // a plane that the file does not hold.
            EXPECT_NE(tags.description.find("TheT=\"2\""), std::string::npos);
            EXPECT_EQ(tags.description.find("TheT=\"3\""), std::string::npos);
        }
        // The second round again expects exactly one file in the folder.
        std::filesystem::remove(files[0]);
    }
}

// A stack whose planned pictures pass 4 GB is written as BigTIFF from its first page.
TEST_F(CaptureEngineTest, StacksThatMayPassFourGigabytesAreBigTiff) {
    CaptureSettings settings = Settings(kFileTif);
    settings.continuousCapture = true;
    // 2000 x 1000 pixels of three bytes are 6,000,000 bytes, so 1000 pictures need about 6 GB,
    // more than the 32-bit offsets of classic TIFF can reach.
    settings.frameCount = 1000;  // of 6 MB each
    settings.stack = true;
    ASSERT_TRUE(Start(settings));
    const cv::Mat picture = Pattern(CV_8UC3, {2000, 1000}, 1);
    ASSERT_TRUE(Run([&](int n, double t) {
        // Two pages are enough: the format is settled by the number of pictures planned, before
        // anyone knows that the capture will be cut short.
        if (n == 2) {
            engine.Interrupt("The camera was disconnected");
        }
        return Frame(picture, t);
    }));
    const capturetest::TiffTags tags = capturetest::ReadTiffTags(SavedFiles().back());
    EXPECT_TRUE(tags.bigTiff);
    EXPECT_EQ(tags.pages, 2);
    std::vector<cv::Mat> pages;
    ASSERT_TRUE(cv::imreadmulti(SavedFiles().back(), pages, cv::IMREAD_UNCHANGED));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(cv::norm(pages[1], picture, cv::NORM_INF), 0);
}

// The optimised and best modes average 4 and 16 frames: the noise falls by their square roots.
TEST_F(CaptureEngineTest, CaptureModesAverageAwayTheNoise) {
    const double noise = 50;
    for (int mode : {kCaptureCurrent, kCaptureOptimised, kCaptureBest}) {
        SCOPED_TRACE(mode);
        CaptureSettings settings = Settings(kFileTif);
        settings.captureMode = mode;
        ASSERT_TRUE(Start(settings));
        // A fixed seed per mode makes the noise the same on each run, so the tolerances below
        // cannot fail by chance now and then.
        cv::RNG rng(mode + 1);
        ASSERT_TRUE(Run([&](int, double t) {
            // A new matrix for each frame. One reused buffer would be shared by all the frames
            // offered, and filling it again would change those still waiting to be averaged.
            cv::Mat frame(96, 96, CV_16UC1);
            rng.fill(frame, cv::RNG::NORMAL, 20000, noise);
            return Frame(frame, t);
        }));
        const cv::Mat read = cv::imread(SavedFiles().back(), cv::IMREAD_UNCHANGED);
        ASSERT_EQ(read.type(), CV_16UC1);
        cv::Scalar mean, deviation;
        cv::meanStdDev(read, mean, deviation);
        // Averaging n frames divides the deviation by the square root of n: 50 for one frame, 25
        // for four and 12.5 for sixteen. The level of 20000 lies far from both ends of the range,
        // so clipping does not distort it.
        const double expected = noise / std::sqrt(FramesAveraged(mode));
        EXPECT_NEAR(mean[0], 20000, 3 * expected);
        EXPECT_NEAR(deviation[0], expected, 0.15 * expected);
    }
}

TEST_F(CaptureEngineTest, NumbersContinueAfterExistingFilesAndEarlierCaptures) {
    // Numbering looks at the name and not at the type: a JPEG with number 7 makes the first bitmap
    // number 8. The other series, with 42, must not count.
    std::ofstream(folder.Path() / "Image_0007.jpg") << "an earlier picture";
    std::ofstream(folder.Path() / "Other_0042.bmp") << "another series";
    for (int capture = 0; capture < 2; ++capture) {
        CaptureSettings settings = Settings(kFileBmp);
        settings.continuousCapture = true;
        settings.frameCount = 2;
        ASSERT_TRUE(Start(settings));
        ASSERT_TRUE(Run([](int n, double t) { return Frame(Pattern(CV_8UC1, {8, 8}, n), t); }));
    }
    EXPECT_EQ(FilesIn(folder.Path()),
              (std::vector<std::string>{"Image_0007.jpg", "Image_0008.bmp", "Image_0009.bmp",
                                        "Image_0010.bmp", "Image_0011.bmp", "Other_0042.bmp"}));
    // Indices run on across captures of the same engine: the first capture used 0 and 1, the
    // second 2 and 3. An index that was never given out has an empty name.
    EXPECT_EQ(std::filesystem::path(engine.FileName(3)).filename(), "Image_0011.bmp");
    EXPECT_EQ(engine.FileName(99), "");
}

TEST(CaptureNamingTest, PicturesOfTheSameSecondGetACounter) {
    // With timestamp names the file name passed in plays no part in the result.
    const CaptureNaming naming("/pictures", "ignored", CaptureNaming::Style::Timestamp, kFileTif);
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 11 is December. A tm_isdst of -1 lets
    // mktime work out daylight saving, so the local time comes back as 14:30:05 in each time zone.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 15;
    local.tm_hour = 14;
    local.tm_min = 30;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    const auto taken = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(naming.Candidate(taken, 0), "/pictures/20261215_143005.tif");
    // The attempt number becomes the counter, and attempt 0 adds none.
    EXPECT_EQ(naming.Candidate(taken, 2), "/pictures/20261215_143005_2.tif");
}

// A name chosen in a save dialog is used as it is, and still never replaces a file.
TEST_F(CaptureEngineTest, ExactNamesAreKeptButNeverReplaceAFile) {
    std::ofstream(folder.Path() / "cells.jpg") << "an earlier picture";
    CaptureSettings settings = Settings(kFileJpg);
    settings.exactName = true;
    // The first name already has its extension and must not get a second one. The other gets .jpg
    // added, meets the existing file and moves on to cells_1.jpg.
    for (const char* name : {"slide 4.jpg", "cells"}) {
        settings.fileName = name;
        ASSERT_TRUE(Start(settings));
        ASSERT_TRUE(Run([](int n, double t) { return Frame(Pattern(CV_8UC3, {8, 8}, n), t); }));
    }
    EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"cells.jpg", "cells_1.jpg", "slide 4.jpg"}));
    // The text written above has 18 characters, so this size shows that the earlier file was not
    // replaced.
    EXPECT_EQ(capturetest::ReadBytes(folder.Path() / "cells.jpg").size(), 18u);
}

struct RefusalCase {
    const char* label;
    // Spoils one thing in settings that are otherwise valid, so the refusal can be put down to it.
    // It also gets the save folder, in case files have to be there first.
    std::function<void(CaptureSettings&, const std::filesystem::path&)> change;
    const char* errorPart;
};

class StartRefusalTest : public CaptureEngineTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StartRefusalTest, RefusesClearlyAndChangesNothing) {
    CaptureSettings settings = Settings(kFileBmp);
    GetParam().change(settings, folder.Path());
    // Listed after the change, because a case may put a file into the folder itself. What counts
    // is that the refused start adds nothing.
    const auto before = FilesIn(folder.Path());
    std::string error;
    EXPECT_FALSE(engine.Start(settings, log.Events(), &error));
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    EXPECT_FALSE(engine.Busy());
    EXPECT_FALSE(engine.WantsFrame(0));
    EXPECT_EQ(FilesIn(folder.Path()), before);
    EXPECT_TRUE(log.Lines().empty());
}

// The /proc case works for root as well, since that file system does not let new files be created.
// The error texts are matched in part, so the wording around them may change.
INSTANTIATE_TEST_SUITE_P(
    BadInput, StartRefusalTest,
    ::testing::Values(
        RefusalCase{"MissingFolder", [](auto& s, auto& f) { s.folderPath = (f / "missing").string(); },
                    "does not exist"},
        RefusalCase{"FolderIsAFile",
                    [](auto& s, auto& f) {
                        std::ofstream(f / "file") << "x";
                        s.folderPath = (f / "file").string();
                    },
                    "is not a folder"},
        RefusalCase{"UnwritableFolder", [](auto& s, auto&) { s.folderPath = "/proc"; }, "not writable"},
        RefusalCase{"NoFolder", [](auto& s, auto&) { s.folderPath.clear(); }, "No save folder"},
        RefusalCase{"NameWithSlash", [](auto& s, auto&) { s.fileName = "../escape"; }, "path separator"},
        RefusalCase{"NameWithBackslash", [](auto& s, auto&) { s.fileName = "a\\b"; }, "path separator"},
        RefusalCase{"NameDotDot", [](auto& s, auto&) { s.fileName = ".."; }, "not allowed"},
        RefusalCase{"EmptyName", [](auto& s, auto&) { s.fileName.clear(); }, "empty"},
        RefusalCase{"UnknownType", [](auto& s, auto&) { s.fileType = 3; }, "Unknown file type"},
        RefusalCase{"NoPictures",
                    [](auto& s, auto&) {
                        // The number of pictures matters for a continuous capture, so that has to
                        // be switched on for 0 to be an error.
                        s.continuousCapture = true;
                        s.frameCount = 0;
                    },
                    "at least 1"},
        RefusalCase{"UnknownCaptureMode", [](auto& s, auto&) { s.captureMode = 3; }, "capture mode"},
        RefusalCase{"StackOfBitmaps",
                    [](auto& s, auto&) {
                        s.continuousCapture = true;
                        s.stack = true;
                    },
                    "type with pages"},
        RefusalCase{"CompressorWithoutEncoder",
                    [](auto& s, auto&) {
                        // The compressor belongs to video, so the type has to be AVI for the
                        // missing encoder to matter.
                        s.fileType = kFileAvi;
                        s.compressorFourcc = MakeFourcc("WMV3");
                    },
                    "not available"},
        RefusalCase{"NoVideoLength",
                    [](auto& s, auto&) {
                        s.fileType = kFileAvi;
                        s.captureCount = 0;
                    },
                    "at least 1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CaptureEngineTest, RefusesASecondCaptureWhileOneRuns) {
    CaptureSettings settings = Settings(kFileBmp);
    ASSERT_TRUE(Start(settings));
    std::string error;
    // The refused start must leave the running capture as it was: the frames offered below still
    // finish it, with its one picture at index 0.
    EXPECT_FALSE(engine.Start(settings, log.Events(), &error));
    EXPECT_EQ(error, "A capture is already running");
    ASSERT_TRUE(Run([](int, double t) { return Frame(cv::Mat(4, 4, CV_8UC1, cv::Scalar(9)), t); }));
    EXPECT_EQ(log.Saved(), (std::vector<std::pair<int, long>>{{0, kSavedLast}}));
}

// A full disk ends the capture with a failure, and neither a half file nor a temporary file stays behind.
TEST_F(CaptureEngineTest, FullDiskEndsTheCaptureWithoutAHalfFile) {
    for (int type : {kFileBmp, kFileJpg, kFileTif, kFileRaw, kFileAvi}) {
        SCOPED_TRACE(type);
        // Set again for each type, so each capture meets the failure afresh. The error code is the
        // one whose text LastError must contain.
        platform::testseam::FailWritesAfter(600, ENOSPC);
        CaptureSettings settings = Settings(type);
        // The length and the rate matter for the video; the other types take a single picture
        // here.
        settings.captureCount = 3;
        settings.frameRateHint = 10;
        ASSERT_TRUE(Start(settings));
        ASSERT_TRUE(Run([](int n, double t) { return Frame(Pattern(CV_8UC3, {64, 48}, n), t); }, 0.1, true));
        ASSERT_FALSE(log.Saved().empty());
        EXPECT_EQ(log.Saved().back().second, kCaptureFailed);
        EXPECT_NE(engine.LastError().find(std::strerror(ENOSPC)), std::string::npos) << engine.LastError();
        // A failed save still has an index in its event, but no name belongs to it.
        EXPECT_EQ(engine.FileName(log.Saved().back().first), "");
        EXPECT_TRUE(FilesIn(folder.Path()).empty());
    }
}

// Stopping early keeps the pictures already taken and still ends the capture for the receiver.
TEST_F(CaptureEngineTest, StopEndsAContinuousCaptureKeepingItsPictures) {
    CaptureSettings settings = Settings(kFileBmp);
    settings.continuousCapture = true;
    settings.frameCount = 1000;
    ASSERT_TRUE(Start(settings));
    double t = 0;
    // Run would go on until the capture ends, so frames are fed here by hand until two pictures
    // are saved, far from the 1000 asked for.
    ASSERT_TRUE(testsupport::WaitFor([&] {
        if (engine.WantsFrame(t)) {
            engine.OfferFrame(Frame(Pattern(CV_8UC3, {16, 16}, 0), t));
        }
        t += 0.01;
        return log.Saved().size() >= 2;
    }));
    engine.Stop();
    EXPECT_FALSE(engine.Busy());
    const auto saved = log.Saved();
    // Stopping adds an event of its own to the two already seen, so whoever listens always learns
    // that the capture is over.
    ASSERT_GE(saved.size(), 3u);
    // The closing event either brings a last picture or, as kCaptureFailed, none. SavedFiles
    // leaves out the second kind, so the number of files matches in both cases, and a stop on
    // request sets no error.
    EXPECT_TRUE(saved.back().second == kSavedLast || saved.back().second == kCaptureFailed);
    EXPECT_EQ(engine.LastError(), "");
    EXPECT_EQ(FilesIn(folder.Path()).size(), SavedFiles().size());
    EXPECT_FALSE(engine.WantsFrame(t + 1));
}

// A camera that goes away ends the capture at once: the pictures taken are written, a video keeps its
// frames and index, and the reason is the capture's error.
TEST_F(CaptureEngineTest, AnInterruptionEndsTheCaptureKeepingWhatWasTakenAndSaysWhy) {
    for (int type : {kFileJpg, kFileAvi}) {
        SCOPED_TRACE(type);
        const auto taken = [&] {
            const auto lines = log.Lines();
            return std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("taken", 0) == 0; });
        };
        // The log still holds the events of the JPEG round when the AVI round starts, so progress
        // is measured from here.
        const auto takenBefore = taken();
        const size_t savedBefore = log.Saved().size();
        CaptureSettings settings = Settings(type);
        settings.fileName = type == kFileAvi ? "Video" : "Still";
        settings.continuousCapture = true;
        // Stills are limited by frameCount and video by captureCount. Both are far above the three
        // frames awaited, so the interruption is what ends the capture.
        settings.frameCount = 1000;
        settings.captureCount = 1000;
        settings.frameRateHint = 25;
        ASSERT_TRUE(Start(settings));
        double t = 0;
        ASSERT_TRUE(testsupport::WaitFor([&] {
            if (engine.WantsFrame(t)) {
                engine.OfferFrame(Frame(Pattern(CV_8UC3, {32, 24}, 0), t));
            }
            t += 0.04;
            return taken() >= takenBefore + 3;
        }));
        engine.Interrupt("The camera was disconnected");
        ASSERT_TRUE(testsupport::WaitFor([&] { return !engine.Busy(); }));
        EXPECT_EQ(engine.LastError(), "The camera was disconnected");
        ASSERT_GT(log.Saved().size(), savedBefore);
        // A video closes with its own status and stills with that of a last picture, just as they
        // do when a capture runs to its end.
        EXPECT_EQ(log.Saved().back().second, type == kFileAvi ? kVideoDone : kSavedLast);
        if (type == kFileAvi) {
            EXPECT_GE(ReadAvi(engine.FileName(log.Saved().back().first)).frames, 3);
        }
        EXPECT_FALSE(engine.WantsFrame(t + 1));
    }
}

// The quality reaches the lossy encoders (a lower one makes a smaller file) and a rate measured from the
// camera's time stamps, not a round number, still records with the MPEG-4 encoders.
TEST_F(CaptureEngineTest, QualityAndAnUnevenFrameRateReachTheEncoder) {
    std::map<int, uintmax_t> sizes;
    for (int quality : {100, 1}) {
        CaptureSettings settings = Settings(kFileAvi);
        settings.fileName = "Q" + std::to_string(quality);
        settings.compressorFourcc = MakeFourcc("XVID");
        settings.compressorQuality = quality;
        settings.captureCount = 12;
        // MPEG-4 stores its time base in 16 bits, so 27.2639 taken as 272639/10000 does not fit
        // and the rate has to be brought into a form the encoder accepts.
        settings.frameRateHint = 27.2639;
        ASSERT_TRUE(Start(settings));
        ASSERT_TRUE(Run(
            [](int n, double t) {
                return Frame(Pattern(CV_8UC3, {160, 120}, n), t);
            },
            1 / 27.2639));
        ASSERT_EQ(engine.LastError(), "");
        const std::string file = engine.FileName(log.Saved().back().first);
        EXPECT_EQ(ReadAvi(file).frames, 12);
        sizes[quality] = std::filesystem::file_size(file);
    }
    // Both recordings hold the same twelve patterns, so the difference in size can come from the
    // quality alone.
    EXPECT_LT(sizes[1], sizes[100]);
}

TEST(CompressorListTest, ListsUncompressedFirstAndOnlyEncodersPresent) {
    const auto list = CaptureEngine::AvailableCompressors();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().fourcc, kFourccDib);
    for (const auto& compressor : list) {
        EXPECT_FALSE(compressor.name.empty());
        // The same code is used for the refused start above, so the list and the check at the
        // start have to agree.
        EXPECT_NE(compressor.fourcc, MakeFourcc("WMV3"));
    }
}

struct VideoCase {
    // Names the test and, for the compressed cases, is also the text expected as the stream's
    // handler, so it has to match the four-character code.
    const char* label;
    uint32_t fourcc;
    const char* codecName;
    uint32_t codecTag;
    double meanError;  // per sample, against the source frame
};

// Encoders depend on how the video library was built, so a missing one skips its case instead of
// failing it.
bool HasCompressor(uint32_t fourcc) {
    const auto list = CaptureEngine::AvailableCompressors();
    return std::any_of(list.begin(), list.end(), [&](const Compressor& c) { return c.fourcc == fourcc; });
}

class VideoCaptureTest : public CaptureEngineTest, public ::testing::WithParamInterface<VideoCase> {
protected:
    // Checks what holds for each recording: one event, the video status and one file in the
    // folder, numbered 1 because the folder starts empty. These are EXPECT checks since the
    // function returns a value.
    capturetest::AviInfo Recorded() {
        const auto saved = log.Saved();
        EXPECT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved.back().second, kVideoDone);
        const std::string file = engine.FileName(saved.back().first);
        EXPECT_EQ(std::filesystem::path(file).filename(), "Image_0001.avi");
        EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"Image_0001.avi"});
        return capturetest::ReadAvi(file);
    }
};

TEST_P(VideoCaptureTest, RecordsTheRequestedFramesWithItsCompressor) {
    const VideoCase& c = GetParam();
    if (!HasCompressor(c.fourcc)) {
        GTEST_SKIP() << "no encoder here";
    }
    CaptureSettings settings = Settings(kFileAvi);
    settings.compressorFourcc = c.fourcc;
    settings.captureCount = 10;
    settings.frameRateHint = 20;
    ASSERT_TRUE(Start(settings));
    const cv::Mat first = Pattern(CV_8UC3, {64, 48}, 0);
    // The step of 0.05 s matches the 20 frames per second given above, and waiting on refusal lets
    // the encoder catch up. Without that, refused moments would leave gaps in the recording.
    ASSERT_TRUE(Run(
        [&](int n, double t) {
            return Frame(n == 0 ? first : Pattern(CV_8UC3, {64, 48}, n), t);
        },
        0.05, true));
    const auto info = Recorded();
    ASSERT_TRUE(info.opened);
    EXPECT_EQ(info.frames, 10);
    EXPECT_EQ(info.codecName, c.codecName);
    EXPECT_EQ(info.codecTag, c.codecTag);
    // Uncompressed frames are told by biCompression 0 (BI_RGB); their stream handler stays 0.
    EXPECT_EQ(info.handler, c.fourcc == kFourccDib ? std::string(4, '\0') : std::string(c.label));
    EXPECT_NEAR(info.framesPerSecond, 20, 0.01);
    EXPECT_TRUE(info.hasIndex);
    ASSERT_EQ(info.firstFrame.size(), first.size());
    // The sum of all differences divided by three samples per pixel. Uncompressed video has a
    // limit of 0, so there a swapped channel or flipped row fails at once.
    EXPECT_LE(cv::norm(info.firstFrame, first, cv::NORM_L1) / double(first.total() * 3), c.meanError)
        << "the first frame reads back upright and close to what was recorded";
}

INSTANTIATE_TEST_SUITE_P(
    Compressors, VideoCaptureTest,
    ::testing::Values(VideoCase{"DIB", kFourccDib, "rawvideo", 0, 0.0},
                      VideoCase{"MP42", MakeFourcc("MP42"), "msmpeg4v2", MakeFourcc("MP42"), 8},
                      VideoCase{"XVID", MakeFourcc("XVID"), "mpeg4", MakeFourcc("XVID"), 8},
                      VideoCase{"HFYU", MakeFourcc("HFYU"), "huffyuv", MakeFourcc("HFYU"), 8}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CaptureEngineTest, VideoLengthInSecondsCountsSecondsOnTheFrameClock) {
    CaptureSettings settings = Settings(kFileAvi);
    settings.captureCount = 2;
    settings.recordTimeMode = true;
    settings.frameRateHint = 4;
    ASSERT_TRUE(Start(settings));
    ASSERT_TRUE(Run([](int n, double t) { return Frame(Pattern(CV_8UC1, {32, 32}, n), t); }, 0.25, true));
    // At four frames per second, two seconds are eight frames. Each one reports the second it
    // falls in, so 0 and 1 come four times each, and the file is reported once at the end with
    // status 1.
    std::vector<std::string> expected(4, "taken 0");
    expected.insert(expected.end(), 4, "taken 1");
    expected.push_back("saved 0 1");
    EXPECT_EQ(log.Lines(), expected);
    EXPECT_EQ(capturetest::ReadAvi(engine.FileName(0)).frames, 8);
}

// Without a rate from the camera the engine measures it from the frames' time stamps.
TEST_F(CaptureEngineTest, VideoFrameRateFollowsTheFrames) {
    CaptureSettings settings = Settings(kFileAvi);
    settings.captureCount = 12;
    ASSERT_TRUE(Start(settings));
    // No rate is given in the settings. Frames 0.08 s apart are 1 / 0.08 = 12.5 per second, and
    // that must be the rate in the file.
    ASSERT_TRUE(Run([](int n, double t) { return Frame(Pattern(CV_16UC3, {32, 24}, n), t); }, 0.08, true));
    const auto info = capturetest::ReadAvi(engine.FileName(0));
    EXPECT_EQ(info.frames, 12);
    EXPECT_NEAR(info.framesPerSecond, 12.5, 0.01);
}

// A camera that skips frames leaves gaps that the file keeps, so playback lasts as long as the recording.
TEST_F(CaptureEngineTest, VideoKeepsTheTimingOfMissingFrames) {
    CaptureSettings settings = Settings(kFileAvi);
    settings.captureCount = 4;
    settings.frameRateHint = 20;
    ASSERT_TRUE(Start(settings));
    // Run can only make even steps, so the times are listed here. The third and fourth frame lie
    // 0.20 s apart, which leaves three frames missing between them.
    for (double t : {0.0, 0.05, 0.10, 0.30}) {
        ASSERT_TRUE(testsupport::WaitFor([&] { return engine.WantsFrame(t); }));
        engine.OfferFrame(Frame(Pattern(CV_8UC3, {32, 24}, 0), t));
    }
    ASSERT_TRUE(testsupport::WaitFor([&] { return !engine.Busy(); }));
    const auto info = capturetest::ReadAvi(engine.FileName(0));
    EXPECT_EQ(info.frames, 4);
    // At 20 frames per second the last frame falls into slot 0.30 / 0.05 = 6. Counting from slot 0
    // that makes seven slots of 0.05 s, 0.35 s in all, though four frames are stored.
    EXPECT_NEAR(info.durationSec, 0.35, 0.001);
}

// A camera faster than the encoder loses frames, never time: each frame is either in the file or counted.
TEST_F(CaptureEngineTest, VideoFramesAreRecordedOrCountedAsDropped) {
    CaptureSettings settings = Settings(kFileAvi);
    settings.captureCount = 40;
    settings.frameRateHint = 25;
    ASSERT_TRUE(Start(settings));
    const cv::Mat image = Pattern(CV_8UC3, {320, 240}, 0);
    // All frames come at once, so the engine has to decide for itself which ones it has room for.
    // The recording still ends after 40, since dropped frames count towards its length.
    for (int n = 0; n < 40; ++n) {
        engine.OfferFrame(Frame(image, n * 0.04));  // without asking WantsFrame first
    }
    ASSERT_TRUE(testsupport::WaitFor([&] { return !engine.Busy(); }));
    const auto info = capturetest::ReadAvi(engine.FileName(0));
    // How many are dropped depends on the machine's speed, so only the sum is fixed.
    EXPECT_EQ(info.frames + engine.DroppedFrames(), 40);
    EXPECT_EQ(log.Saved(), (std::vector<std::pair<int, long>>{{0, kVideoDone}}));
}

// Stopping a recording early still gives a complete file with its index.
TEST_F(CaptureEngineTest, StoppedRecordingStillPlays) {
    CaptureSettings settings = Settings(kFileAvi);
    settings.captureCount = 1000;
    settings.frameRateHint = 25;
    ASSERT_TRUE(Start(settings));
    int offered = 0;
    ASSERT_TRUE(testsupport::WaitFor([&] {
        // offered moves on just when a frame is accepted, so a refused one is tried again with the
        // same time stamp and the recording has no gap.
        if (offered < 5 && engine.WantsFrame(offered * 0.04)) {
            engine.OfferFrame(Frame(Pattern(CV_8UC3, {40, 30}, offered), offered * 0.04));
            ++offered;
        }
        // Each accepted frame adds one "taken" line, so five lines mean that all five frames have
        // been reported.
        return log.Lines().size() == 5;
    }));
    // The checks follow without waiting, so Stop must return with the file complete and its event
    // already delivered.
    engine.Stop();
    EXPECT_FALSE(engine.Busy());
    EXPECT_EQ(log.Saved(), (std::vector<std::pair<int, long>>{{0, kVideoDone}}));
    const auto info = capturetest::ReadAvi(engine.FileName(0));
    EXPECT_TRUE(info.opened);
    EXPECT_TRUE(info.hasIndex);
    EXPECT_EQ(info.frames, 5);
}

}  // namespace
}  // namespace zorizided
