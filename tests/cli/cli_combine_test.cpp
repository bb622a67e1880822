// halvicap-cli edf and stitch: a focus series fused and a grid stitched from files, calibrated and at the
// depth of their sources, progress on stderr, and a one-line reason for what cannot be done.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SeriesPictures.h"
#include "cli/Cli.h"
#include "cli_fixture.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "kit/MetadataReader.h"

namespace {

using namespace seriestest;

// Every source is saved with this calibration, and the fused picture and the mosaic are compared
// with it, so a command that drops the scale of its sources fails here.
const kit::PictureScale kScale{2, "mm", "2mm/px"};

// Each test gets a temporary folder of its own for sources and outputs, removed together with the
// fixture, so files with the same name in two tests never meet.
class CombineCommands : public ::testing::Test {
protected:
    QString Folder() const { return dir.path() + u'/'; }
    // Writes the pictures as calibrated TIFFs <prefix>1.tif, <prefix>2.tif, … and returns their paths.
    QStringList Write(const std::vector<cv::Mat>& pictures, const QString& prefix = QStringLiteral("p")) {
        QStringList paths;
        // File numbers start at 1 while the index starts at 0: pictures[0] becomes p1.tif. A
        // second call in the same test needs another prefix, or it overwrites the files of the
        // first.
        for (size_t i = 0; i < pictures.size(); ++i) {
            kit::CxImage picture(pictures[i]);
            kit::PictureMetadata metadata;
            metadata.scale = kScale;
            picture.SetMetadata(metadata);
            paths.push_back(Folder() + prefix + QStringLiteral("%1.tif").arg(i + 1));
            // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
            // function that returns one. After a failed save the path stays in the list, so paths
            // and pictures keep the same indices.
            EXPECT_TRUE(picture.Save(paths.back().toStdString(), kit::kFormatTiff)) << picture.GetLastError();
        }
        return paths;
    }
    static kit::CxImage Read(const QString& path) {
        kit::CxImage picture;
        // The format follows from the extension of the path. When loading fails the test is marked
        // as failed, but the caller still gets the picture object and goes on with it.
        EXPECT_TRUE(picture.Load(path.toStdString(), kit::FormatFromPath(path.toStdString())))
            << path.toStdString();
        return picture;
    }

    QTemporaryDir dir;
};

TEST_F(CombineCommands, EdfWritesTheFusedPictureAndItsHeightMapAtTheSourcesDepth) {
    // Three one-channel pictures of 16 bits: the count comes back in the progress text "3 / 3",
    // the depth and the single channel in the CV_16UC1 expected of the fused picture.
    const FocusSeries series = TiltedSeries(CV_16U, 1, 3, {1, 0.5});
    const QStringList sources = Write(series.pictures);
    const QString fused = Folder() + QStringLiteral("fused.tif");
    const QString height = Folder() + QStringLiteral("height.tif");
    const QString colours = Folder() + QStringLiteral("height.png");
    const clitest::Outcome outcome =
        clitest::RunCli(QStringList{QStringLiteral("edf")} + sources +
                        QStringList{QStringLiteral("-o"), fused, QStringLiteral("--height-map"), height,
                                    QStringLiteral("--height-colours"), colours});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("edf: 3 / 3"))) << outcome.err.toStdString();
    const kit::CxImage picture = Read(fused);
    EXPECT_EQ(picture.Pixels().type(), CV_16UC1) << "16-bit sources give a 16-bit picture";
    EXPECT_EQ(picture.Metadata().scale, kScale);
    // The plain height map is 16-bit grey, while the coloured one is an ordinary 8-bit picture of
    // three channels even though the sources have 16 bits.
    EXPECT_EQ(Read(height).Pixels().type(), CV_16UC1);
    EXPECT_EQ(Read(colours).Pixels().type(), CV_8UC3);
}

TEST_F(CombineCommands, StitchWritesOnePictureOfTheGrid) {
    const Grid grid = CutGrid(2, 2, CV_8U, 3);
    const QStringList sources = Write(grid.tiles);
    const QString mosaic = Folder() + QStringLiteral("mosaic.tif");
    // The tiles are given as 3, 0, 2, 1, so a command that simply laid them out in the order of
    // its arguments would not get this grid right.
    const clitest::Outcome outcome =
        clitest::RunCli(QStringList{QStringLiteral("stitch"), sources[3], sources[0], sources[2], sources[1],
                                    QStringLiteral("-o"), mosaic});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("stitch: "))) << outcome.err.toStdString();
    const kit::CxImage picture = Read(mosaic);
    EXPECT_EQ(picture.Pixels().type(), CV_8UC3);
    EXPECT_EQ(picture.Metadata().scale, kScale);
    // OpenCV's bounding rectangle of points counts both end points, hence the - 1 below: tiles
    // placed at x = 0 and x = 100 give a width of 101, so with tiles 120 wide the mosaic should be
    // 101 - 1 + 120 = 220 wide. One pixel either way is allowed.
    const cv::Rect spanned = cv::boundingRect(grid.places);
    EXPECT_NEAR(picture.GetWidth(), spanned.width - 1 + grid.tiles[0].cols, 1);
    EXPECT_NEAR(picture.GetHeight(), spanned.height - 1 + grid.tiles[0].rows, 1);
}

TEST_F(CombineCommands, WhatCannotBeDoneIsRefusedWithOneLineNamingWhy) {
    const QStringList series = Write(TiltedSeries(CV_8U, 1, 2, {0, 0}).pictures);
    Grid grid = CutGrid(2, 1, CV_8U, 1);
    cv::Mat stranger;
    // Flip code -1 turns the picture by 180 degrees. It has the size of the real tiles, so its
    // size cannot be why it is refused. Being pushed last makes it tiles[2], the file the stitch
    // case expects to see named.
    cv::flip(Specimen(grid.tiles[0].size()), stranger, -1);
    grid.tiles.push_back(stranger);
    // The prefix keeps these files apart from p1.tif and p2.tif, which the edf cases still read.
    const QStringList tiles = Write(grid.tiles, QStringLiteral("tile"));
    const QString out = Folder() + QStringLiteral("out.tif");
    const QString blocked = Folder() + QStringLiteral("blocked.tif");
    // A folder with the name of the output makes the write fail even for a user whom file
    // permissions would not stop.
    ASSERT_TRUE(QDir().mkpath(blocked));
    struct Case {
        QStringList arguments;
        int exitCode;
        QString mentions;
    };
    const Case cases[] = {
        {{QStringLiteral("edf"), series[0], QStringLiteral("-o"), out},
         cli::kExitUsage,
         QStringLiteral("at least two")},
        {{QStringLiteral("stitch"), tiles[0], tiles[1]}, cli::kExitUsage, QStringLiteral("-o OUT")},
        {{QStringLiteral("edf"), series[0], Folder() + QStringLiteral("missing.tif"), QStringLiteral("-o"),
          out},
         cli::kExitFailed,
         QStringLiteral("missing.tif")},
        {{QStringLiteral("edf"), series[0], series[1], QStringLiteral("-o"), series[1]},
         cli::kExitFailed,
         QStringLiteral("replace the input")},
        {{QStringLiteral("edf"), series[0], series[1], QStringLiteral("-o"), out,
          QStringLiteral("--height-map"), Folder() + QStringLiteral("height")},
         cli::kExitFailed,
         QStringLiteral("extension")},
        // The height map cannot be written (a folder stands there): the fused picture is taken back.
        {{QStringLiteral("edf"), series[0], series[1], QStringLiteral("-o"), out,
          QStringLiteral("--height-map"), blocked},
         cli::kExitFailed,
         QStringLiteral("blocked.tif")},
        {{QStringLiteral("stitch"), tiles[0], tiles[1], tiles[2], QStringLiteral("-o"), out},
         cli::kExitFailed,
         QStringLiteral("cannot place \"") + tiles[2]},
        {{QStringLiteral("stitch"), QStringLiteral("--help")}, 0, QString()},
    };
    // The cases run in order on the same sources, and all that name an output other than an input
    // share one path, so a case that spoilt a source would disturb those after it.
    for (const Case& c : cases) {
        const clitest::Outcome outcome = clitest::RunCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        // Exit code 0 marks the help case: its text belongs on stdout, and there is no reason line
        // to look for.
        if (c.exitCode == 0) {
            EXPECT_TRUE(outcome.out.contains(QStringLiteral("OUT"))) << outcome.out.toStdString();
            continue;
        }
        // Progress before it, then the reason in one line.
        const QString last = outcome.err.trimmed().section(u'\n', -1);
        // Trimming comes first because the output ends in a line break: without it the last
        // section would be empty, while "a\nb\n" trimmed gives "b".
        EXPECT_TRUE(last.startsWith(QStringLiteral("halvicap-cli"))) << outcome.err.toStdString();
        EXPECT_TRUE(last.contains(c.mentions)) << outcome.err.toStdString();
    }
    // Looked at once, after all cases, so a file left by any of them fails the test. This covers
    // the case in which the fused picture is already written when the height map fails.
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
