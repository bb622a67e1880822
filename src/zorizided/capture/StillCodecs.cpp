// The still codecs that need their libraries: JPEG through OpenCV's codecs with EXIF through libexif, and
// TIFF through the kit's libtiff writer. Built
// as a module of its own, loaded with the first such picture (EncoderModules.h).
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "EncoderModules.h"
#include "StillWriter.h"
#include "kit/ExifBlock.h"
#include "platform/AtomicFile.h"
#include "platform/PluginModule.h"

namespace zorizided {

bool WriteJpeg(platform::AtomicFile& file, const StillPicture& picture) {
    std::vector<uint8_t> encoded;
    try {
        if (!cv::imencode(".jpg", EightBit(picture.pixels), encoded, {cv::IMWRITE_JPEG_QUALITY, 95})) {
            return false;
        }
    } catch (const cv::Exception&) {
        return false;
    }
    return kit::InsertExif(encoded, picture.metadata) && file.Write(encoded.data(), encoded.size());
}

cv::Mat DecodeJpeg(const std::uint8_t* bytes, std::size_t size) {
    try {
        return cv::imdecode(cv::Mat(1, int(size), CV_8UC1, const_cast<std::uint8_t*>(bytes)),
                            cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        return {};
    }
}

namespace {

bool WriteSinglePage(platform::AtomicFile& file, const StillPicture& picture,
                     const std::string& description) {
    const kit::PictureMetadata& metadata = picture.metadata;
    kit::TiffWriter writer(file);
    return writer.Open({picture.compression, false}) &&
           writer.WritePage(picture.pixels, {description, metadata.scale, &metadata.capture}) &&
           writer.Finish();
}

kit::OmeImage OmeImageOf(const cv::Mat& pixels, int pages, std::vector<double> planeSeconds) {
    return {pixels.cols,
            pixels.rows,
            pixels.channels(),
            pixels.depth() == CV_16U ? 16 : 8,
            pages,
            std::move(planeSeconds)};
}

}  // namespace

// Room for digits that the plan's description does not have yet (a measured interval, say).
constexpr size_t kDescriptionSlack = 256;
// An OME stack lists each plane with its time up to this many pages; longer ones give the interval only.
constexpr int kListedPlanes = 10000;
// Past this many bytes of pixels a stack is written as BigTIFF, whose offsets pass 4 GB.
constexpr double kClassicTiffBytes = 3.5e9;

namespace {

// ImageJ reads a page of 16-bit red-green-blue as three channels of its own, which makes a series of such
// pages one of slices, not frames, and it cannot decode them compressed. Such a series goes to an ImageJ
// stack as a grey page per channel instead: ImageJ's composite layout, which tifffile reads too.
bool SplitsIntoChannels(const cv::Mat& pixels, bool ome) {
    return !ome && pixels.depth() == CV_16U && pixels.channels() == 3;
}

}  // namespace

class TiffStack : public StackWriter {
public:
    explicit TiffStack(bool ome) : ome(ome) {}

    bool Open(platform::AtomicFile& output, const StillPicture& first, int plannedPages,
              double intervalSec) override {
        metadata = first.metadata;
        metadata.series.channels = SplitsIntoChannels(first.pixels, ome) ? first.pixels.channels() : 1;
        pixels = first.pixels;
        firstSeconds = first.timestampSec;
        plannedInterval = intervalSec;
        const double bytes = double(first.pixels.total() * first.pixels.elemSize()) * plannedPages;
        writer = std::make_unique<kit::TiffWriter>(output);
        // The plan's description with every number at its longest.
        constexpr double kLongest = 1e9 + 0.123456789;
        const size_t listed = plannedPages <= kListedPlanes ? size_t(plannedPages) : 0;
        reserve = Description(plannedPages, std::vector<double>(listed, kLongest), kLongest).size() +
                  kDescriptionSlack;
        return writer->Open({first.compression, bytes > kClassicTiffBytes});
    }

    bool Add(const StillPicture& picture) override {
        std::string description;
        if (pictures == 0) {
            description = Description(1, {0}, 0);
        } else {
            // Each later picture keeps its own time and settings in Halvicap's keys.
            for (const auto& [key, value] : kit::CaptureFields(picture.metadata.capture)) {
                description += "halvicap." + key + "=" + value + "\n";
            }
        }
        seconds.push_back(picture.timestampSec - firstSeconds);
        const kit::TiffPageTags tags{description, metadata.scale, &picture.metadata.capture};
        const size_t room = pictures == 0 ? reserve : 0;
        if (metadata.series.channels == 1) {
            if (!writer->WritePage(picture.pixels, tags, {}, room)) {
                return false;
            }
        } else {
            // Red, green, blue: OpenCV holds them the other way round.
            std::vector<cv::Mat> planes;
            cv::split(picture.pixels, planes);
            if (planes.size() != size_t(metadata.series.channels) ||
                !writer->WritePage(planes[2], tags, {}, room) ||
                !writer->WritePage(planes[1], {{}, metadata.scale, &picture.metadata.capture}) ||
                !writer->WritePage(planes[0], {{}, metadata.scale, &picture.metadata.capture})) {
                return false;
            }
        }
        ++pictures;
        return true;
    }

    bool Finish() override {
        // The interval the pictures were actually taken at; the plan's for a single picture.
        const double interval =
            pictures > 1 ? seconds[size_t(pictures) - 1] / (pictures - 1) : plannedInterval;
        seconds.resize(size_t(pictures));
        return writer->Finish(Description(pictures, seconds, interval));
    }

    int Pages() const override { return pictures; }
    std::string Error() const override { return writer != nullptr ? writer->Error() : std::string(); }

private:
    std::string Description(int pages, const std::vector<double>& planeSeconds, double interval) const {
        kit::PictureMetadata series = metadata;
        series.series.pages = pages;
        series.series.intervalSec = interval;
        if (!ome) {
            return kit::ImageJDescription(series);
        }
        return kit::OmeXml(
            series, OmeImageOf(pixels, pages, pages <= kListedPlanes ? planeSeconds : std::vector<double>()));
    }

    const bool ome;
    std::unique_ptr<kit::TiffWriter> writer;
    kit::PictureMetadata metadata;  // the first picture's: the scale and the series' record and layout
    cv::Mat pixels;                 // the first picture's, for its layout
    double firstSeconds = 0;
    double plannedInterval = 0;
    std::vector<double> seconds;  // each picture's time after the first
    size_t reserve = 0;
    int pictures = 0;  // whole pictures written
};

bool WriteTiff(platform::AtomicFile& file, const StillPicture& picture) {
    return WriteSinglePage(file, picture, kit::ImageJDescription(picture.metadata));
}

bool WriteOmeTiff(platform::AtomicFile& file, const StillPicture& picture) {
    return WriteSinglePage(file, picture, kit::OmeXml(picture.metadata, OmeImageOf(picture.pixels, 1, {})));
}

}  // namespace zorizided

HALVICAP_MODULE_ENTRY const zorizided::StillCodecsApi* HalvicapCaptureStills() {
    static constexpr zorizided::StillCodecsApi api{
        &zorizided::WriteJpeg,
        &zorizided::WriteTiff,
        &zorizided::WriteOmeTiff,
        &zorizided::DecodeJpeg,
        &kit::TiffCompressionAvailable,
        [](bool ome) -> zorizided::StackWriter* { return new zorizided::TiffStack(ome); }};
    return &api;
}
