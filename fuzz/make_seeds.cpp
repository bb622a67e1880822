// Writes the seed corpora of the harnesses, each into <folder>/<harness>/: small pictures in every format
// the kit writes, a raw frame, an uncompressed AVI, a camera settings file and profile files written by the
// project's own writers, and command-line values. Picture seeds carry the selector byte of their hint.
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <opencv2/core.hpp>
#include <span>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "CameraSettings.h"
#include "CaptureConfig.h"
#include "PictureHints.h"
#include "backends/sim/SimModels.h"
#include "capture/StillWriter.h"
#include "cli/arguments/Arguments.h"
#include "kit/DeepTiff.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Turns small computed samples into corpus files for the harnesses. Picture, raw and video samples
// are encoded into a temporary file directly under this folder, read back and handed to Put, which
// files them by harness with an optional selector byte in front; the settings file is saved in
// place and texts go straight to PutText. main must set the folder before any seed function runs.
// A sample that cannot be made is counted, and the others are still tried.
fs::path root;
int failures = 0;

// Only reports and counts: the caller has to skip or return by itself. A count above zero makes
// main return 1.
void Fail(const std::string& what) {
    std::fprintf(stderr, "halvicap_fuzz_seeds: %s\n", what.c_str());
    ++failures;
}

// A file that cannot be opened gives an empty vector, as the stream iterator is at its end at
// once.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The default is -1 because 0 is a real selector, the first hint or parser. A seed of the same
// name is overwritten.
void Put(const std::string& harness, const std::string& name, std::span<const std::uint8_t> bytes,
         int selector = -1) {
    fs::create_directories(root / harness);
    std::ofstream out(root / harness / name, std::ios::binary);
    if (selector >= 0) {
        // One byte, as the harness takes only data[0]. The largest value for the twelve
        // ImageMagick hints is 11 + 13 = 24.
        out.put(char(selector));
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void PutText(const std::string& harness, const std::string& name, const std::string& text,
             int selector = -1) {
    Put(harness, name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, selector);
}

// Takes 8-bit or 16-bit unsigned types of up to three channels; a row of 37 BGR pixels is 111
// bytes, not a multiple of four.
cv::Mat Gradient(int type) {
    cv::Mat m(23, 37, type);
    for (int y = 0; y < m.rows; ++y) {
        for (int x = 0; x < m.cols; ++x) {
            // The divisors are the last column, the last row and their sum (36 + 22 = 58), so each
            // ramp runs from 0 to exactly 1. At x = 18, y = 11 all three are 0.5, stored as 127 in
            // 8 bits.
            const double v[3] = {x / 36.0, y / 22.0, (x + y) / 58.0};
            for (int c = 0; c < m.channels(); ++c) {
                const double scale = m.depth() == CV_16U ? 65535 : 255;
                if (m.depth() == CV_16U) {
                    m.ptr<std::uint16_t>(y)[x * m.channels() + c] = std::uint16_t(v[c] * scale);
                } else {
                    m.ptr<std::uint8_t>(y)[x * m.channels() + c] = std::uint8_t(v[c] * scale);
                }
            }
        }
    }
    return m;
}

// A picture file of every hint the kit can write, with the selectors of a full load, a thumbnail load and
// a load by content.
void PictureSeeds(const std::string& harness, std::span<const fuzz::Hint> hints) {
    // Must agree with LoadPicture's count, hints plus "none". For hint 1 of twelve, the selectors
    // are 1 (whole), 1 + 13 = 14 (14 % 13 = 1, 14 / 13 = 1, odd: thumbnail) and 12 (content).
    const int choices = int(hints.size()) + 1;
    for (int i = 0; i < int(hints.size()); ++i) {
        const fuzz::Hint& hint = hints[i];
        const std::string extension = std::string(hint.extension).substr(1);
        // Skipping leaves i tied to the table position, so the selectors of later hints do not
        // shift.
        if (!kit::CxImage::CanWrite(hint.code, extension)) {
            continue;
        }
        const std::string grey =
            hint.code == kit::kFormatPgx || hint.code == kit::kFormatWbmp ? "grey" : "colour";
        kit::CxImage picture(Gradient(grey == "grey" ? CV_8UC1 : CV_8UC3));
        const fs::path file = root / ("picture" + std::string(hint.extension));
        if (!picture.Save(file.string(), hint.code)) {
            Fail(picture.GetLastError());
            continue;
        }
        const Bytes bytes = ReadFile(file);
        fs::remove(file);
        Put(harness, extension, bytes, i);
        Put(harness, extension + "-thumbnail", bytes, i + choices);
        Put(harness, extension + "-content", bytes, choices - 1);
        // No selector here. Both hint tables write into this folder, and their extensions do not
        // overlap, so neither replaces the other's seeds.
        Put("picture_info", extension, bytes);
    }
}

void TiffSeeds() {
    const fs::path deep = root / "deep.tif";
    std::string error;
    for (const auto& [name, type] : {std::pair{"grey16", CV_16UC1}, std::pair{"colour16", CV_16UC3}}) {
        if (!kit::WriteDeepTiff(deep.string(), Gradient(type), 16, error)) {
            Fail(error);
            continue;
        }
        const Bytes bytes = ReadFile(deep);
        Put("image_tiff", name, bytes, 0);
        // One hint makes two choices: 2 % 2 = 0 picks the TIFF hint and 2 / 2 = 1 asks for a
        // thumbnail.
        Put("image_tiff", std::string(name) + "-thumbnail", bytes, 2);
        Put("tiff_layout", name, bytes);
        Put("picture_info", std::string(name) + ".tif", bytes);
        // The harness names its file by the hint, so LibRaw's loader meets these TIFF bytes as
        // picture.raw.
        Put("image_libraw", std::string(name) + ".tif", bytes, 0);
    }
    // Both rounds reuse this path; removing it after the loop also covers a failed write.
    fs::remove(deep);
    // Floating-point grey samples, as analysis tools write them.
    const fs::path floating = root / "float.tif";
    TIFF* tif = TIFFOpen(floating.c_str(), "w");
    if (tif == nullptr) {
        Fail("cannot write " + floating.string());
        return;
    }
    const cv::Mat samples = [] {
        cv::Mat m;
        Gradient(CV_8UC1).convertTo(m, CV_32F, 1 / 255.0);
        return m;
    }();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, samples.cols);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, samples.rows);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 32);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    // Without this tag, readers assume unsigned integers and would misread the 32-bit floats.
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // The 23 rows give strips of 8, 8 and 7 rows, so the last one is short.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 8);
    for (int y = 0; y < samples.rows; ++y) {
        TIFFWriteScanline(tif, const_cast<float*>(samples.ptr<float>(y)), std::uint32_t(y), 0);
    }
    // Closing writes the pending strip and the directory, so the file can be read back only after
    // this.
    TIFFClose(tif);
    const Bytes bytes = ReadFile(floating);
    fs::remove(floating);
    Put("image_tiff", "float32", bytes, 0);
    Put("tiff_layout", "float32", bytes);
}

void PgxSeeds() {
    std::string error;
    for (const auto& [name, type] : {std::pair{"grey8", CV_8UC1}, std::pair{"grey16", CV_16UC1}}) {
        kit::CxImage picture(Gradient(type));
        const fs::path file = root / "picture.pgx";
        if (!picture.Save(file.string(), kit::kFormatPgx)) {
            Fail(picture.GetLastError());
            continue;
        }
        const Bytes bytes = ReadFile(file);
        fs::remove(file);
        Put("image_pgx", name, bytes, 0);
        // PGX has a single hint, so selector 1 is already "no hint".
        Put("image_pgx", std::string(name) + "-content", bytes, 1);
        Put("picture_info", std::string(name) + ".pgx", bytes);
    }
}

void RawFrameSeeds() {
    for (const auto& [name, type] : {std::pair{"mono8", CV_8UC1}, std::pair{"bgr16", CV_16UC3}}) {
        const cv::Mat frame = Gradient(type);
        zorizided::RawHeader header;
        header.width = std::uint32_t(frame.cols);
        header.height = std::uint32_t(frame.rows);
        header.channels = std::uint16_t(frame.channels());
        // Bits of one channel, not of a pixel: bgr16 has 16 here and 3 channels.
        header.bitsPerSample = frame.depth() == CV_16U ? 16 : 8;
        header.pixelFormat = zorizided::PixelFormatOf(frame);
        // Fixed times, so that the header does not change from run to run.
        header.timestampSec = 12.5;
        header.capturedUnixUs = 1'700'000'000'000'000;
        const fs::path file = root / "frame.raw";
        platform::AtomicFile out;
        if (!out.Open(file) || !zorizided::WriteRaw(out, frame, header) || !out.Commit()) {
            Fail(out.Error());
            continue;
        }
        Put("raw_frame", name, ReadFile(file));
        fs::remove(file);
    }
}

// Two frames of uncompressed video in an AVI, written with libavformat's muxer.
void VideoSeed() {
    const fs::path file = root / "video.avi";
    AVFormatContext* context = nullptr;
    if (avformat_alloc_output_context2(&context, nullptr, "avi", file.c_str()) < 0) {
        Fail("no AVI muxer");
        return;
    }
    AVStream* stream = avformat_new_stream(context, nullptr);
    // No encoder is opened, so the muxer learns the stream's format only from these fields.
    stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    stream->codecpar->codec_id = AV_CODEC_ID_RAWVIDEO;
    stream->codecpar->format = AV_PIX_FMT_BGR24;
    stream->codecpar->bits_per_coded_sample = 24;
    stream->codecpar->width = 8;
    stream->codecpar->height = 4;
    stream->time_base = {1, 5};
    bool written = avio_open(&context->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
                   avformat_write_header(context, nullptr) >= 0;
    // One packed BGR frame of 96 bytes. Its rows are 24 bytes, already a multiple of four, so they
    // need no AVI row padding.
    std::vector<std::uint8_t> pixels(8 * 4 * 3, 0x80);
    for (int i = 0; written && i < 2; ++i) {
        AVPacket* packet = av_packet_alloc();
        // The packet only borrows the pixels: it has no buffer reference, so av_packet_free leaves
        // them for the next frame.
        packet->data = pixels.data();
        packet->size = int(pixels.size());
        packet->stream_index = stream->index;
        packet->pts = packet->dts = i;
        packet->flags = AV_PKT_FLAG_KEY;
        written = av_write_frame(context, packet) >= 0;
        av_packet_free(&packet);
    }
    // The trailer may follow only a header that was written, hence the check of `written` first.
    written = written && av_write_trailer(context) >= 0;
    // Freeing the context does not close the file. Closing it here also flushes the last bytes
    // before ReadFile.
    avio_closep(&context->pb);
    avformat_free_context(context);
    if (!written) {
        Fail("cannot write " + file.string());
        return;
    }
    Put("video_file", "bgr24.avi", ReadFile(file));
    fs::remove(file);
}

void SettingsSeed() {
    platform::IniFile file;
    const zorizided::CameraModel& model = zorizided::SimModels().front();
    CameraCaptureConfig capture{};
    capture.folderPath = "/home/user/Pictures";
    capture.fileName = "Image";
    zorizided::WriteCaptureConfig(file, "capture", capture);
    file.Set("group.0", "name", "Cells");
    // Matches currentGroupId below, so the state names a group that is in the file. The id is
    // separate from the 0 in the section's name.
    file.SetInt("group.0", "id", 1);
    zorizided::CameraSettings::Defaults(model).Write(file, "group.0");
    zorizided::WriteCaptureConfig(file, "group.0.capture", capture);
    // The section carries the model's code, the key by which the harness asks for start-up
    // settings.
    zorizided::CameraSettings::Defaults(model).Write(file, "startup." + std::to_string(model.code));
    file.SetInt("state", "currentGroupId", 1);
    std::string error;
    if (!file.Save(root / "camera_settings" / "settings.ini", &error)) {
        Fail(error);
    }
}

void TextSeeds() {
    // The doubled backslash puts a literal \n inside the note's value; the single ones end lines.
    PutText("profile_file", "note", "a.jpg\tNote\n[a.jpg]\nNote=A dividing cell\\nsecond line\nNote.1=x\n");
    PutText("profile_file", "sections",
            "Printer\tMargin\n; comment\n[Printer]\nMargin = 10\n\n[Other]\nKey=\\\\v\n");
    // The command line's values, with the selector of their parser (the unit options first).
    const std::span<const cli::UnitOption> units = cli::UnitOptions();
    for (size_t i = 0; i < units.size(); ++i) {
        // An option whose count is 0 gets its least number of values instead.
        const int numbers = units[i].numbers != 0 ? units[i].numbers : units[i].least;
        std::string value;
        for (int n = 0; n < numbers; ++n) {
            // The product is taken modulo 200 before 10 is added, and every third number from the
            // second has a fraction: four numbers give 10,47.5,84,121.
            value += (n > 0 ? "," : "") + std::to_string(10 + 37 * n % 200) + (n % 3 == 1 ? ".5" : "");
        }
        PutText("cli_arguments", units[i].name, value, int(i));
    }
    // These four follow the branch order of the arguments harness after the unit options: a list
    // of two, a list of four, a colour, a calibration. A new parser there needs the same place
    // here.
    PutText("cli_arguments", "levels", "12, 240", int(units.size()));
    PutText("cli_arguments", "crop", "1,2,300,400", int(units.size() + 1));
    PutText("cli_arguments", "colour", "FF8000", int(units.size() + 2));
    PutText("cli_arguments", "calibration", "0.25um/px", int(units.size() + 3));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvicap_fuzz_seeds FOLDER\n");
        return 2;
    }
    root = argv[1];
    // Throws when the folder cannot be created, which ends the run instead of being counted.
    fs::create_directories(root);
    PictureSeeds("image_opencv", fuzz::kOpenCvHints);
    PictureSeeds("image_magick", fuzz::kMagickHints);
    PgxSeeds();
    TiffSeeds();
    RawFrameSeeds();
    VideoSeed();
    SettingsSeed();
    TextSeeds();
    return failures == 0 ? 0 : 1;
}
