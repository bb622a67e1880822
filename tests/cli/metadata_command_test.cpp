// The picture metadata from scripts: capture and process with --calibration and --compress, series in one
// file, OME-TIFF, info on any picture, and measure taking a picture's own scale.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli_fixture.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "kit/MetadataReader.h"

namespace {

using clitest::RunCli;

// Checks what the commands write into picture files and what they read back from them. Most tests
// capture into a temporary folder through the fixture, take the path the command printed, and look
// at the file either with libtiff directly or through the info command. Reading the tags with
// libtiff keeps the check apart from the program's own reader. The last steps go the other way: a
// scale written by process must change the lengths that measure prints.
struct Tags {
    std::string description;
    float xResolution = 0;
    uint16_t compression = 0;
    int pages = 0;
};

// A file that does not open gives the default values, with 0 pages and an empty description, so
// the caller's expectations fail instead of the test crashing. The tags are those of the first
// page, the one current after opening.
Tags ReadTags(const QString& path) {
    Tags tags;
    TIFF* tif = TIFFOpen(path.toStdString().c_str(), "r");
    if (tif == nullptr) {
        return tags;
    }
    const char* description = nullptr;
    // The string belongs to the open TIFF, so it is copied before TIFFClose.
    if (TIFFGetField(tif, TIFFTAG_IMAGEDESCRIPTION, &description) == 1) {
        tags.description = description;
    }
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &tags.xResolution);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &tags.compression);
    tags.pages = TIFFNumberOfDirectories(tif);
    TIFFClose(tif);
    return tags;
}

class MetadataCommands : public ::testing::Test {
protected:
    QString Out() const { return folder.path(); }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Returns the last line of standard output, which is the path of the file written. The exit
    // code is checked with EXPECT because a fatal ASSERT cannot be used in a function that returns
    // a value. Every capture of a test goes into the same folder.
    QString Capture(const QStringList& options) {
        const auto result = RunCli(QStringList{"capture", "--out", Out(), "--exposure", "2"} + options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return result.out.trimmed().split(QLatin1Char('\n')).last();
    }
    QTemporaryDir folder;
};

TEST_F(MetadataCommands, CaptureCarriesTheGivenCalibrationAndCompression) {
    const QString file = Capture({"--type", "tif16", "--calibration", "0.25um/px", "--compress", "deflate"});
    const Tags tags = ReadTags(file);
    // The resolution is pixels per unit, the inverse of the calibration: 1 / 0.25 µm = 4 pixels a
    // micron.
    EXPECT_FLOAT_EQ(tags.xResolution, 4);
    EXPECT_EQ(tags.compression, COMPRESSION_ADOBE_DEFLATE);
    EXPECT_NE(tags.description.find("\nunit=micron\n"), std::string::npos) << tags.description;
    EXPECT_NE(tags.description.find("\nhalvicap.bit_depth=16\n"), std::string::npos) << tags.description;

    // Without the option, the program's current calibration: none here.
    EXPECT_NE(ReadTags(Capture({"--type", "tif"})).description.find("halvicap.scale=none"),
              std::string::npos);
}

TEST_F(MetadataCommands, StackAndOmeTiffWriteOneFileOfPages) {
    const QString stack = Capture({"--type", "tif", "--count", "4", "--interval", "0.1", "--stack"});
    // Holds only because this is the test's first capture; the later ones add their files to the
    // same folder.
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files).size(), 1);
    Tags tags = ReadTags(stack);
    EXPECT_EQ(tags.pages, 4);
    EXPECT_NE(tags.description.find("\nframes=4\n"), std::string::npos) << tags.description;
    EXPECT_NE(tags.description.find("\nfinterval="), std::string::npos) << tags.description;

    // 16-bit colour as a grey page per channel; info names the frames and channels.
    const QString colour = Capture({"--type", "tif16", "--count", "2", "--stack", "--compress", "deflate"});
    // 2 frames × 3 channels = 6 pages, where the 8-bit series above has one page a frame.
    EXPECT_EQ(ReadTags(colour).pages, 6);
    auto result = RunCli({"info", colour});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    for (const char* line : {"pages: 6", "frames: 2", "channels: 3"}) {
        EXPECT_TRUE(result.out.contains(QString::fromLatin1(line))) << line << "\n"
                                                                    << result.out.toStdString();
    }
    // The same counts must come as numbers in the JSON, since toInt gives 0 for a string.
    result = RunCli({"info", colour, "--json"});
    const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(json["frames"].toInt(), 2);
    EXPECT_EQ(json["channels"].toInt(), 3);

    const QString ome = Capture({"--type", "ome-tif", "--count", "2", "--stack"});
    EXPECT_TRUE(ome.endsWith(QStringLiteral(".ome.tif"))) << ome.toStdString();
    tags = ReadTags(ome);
    EXPECT_EQ(tags.pages, 2);
    EXPECT_NE(tags.description.find("SizeT=\"2\""), std::string::npos) << tags.description;
}

TEST_F(MetadataCommands, RefusesOptionsThatCannotBe) {
    struct Case {
        QStringList arguments;
        const char* reason;
    };
    // x.png is never made, so the last case must complain of the calibration and not of the
    // missing picture. A scale of zero is refused because it would make every length zero.
    const Case cases[] = {
        {{"capture", "--type", "bmp", "--stack", "--out", Out()}, "--stack needs"},
        {{"capture", "--compress", "lzma", "--out", Out()}, "--compress takes"},
        {{"capture", "--calibration", "fast", "--out", Out()}, "the calibration \"fast\" cannot be used"},
        {{"process", Path("x.png"), "-o", Path("y.tif"), "--calibration", "0um/px"}, "positive"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.reason;
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.reason))) << result.err.toStdString();
    }
    // A refusal must leave nothing behind, neither a picture nor an empty output file.
    EXPECT_TRUE(QDir(Out()).entryList(QDir::Files).isEmpty());
}

// process writes the given calibration; measure takes a picture's own scale when no --calibration is given.
TEST_F(MetadataCommands, ProcessWritesTheScaleThatMeasureThenUses) {
    // cv::Mat takes rows before columns, so this is 200 wide and 100 high and the point 30,40 used
    // below lies inside it.
    kit::CxImage picture(cv::Mat(100, 200, CV_8UC3, cv::Scalar(40, 60, 80)));
    ASSERT_TRUE(picture.Save(Path("in.png").toStdString(), kit::kFormatPng));
    auto result = RunCli({"process", Path("in.png"), "-o", Path("scaled.tif"), "--calibration", "2mm/px"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const kit::PictureMetadata metadata =
        kit::ReadPictureMetadata(Path("scaled.tif").toStdString(), kit::kFormatTiff);
    // The scale must come back whole: the number, the unit and the text as it was given.
    EXPECT_EQ(metadata.scale, (kit::PictureScale{2, "mm", "2mm/px"}));

    // No calibration is given, so the unit in the heading and the factor both come from the file:
    // 50 pixels × 2 mm = 100.00.
    result = RunCli({"measure", Path("scaled.tif"), "--line", "0,0,30,40"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Length (mm)"))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("1,Line,100.00"))) << result.out.toStdString();
    // The command line's calibration wins over the picture's.
    result = RunCli({"measure", Path("scaled.tif"), "--line", "0,0,30,40", "--calibration", "1um/px"});
    // 50 pixels × 1 µm = 50.00; with the file's own scale it would still be 100.00.
    EXPECT_TRUE(result.out.contains(QStringLiteral("1,Line,50.00"))) << result.out.toStdString();
}

TEST_F(MetadataCommands, InfoDescribesAnyPicture) {
    const QString file = Capture({"--type", "tif", "--calibration", "0.5um/px"});
    auto result = RunCli({"info", file});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The exposure of 2 ms is the one the fixture's Capture passes for every picture.
    for (const char* line :
         {"format: TIF files", "scale: 0.5 um/px", "model: ZR-", "exposure_ms: 2", "pages: 1"}) {
        EXPECT_TRUE(result.out.contains(QString::fromLatin1(line))) << line << "\n"
                                                                    << result.out.toStdString();
    }
    result = RunCli({"info", file, "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(json["scale"].toObject()["unitsPerPixel"].toDouble(), 0.5);
    // The JSON spells the unit with the µ sign, while the plain text above writes "um".
    EXPECT_EQ(json["scale"].toObject()["unit"].toString(), QStringLiteral("µm"));
    // Capture settings are strings in the JSON, unlike the scale and the bit depth, which are
    // numbers.
    EXPECT_EQ(json["capture"].toObject()["exposure_ms"].toString(), QStringLiteral("2"));
    EXPECT_EQ(json["bitsPerSample"].toInt(), 8);

    const QString jpeg = Capture({"--type", "jpg"});
    result = RunCli({"info", jpeg, "--json"});
    // A missing key gives an undefined value, for which isString is false, so this also proves
    // that a JPEG carries its capture settings.
    EXPECT_EQ(QJsonDocument::fromJson(result.out.toUtf8()).object()["capture"].toObject()["gain"].isString(),
              true)
        << result.out.toStdString();

    result = RunCli({"info", Path("missing.tif")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("missing.tif"))) << result.err.toStdString();
}

}  // namespace
