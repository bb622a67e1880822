// halvicap-cli on a GigE Vision camera named by its address, against Aravis's camera emulator on the
// loopback address: stills and a recording come whole through the network protocol, a camera that does not
// answer is named in the error, and an address that is not one is refused before anything is sent.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "GigeEmulator.h"
#include "cli/Cli.h"
#include "cli_fixture.h"
#include "kit/VideoFile.h"

namespace {

using clitest::RunCli;
using testsupport::GigeEmulator;

const QString kCamera = QStringLiteral("--camera=aravis:") + GigeEmulator::kAddress;

class NetworkCamera : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GigeEmulator::Installed()) {
            GTEST_SKIP() << GigeEmulator::kMissing;
        }
    }
    QTemporaryDir out;
};

TEST_F(NetworkCamera, CaptureWritesEveryPictureWhole) {
    GigeEmulator emulator("HALVICAP-CLI");
    ASSERT_TRUE(emulator.Running());
    const auto result =
        RunCli({"capture", kCamera, "--count", "5", "--interval", "0", "--type", "bmp", "--out", out.path()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 5) << result.err.toStdString();
    QSize size;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QImage picture(out.filePath(file));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), size.isValid() ? size : picture.size());
        size = picture.size();
    }
}

TEST_F(NetworkCamera, RecordingWritesTheFramesAsked) {
    GigeEmulator emulator("HALVICAP-CLI");
    ASSERT_TRUE(emulator.Running());
    const auto result = RunCli({"record", kCamera, "--frames", "6", "--out", out.path()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    kit::VideoInfo info;
    std::string error;
    ASSERT_TRUE(kit::ReadVideoInfo(result.out.trimmed().toStdString(), &info, &error)) << error;
    EXPECT_GE(info.frames, 6);  // the container may count one more in its index, as for every camera
}

// The emulator drops one stream packet in a thousand, and resends none: at its 4-megapixel frames most frames
// arrive incomplete. The capture still succeeds with whole pictures, the incomplete frames count as lost
// frames, and stderr reports the packets after the capture, as it reports lost frames.
TEST_F(NetworkCamera, PacketsLostOnTheWayAreCountedAndTheCaptureSucceeds) {
    // One packet in a hundred lost: about three frames in four come incomplete, so that five whole pictures
    // cannot be taken without losing some on the way.
    GigeEmulator emulator("HALVICAP-CLI", 10);
    ASSERT_TRUE(emulator.Running());
    const auto result = RunCli({"capture", kCamera, "--count", "5", "--interval", "0", "--out", out.path()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 5);
    static const QRegularExpression lost(QStringLiteral("the camera lost [1-9]\\d* frame"));
    EXPECT_TRUE(lost.match(result.err).hasMatch()) << result.err.toStdString();
    static const QRegularExpression counts(QStringLiteral("network packets: (\\d+) resent, (\\d+) missing"));
    const QRegularExpressionMatch match = counts.match(result.err);
    ASSERT_TRUE(match.hasMatch()) << result.err.toStdString();
    EXPECT_GT(match.captured(1).toULongLong() + match.captured(2).toULongLong(), 0u)
        << result.err.toStdString();
}

// The emulator is held stopped, so nothing listens at the address while the command runs.
TEST_F(NetworkCamera, ACameraThatDoesNotAnswerIsNamed) {
    GigeEmulator emulator("HALVICAP-CLI");
    emulator.Stop();
    const auto result = RunCli({"capture", kCamera, "--out", out.path()});
    EXPECT_EQ(result.exitCode, cli::kExitFailed);
    EXPECT_TRUE(result.err.contains(QStringLiteral("\"network camera 127.0.0.1\" does not answer")))
        << result.err.toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(NetworkCamera, AnAddressThatIsNotOneIsRefused) {
    const auto result = RunCli({"capture", "--camera=aravis:--interface=eth0", "--out", out.path()});
    EXPECT_EQ(result.exitCode, cli::kExitFailed);
    EXPECT_TRUE(result.err.contains(QStringLiteral("not a host name or IPv4 address: \"--interface=eth0\"")))
        << result.err.toStdString();
}

}  // namespace
