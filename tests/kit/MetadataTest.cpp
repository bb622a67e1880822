// A picture's scale and capture record: their text forms, the TIFF writer's tags read back with libtiff, and
// reading them again, damaged descriptions included.
#include <gtest/gtest.h>
#include <tiffio.h>

#include "KitFixtures.h"
#include "kit/CxImage.h"
#include "kit/DeepTiff.h"
#include "kit/FormatCodes.h"
#include "kit/MetadataReader.h"
#include "kit/PictureMetadata.h"

namespace {

using namespace kit_test;

// One fixed record shared by the tests. It gives distinct values to most fields, so a swapped pair
// shows up in the comparisons. The serial holds spaces, a slash, a percent sign and an equals
// sign, the character that also parts key from value in the text form, so a parser that splits at
// the last one would lose part of it.
kit::CaptureRecord Record() {
    kit::CaptureRecord r;
    r.takenUnixMs = 1772372405123;  // 2026-03-01 13:40:05.123 UTC
    r.utcOffsetMinutes = 60;
    r.make = "Halvicap simulated camera";
    r.model = "ZR-C500 Colour";
    r.serial = "S/N 42 = A%";
    r.software = "Halvicap 3.0";
    r.exposureMs = 12.5;
    r.gain = 2;
    r.bitDepth = 16;
    r.width = 2592;
    r.height = 1944;
    r.binning = 1;
    r.whiteBalance = {1.25, 1, 1.5};
    r.blackLevel = 4;
    r.flatField = 1;
    return r;
}

// The third string of the scale mixes ASCII with Chinese characters, so the full comparisons of
// the scale also cover UTF-8 text. At 0.325 µm per pixel, the matching TIFF resolution is 1 /
// 0.325, about 3.077 pixels per µm.
kit::PictureMetadata Calibrated() {
    kit::PictureMetadata m;
    m.scale = {0.325, "µm", "20x 物镜"};
    m.capture = Record();
    return m;
}

// The zeros and empty strings stand for tags that were not found: TIFFGetField leaves its target
// untouched when a tag is absent.
struct TiffTags {
    std::string description, dateTime, make, model, software;
    float xResolution = 0, yResolution = 0;
    uint16_t resolutionUnit = 0, compression = 0, predictor = 0;
    uint32_t rowsPerStrip = 0, width = 0;
    uint16_t samples = 0, bits = 0;
    int pages = 0;
};

// The pointer that libtiff hands back belongs to the open file, so the text is copied into the
// returned string before ReadTags closes it. An absent tag and an empty one both give an empty
// string.
std::string Ascii(TIFF* tif, ttag_t tag) {
    const char* value = nullptr;
    return TIFFGetField(tif, tag, &value) == 1 && value != nullptr ? value : "";
}

// Reads the tags through libtiff alone, so the kit's writer is not judged by the kit's own reader.
// Only the first page's tags are read. A file that does not open gives the default values, which
// then fail the caller's expectations instead of crashing.
TiffTags ReadTags(const std::string& path) {
    TiffTags t;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (tif == nullptr) {
        return t;
    }
    t.description = Ascii(tif, TIFFTAG_IMAGEDESCRIPTION);
    t.dateTime = Ascii(tif, TIFFTAG_DATETIME);
    t.make = Ascii(tif, TIFFTAG_MAKE);
    t.model = Ascii(tif, TIFFTAG_MODEL);
    t.software = Ascii(tif, TIFFTAG_SOFTWARE);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &t.xResolution);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &t.yResolution);
    TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &t.resolutionUnit);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &t.compression);
    // The predictor tag is commonly left out when no predictor is used. The defaulted getter then
    // reports PREDICTOR_NONE, which is 1, where the plain getter would leave 0.
    TIFFGetFieldDefaulted(tif, TIFFTAG_PREDICTOR, &t.predictor);
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &t.rowsPerStrip);
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &t.samples);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &t.bits);
    t.pages = TIFFNumberOfDirectories(tif);
    TIFFClose(tif);
    return t;
}

TEST(Metadata, CaptureFieldsReadBackAsWritten) {
    const kit::CaptureRecord written = Record();
    // Starts from defaults and is filled only through the key and value pairs, so a field that
    // CaptureFields leaves out breaks the equality below wherever Record() differs from the
    // default.
    kit::CaptureRecord read;
    for (const auto& [key, value] : kit::CaptureFields(written)) {
        EXPECT_TRUE(kit::ReadCaptureField(read, key, value)) << key << "=" << value;
    }
    EXPECT_EQ(read, written);
    // The stored time is UTC and the offset is 60 minutes, so 13:40:05.123 is written as
    // 14:40:05.123+01:00. The TIFF form is the same local time, without milliseconds or offset.
    EXPECT_EQ(kit::IsoTime(written), "2026-03-01T14:40:05.123+01:00");
    EXPECT_EQ(kit::TiffDateTime(written), "2026:03:01 14:40:05");
    // These refusals run against a record that already equals the written one, so the last
    // comparison catches a parser that clears or half-sets a field before it returns false.
    EXPECT_FALSE(kit::ReadCaptureField(read, "gain", "much"));
    EXPECT_FALSE(kit::ReadCaptureField(read, "flat_field", "maybe"));
    EXPECT_FALSE(kit::ReadCaptureField(read, "no_such_key", "1"));
    EXPECT_EQ(read, written) << "a refused value changes nothing";
}

TEST(Metadata, ImageJBlockCarriesScaleSeriesAndRecord) {
    kit::PictureMetadata written = Calibrated();
    written.series = {5, 0.5};
    const std::string text = kit::ImageJDescription(written);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with the ImageJ header.
    EXPECT_EQ(text.rfind("ImageJ=", 0), 0u) << text;
    // The newline on both sides makes each entry match a whole line: "images=5" cannot be found
    // inside "images=50". The unit is spelled in ASCII here, although the scale itself holds "µm".
    for (const char* line : {"\nimages=5\n", "\nframes=5\n", "\nfinterval=0.5\n", "\nunit=micron\n",
                             "\nhalvicap.scale=0.325 um/px\n", "\nhalvicap.exposure_ms=12.5\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    // The second argument is the resolution in pixels per unit. Its inverse has to agree with the
    // halvicap.scale line, here 0.325 both ways, or the scale would be dropped as contradictory.
    const std::optional<kit::PictureMetadata> read = kit::ParseImageJDescription(text, 1 / 0.325);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->scaleProblem, "");
    EXPECT_EQ(read->scale, written.scale);
    EXPECT_EQ(read->capture, written.capture);
    EXPECT_EQ(read->series.pages, 5);
    EXPECT_DOUBLE_EQ(read->series.intervalSec, 0.5);

    const std::string uncalibrated = kit::ImageJDescription({});
    EXPECT_NE(uncalibrated.find("halvicap.scale=none\n"), std::string::npos);
    EXPECT_EQ(uncalibrated.find("unit="), std::string::npos) << "no invented scale";
    // Text without the ImageJ header gives no result at all, unlike a damaged ImageJ block, which
    // still gives a record.
    EXPECT_FALSE(kit::ParseImageJDescription("just a note", 1));
}

// Pages, frames and channels as ImageJ names them: a composite series counts pictures, not pages.
TEST(Metadata, SeriesLayoutsReadAsPicturesInTime) {
    struct Case {
        const char* lines;
        int pictures;
        int channels;
    };
    // Without a frames line the picture count follows from the pages and channels: 6 images in 3
    // channels are 2 pictures. Slices count as pictures too, and a bare header means one picture
    // with one channel.
    for (const Case& c :
         {Case{"images=7\n", 7, 1}, Case{"images=15\nchannels=3\nframes=5\n", 5, 3},
          Case{"images=6\nchannels=3\n", 2, 3}, Case{"images=12\nslices=12\n", 12, 1}, Case{"", 1, 1}}) {
        SCOPED_TRACE(c.lines);
        const auto read = kit::ParseImageJDescription(std::string("ImageJ=1.53t\n") + c.lines, 0);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->series.pages, c.pictures);
        EXPECT_EQ(read->series.channels, c.channels);
    }
    kit::PictureMetadata composite;
    // Four pictures, half a second apart, in three channels: the images line must give the page
    // count, 4 * 3 = 12, while frames stays 4.
    composite.series = {4, 0.5, 3};
    const std::string text = kit::ImageJDescription(composite);
    EXPECT_NE(text.find("\nimages=12\nchannels=3\nframes=4\nhyperstack=true\nmode=composite\n"),
              std::string::npos)
        << text;
}

// Writes each picture of `frames` as a grey page per channel, red first, with the series' ImageJ block.
void WriteComposite(const std::string& path, const std::vector<cv::Mat>& frames, int pagesKept,
                    std::uint16_t compression) {
    // The description announces the full series even when fewer pages are written, which is how
    // the caller makes a cut file. The frames must be 16-bit with three channels, and pagesKept
    // must not exceed three times their number, since it indexes into them.
    kit::PictureMetadata series;
    series.series = {int(frames.size()), 1.0, 3};
    const std::string description = kit::ImageJDescription(series);
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    // A fatal assertion in a helper leaves only the helper, so the calling test goes on to its own
    // Load check.
    ASSERT_NE(tif, nullptr);
    for (int page = 0; page < pagesKept; ++page) {
        cv::Mat plane;
        // OpenCV keeps colour as blue, green, red, so counting down from 2 puts red first. Page 4,
        // for example, is frame 4 / 3 = 1, channel 2 - 1 = 1, the green of the second picture.
        cv::extractChannel(frames[size_t(page / 3)], plane, 2 - page % 3);
        // Each TIFF directory starts with fresh tags, so the layout is set again for every page.
        // Only the description is limited to the first one.
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, plane.cols);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, plane.rows);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
        if (page == 0) {
            TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, description.c_str());
        }
        for (int y = 0; y < plane.rows; ++y) {
            TIFFWriteScanline(tif, plane.ptr(y), std::uint32_t(y), 0);
        }
        TIFFWriteDirectory(tif);
    }
    TIFFClose(tif);
}

// A colour series in ImageJ's composite layout opens as its first picture in colour, thumbnails too; one
// cut short before its third page opens as its first page, grey.
TEST(Metadata, CompositeSeriesOpenAsColourPictures) {
    ScratchFolder folder;
    std::vector<cv::Mat> frames(2, cv::Mat(240, 320, CV_16UC3));
    for (cv::Mat& frame : frames) {
        // Copies of a cv::Mat share their pixels, so the two elements made above point at one
        // buffer. Giving each its own matrix keeps the frames different; otherwise the test could
        // not tell the first picture from the second.
        frame = cv::Mat(240, 320, CV_16UC3);
        cv::randu(frame, 0, 65535);
    }
    for (const std::uint16_t compression :
         {std::uint16_t(COMPRESSION_NONE), std::uint16_t(COMPRESSION_ADOBE_DEFLATE)}) {
        SCOPED_TRACE(compression);
        const std::string path = folder.Path("series.tif");
        WriteComposite(path, frames, 6, compression);
        kit::CxImage read;
        ASSERT_TRUE(read.Load(path, kit::kFormatTiff)) << read.GetLastError();
        // NORM_INF is the largest single difference, so 0 means that every sample is equal. Random
        // channels also make a wrong channel order or a page from the second frame show up here.
        EXPECT_EQ(cv::norm(read.Pixels(), frames[0], cv::NORM_INF), 0);
        EXPECT_EQ(read.Metadata().series.pages, 2);
        EXPECT_EQ(read.Metadata().series.channels, 3);
        kit::CxImage thumbnail;
        ASSERT_TRUE(thumbnail.LoadThumbnail(path, kit::kFormatTiff, 80, 60)) << thumbnail.GetLastError();
        EXPECT_EQ(thumbnail.Pixels().channels(), 3) << "not the red page alone";
    }
    const std::string cut = folder.Path("cut.tif");
    // Two of the six announced pages remain, the red and green of the first picture, so no
    // complete colour picture can be put together.
    WriteComposite(cut, frames, 2, COMPRESSION_NONE);
    kit::CxImage read;
    ASSERT_TRUE(read.Load(cut, kit::kFormatTiff)) << read.GetLastError();
    cv::Mat red;
    cv::extractChannel(frames[0], red, 2);
    EXPECT_EQ(cv::norm(read.Pixels(), red, cv::NORM_INF), 0) << "its first page as it stands";
}

// A damaged description keeps what can be read; the scale is dropped with the reason.
TEST(Metadata, DamagedDescriptionsLoseTheirScaleAndSayWhy) {
    // The resolution is in pixels per unit, and the reason is a fragment to be found in
    // scaleProblem, not the whole message.
    struct Case {
        const char* name;
        std::string text;
        double resolution;
        const char* reason;
    };
    // This line follows the damage in every case, so the parser has to carry on past the faulty
    // line to find the model.
    const std::string record = "halvicap.model=ZR-C500\n";
    // A resolution of 4 means 0.25 per pixel. That contradicts the written 0.5 in the third case
    // and agrees with the written 0.25 in the fifth, which is still refused because no unit line
    // backs it. In the second case unit and resolution alone would give a scale, yet the
    // unreadable line drops it.
    const Case cases[] = {
        {"unknown unit", "ImageJ=1.11a\nunit=furlong\n" + record, 4, "unknown unit \"furlong\""},
        {"unreadable scale", "ImageJ=1.11a\nunit=micron\nhalvicap.scale=0,25 um\n" + record, 4,
         "cannot be read"},
        {"scale and tags disagree", "ImageJ=1.11a\nunit=micron\nhalvicap.scale=0.5 um/px\n" + record, 4,
         "resolution says 0.25"},
        {"no resolution", "ImageJ=1.11a\nunit=micron\n" + record, 0, "has no resolution"},
        {"scale without unit", "ImageJ=1.11a\nhalvicap.scale=0.25 um/px\n" + record, 4, "no unit"},
        {"binary bytes", "ImageJ=1.11a\nunit=micron\n" + std::string("\x01\x02\n") + record, 4, "damaged"},
    };
    for (const Case& c : cases) {
        const std::optional<kit::PictureMetadata> read = kit::ParseImageJDescription(c.text, c.resolution);
        ASSERT_TRUE(read) << c.name;
        EXPECT_FALSE(read->scale.Known()) << c.name;
        EXPECT_NE(read->scaleProblem.find(c.reason), std::string::npos)
            << c.name << ": " << read->scaleProblem;
        EXPECT_EQ(read->capture.model, "ZR-C500") << c.name;
    }
    // Other writers' spellings of the micrometre are taken.
    for (const char* unit : {"um", "\\u00B5m", "micron"}) {
        // There is no halvicap.scale line here, so the scale comes from the resolution alone: 1 /
        // 2 = 0.5. The doubled backslash puts the escape into the text as plain characters, and
        // all three spellings must end up as "µm".
        const auto read = kit::ParseImageJDescription(std::string("ImageJ=1.53t\nunit=") + unit + "\n", 2);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->scale, (kit::PictureScale{0.5, "µm", {}})) << unit;
    }
}

TEST(Metadata, OmeXmlReadsBackThroughAnXmlReader) {
    kit::PictureMetadata written = Calibrated();
    written.series = {3, 2};
    // The interval is 2 seconds, but the listed times are 0, 2.01 and 3.99. The DeltaT check below
    // therefore tells a listed time from a multiple of the interval.
    const std::string xml = kit::OmeXml(written, {64, 48, 3, 16, 3, {0, 2.01, 3.99}});
    EXPECT_NE(xml.find("PhysicalSizeX=\"0.325\" PhysicalSizeXUnit=\"µm\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("SizeT=\"3\""), std::string::npos);
    EXPECT_NE(xml.find("DeltaT=\"2.01\""), std::string::npos);
    EXPECT_NE(xml.find("<AcquisitionDate>2026-03-01T14:40:05.123+01:00</AcquisitionDate>"),
              std::string::npos);
    const kit::PictureMetadata read = kit::ParseOmeXml(xml);
    EXPECT_EQ(read.scaleProblem, "");
    EXPECT_EQ(read.scale, written.scale);
    EXPECT_EQ(read.capture, written.capture);
    EXPECT_EQ(read.series.pages, 3);

    // Half of the text is not well-formed XML. The parser still returns a metadata object, so the
    // failure shows only in the unknown scale and its reason.
    const kit::PictureMetadata cut = kit::ParseOmeXml(xml.substr(0, xml.size() / 2));
    EXPECT_FALSE(cut.scale.Known());
    EXPECT_NE(cut.scaleProblem.find("OME-XML is damaged"), std::string::npos) << cut.scaleProblem;
}

// The kit's writer: resolution tags in ImageJ's convention, the standard tags, strips of a sensible size.
TEST(Metadata, TiffWriterPutsScaleAndRecordIntoTags) {
    ScratchFolder folder;
    const std::string path = folder.Path("calibrated.tif");
    cv::Mat deep(300, 1000, CV_16UC3);
    // The upper bound of randu is exclusive, so 65536 covers the full 16-bit range.
    cv::randu(deep, 0, 65536);
    std::string error;
    ASSERT_TRUE(kit::WriteDeepTiff(path, deep, 48, error, {Calibrated()})) << error;
    const TiffTags t = ReadTags(path);
    // The tag is stored as a fraction and read back as a float, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(t.xResolution, 1 / 0.325, 1e-4);
    EXPECT_NEAR(t.yResolution, 1 / 0.325, 1e-4);
    // TIFF has no unit tag for micrometres, so the resolution is written without a unit and the
    // description names it.
    EXPECT_EQ(t.resolutionUnit, RESUNIT_NONE);
    EXPECT_EQ(t.dateTime, "2026:03:01 14:40:05");
    EXPECT_EQ(t.make, "Halvicap simulated camera");
    EXPECT_EQ(t.model, "ZR-C500 Colour");
    EXPECT_EQ(t.software, "Halvicap 3.0");
    EXPECT_EQ(t.description, kit::ImageJDescription(Calibrated()));
    // A row takes 1000 * 3 * 2 = 6000 bytes, so the bounds allow strips of 11 to 174 rows. One
    // strip for the whole picture would be 1,800,000 bytes and fail.
    const size_t stripBytes = size_t(t.rowsPerStrip) * 1000 * 3 * 2;
    EXPECT_GE(stripBytes, 64u * 1024);
    EXPECT_LE(stripBytes, 1024u * 1024);

    // Centimetres and inches are TIFF's own units; a picture without a scale says it has none.
    kit::PictureMetadata cm;
    // 0.001 cm per pixel is 1000 pixels per centimetre, which the tags can express by themselves.
    cm.scale = {0.001, "cm", {}};
    ASSERT_TRUE(kit::WriteDeepTiff(path, deep, 48, error, {cm}));
    EXPECT_EQ(ReadTags(path).resolutionUnit, RESUNIT_CENTIMETER);
    EXPECT_NEAR(ReadTags(path).xResolution, 1000, 1e-3);
    ASSERT_TRUE(kit::WriteDeepTiff(path, deep, 48, error));
    EXPECT_EQ(ReadTags(path).resolutionUnit, RESUNIT_NONE);
    EXPECT_EQ(ReadTags(path).xResolution, 1);
    EXPECT_NE(ReadTags(path).description.find("halvicap.scale=none"), std::string::npos);
}

TEST(Metadata, CompressedTiffsKeepEverySample) {
    ScratchFolder folder;
    cv::Mat grey(517, 301, CV_16UC1);
    cv::randu(grey, 0, 4096);
    for (kit::TiffCompression c : {kit::TiffCompression::Deflate, kit::TiffCompression::Zstd}) {
        SCOPED_TRACE(kit::TiffCompressionName(c));
        // Stops here when the libtiff in use was built without this codec, so that a missing codec
        // is not mistaken for a faulty writer.
        ASSERT_TRUE(kit::TiffCompressionAvailable(c));
        const std::string path = folder.Path(std::string(kit::TiffCompressionName(c)) + ".tif");
        std::string error;
        ASSERT_TRUE(kit::WriteDeepTiff(path, grey, 16, error, {Calibrated(), c})) << error;
        const bool zstd = c == kit::TiffCompression::Zstd;
        EXPECT_EQ(ReadTags(path).compression, zstd ? COMPRESSION_ZSTD : COMPRESSION_ADOBE_DEFLATE);
        // ImageJ does not undo a predictor on Deflate rows.
        EXPECT_EQ(ReadTags(path).predictor, zstd ? PREDICTOR_HORIZONTAL : PREDICTOR_NONE);
        kit::CxImage read;
        ASSERT_TRUE(read.Load(path, kit::kFormatTiff)) << read.GetLastError();
        // The reader has to undo the horizontal differences of the Zstd file, so an exact match
        // covers the predictor as well as the codec.
        EXPECT_EQ(cv::norm(read.Pixels(), grey, cv::NORM_INF), 0);
        EXPECT_EQ(read.Metadata().scale, Calibrated().scale);
    }
}

// A picture saved by the kit opens with its scale and record; a damaged description costs only the scale.
TEST(Metadata, SavedPicturesOpenWithTheirMetadata) {
    ScratchFolder folder;
    const std::string path = folder.Path("saved.tif");
    kit::CxImage picture(Gradient());
    picture.SetMetadata(Calibrated());
    ASSERT_TRUE(picture.Save(path, kit::kFormatTiff)) << picture.GetLastError();
    EXPECT_EQ(ReadTags(path).samples, 3);
    kit::CxImage read;
    ASSERT_TRUE(read.Load(path, kit::kFormatTiff));
    EXPECT_EQ(read.Metadata().scale, Calibrated().scale);
    EXPECT_EQ(read.Metadata().capture, Calibrated().capture);

    // Grey 8-bit pictures stay grey.
    kit::CxImage grey(cv::Mat(20, 30, CV_8UC1, cv::Scalar(7)));
    ASSERT_TRUE(grey.Save(path, kit::kFormatTiff));
    EXPECT_EQ(ReadTags(path).samples, 1);
    EXPECT_EQ(ReadTags(path).bits, 8);

    // Edits the saved file in place: only the directory is rewritten, and the pixel strips stay as
    // the kit wrote them.
    TIFF* tif = TIFFOpen(path.c_str(), "r+");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, "ImageJ=1.11a\nunit=parsec\nhalvicap.model=M\n");
    // The value travels through a variable argument list, where libtiff expects a double for this
    // tag. An integer 4 would be read wrongly.
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 4.0);
    TIFFRewriteDirectory(tif);
    TIFFClose(tif);
    // The object still holds the calibrated scale and record from the first Load, so the checks
    // below also show that a new Load replaces them.
    ASSERT_TRUE(read.Load(path, kit::kFormatTiff)) << read.GetLastError();
    EXPECT_EQ(read.Pixels().at<uchar>(3, 3), 7) << "the pixels are read as ever";
    EXPECT_FALSE(read.Metadata().scale.Known());
    EXPECT_NE(read.Metadata().scaleProblem.find("parsec"), std::string::npos);
    EXPECT_EQ(read.Metadata().capture.model, "M");
}

}  // namespace
