// halvicap-cli capture and record as scripts use them, on the simulated camera (and once on Aravis's fake
// GenICam camera): the files, the paths on stdout, and a one-line reason with a non-zero exit for every
// failure.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include "OverlayPixels.h"
#include "cli/Cli.h"
#include "cli_fixture.h"
#include "kit/VideoFile.h"
#include "measurelib/Calibration.h"

namespace {

using clitest::RunCli;

QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class CameraCommands : public ::testing::Test {
protected:
    QString Out() const { return folder.path(); }
    QTemporaryDir folder;
};

TEST_F(CameraCommands, CaptureTakesTheCountAndPrintsEachFile) {
    const auto result = RunCli({"capture", "--count", "3", "--interval", "0", "--type", "jpg", "--name",
                                "cells", "--exposure", "2", "--out", Out()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList files = Files(Out());
    EXPECT_EQ(files, (QStringList{"cells_0001.jpg", "cells_0002.jpg", "cells_0003.jpg"}));
    const QStringList printed = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[0], Out() + "/cells_0001.jpg");
    EXPECT_TRUE(result.err.contains("picture 3 / 3")) << result.err.toStdString();
}

// --overlay burns the overlays named into the pictures at their own resolution: the scale bar's pixels are
// the round length over the calibration; without it no bar is drawn. An unknown name is a usage error.
TEST_F(CameraCommands, CaptureBurnsInTheOverlaysNamed) {
    const auto barIn = [](const QString& path) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
        const QRect corner(image.width() / 2, image.height() / 2, image.width() / 2, image.height() / 2);
        return std::pair{testsupport::LongestBoxedRow(image, corner, testsupport::IsWhite), image.width()};
    };
    for (const bool burn : {true, false}) {
        SCOPED_TRACE(burn);
        QTemporaryDir out;
        QStringList arguments{"capture", "--type", "tif", "--calibration", "0.5um/px", "--out", out.path()};
        if (burn) {
            arguments << "--overlay"
                      << "scale-bar,crosshair";
        }
        const auto result = RunCli(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const auto [length, width] = barIn(result.out.trimmed());
        const double expected = measurelib::RoundLength(width / 5.0 * 0.5) / 0.5;
        if (burn) {
            EXPECT_NEAR(length, expected, 1.5) << width;
        } else {
            EXPECT_GT(std::abs(length - expected), 1.5) << "a bar without --overlay";
        }
    }
    const auto wrong = RunCli({"capture", "--overlay", "scale-bar,ruler", "--out", Out()});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains("unknown overlay 'ruler'")) << wrong.err.toStdString();
    EXPECT_TRUE(Files(Out()).isEmpty());
}

// The program ends with the GenICam camera still open, as it does with any other, and must end cleanly.
TEST_F(CameraCommands, CaptureWorksOnTheFakeGenICamCameraAndExitsCleanly) {
    const auto result = RunCli({"capture", "--camera=aravis:fake", "--out", Out()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(Files(Out()).size(), 1);
}

TEST_F(CameraCommands, SixteenBitTiffsKeepTheirDepth) {
    const auto result = RunCli({"capture", "--type", "tif16", "--out", Out()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList files = Files(Out());
    ASSERT_EQ(files.size(), 1);
    QFile tiff(Out() + "/" + files[0]);
    ASSERT_TRUE(tiff.open(QIODevice::ReadOnly));
    const QByteArray head = tiff.read(4);
    EXPECT_EQ(head, QByteArray("II*\0", 4));
}

TEST_F(CameraCommands, RecordWritesAnAviWithTheChosenCompressor) {
    struct Case {
        const char* fourcc;
        std::uint32_t code;
    };
    for (const Case& c : {Case{"HFYU", 0x55594648u}, Case{"DIB", 0x20424944u}}) {
        SCOPED_TRACE(c.fourcc);
        QTemporaryDir out;
        const auto result = RunCli({"record", "--frames", "8", "--fourcc", c.fourcc, "--out", out.path()});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QString path = result.out.trimmed();
        kit::VideoInfo info;
        std::string error;
        ASSERT_TRUE(kit::ReadVideoInfo(path.toStdString(), &info, &error)) << error;
        EXPECT_EQ(info.fourcc, c.code);
        EXPECT_GE(info.frames, 8);
        EXPECT_EQ(Files(out.path()).size(), 1);
        EXPECT_FALSE(result.err.contains("lost")) << result.err.toStdString();
    }
}

// A camera that loses frames on the way: the recording still succeeds, and stderr says how many it lost.
TEST_F(CameraCommands, FramesTheCameraLostAreReportedOnStderr) {
    qputenv("HALVICAP_SIM_LOSE_EVERY", "2");
    const auto result = RunCli({"record", "--frames", "6", "--out", Out()});
    qunsetenv("HALVICAP_SIM_LOSE_EVERY");
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QRegularExpression("the camera lost [1-9][0-9]* frame")))
        << result.err.toStdString();
    EXPECT_EQ(Files(Out()).size(), 1);
}

// Wrong command lines exit 2, failures of the work exit 1; either way one line on stderr and no file.
TEST_F(CameraCommands, FailuresExitNonZeroWithOneLine) {
    const QString missing = Out() + "/gone";
    struct Case {
        QStringList arguments;
        int exitCode;
        QString reason;
    };
    const Case cases[] = {
        {{"capture", "--out", missing}, cli::kExitFailed, "the folder " + missing + " does not exist"},
        {{"capture", "--camera", "none", "--out", Out()}, cli::kExitFailed, "no camera found"},
        {{"capture", "--camera", "webcam", "--out", Out()}, cli::kExitFailed, "unknown camera 'webcam'"},
        {{"capture", "--type", "gif", "--out", Out()}, cli::kExitUsage, "unknown type 'gif'"},
        {{"capture", "--count", "0", "--out", Out()}, cli::kExitUsage, "--count takes a number"},
        {{"capture"}, cli::kExitUsage, "--out FOLDER is required"},
        {{"record", "--out", Out()}, cli::kExitUsage, "either --seconds or --frames"},
        {{"record", "--seconds", "1", "--frames", "3", "--out", Out()}, cli::kExitUsage, "either --seconds"},
        {{"record", "--frames", "3", "--fourcc", "WMV3", "--out", Out()},
         cli::kExitUsage,
         "cannot encode here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.reason)) << result.err.toStdString();
        EXPECT_TRUE(Files(Out()).isEmpty());
    }
}

// A disk that fills: writes beyond 100 kB fail (the file size limit the child inherits stands in for it).
TEST_F(CameraCommands, AFullDiskEndsTheCaptureWithTheReason) {
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 100 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    const auto result = RunCli({"capture", "--type", "bmp", "--out", Out()});
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result.exitCode, cli::kExitFailed);
    EXPECT_TRUE(result.err.contains("the capture failed: ")) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(std::strerror(EFBIG))) << result.err.toStdString();
    EXPECT_TRUE(Files(Out()).isEmpty()) << Files(Out()).join(' ').toStdString();
}

TEST_F(CameraCommands, HelpDescribesTheOptions) {
    for (const char* command : {"capture", "record"}) {
        const auto result = RunCli({command, "--help"});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.out.contains("--out")) << command;
        EXPECT_TRUE(result.out.contains("--camera")) << command;
    }
}

}  // namespace
