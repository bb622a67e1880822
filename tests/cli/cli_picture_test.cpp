// halvicap-cli process, split, merge and hdr: the same bytes as the program's own processing, outputs
// written beside and never over the inputs, a one-line reason on failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <opencv2/core.hpp>

#include "cli/Cli.h"
#include "cli_fixture.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "picture/ImageProcessor.h"
#include "platform/Prompts.h"
#include "platform/ScriptedPrompts.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so two missing files
// would compare as equal. Callers that compare outputs must check for emptiness as well.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PictureCommands : public ::testing::Test {
protected:
    // The picture is 80 wide and 60 high, since cv::Mat takes rows first. Its random values run
    // from 0 to 254, as randu leaves out the upper bound, so a shifted crop or swapped channels
    // would show. PNG loses nothing, which the exact comparisons rely on. An ASSERT that fails
    // here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cv::Mat pixels(60, 80, CV_8UC3);
        cv::randu(pixels, 0, 255);
        input = Folder() + QStringLiteral("in.png");
        kit::CxImage image(pixels);
        ASSERT_TRUE(image.Save(input.toStdString(), kit::kFormatPng));
    }
    QString Folder() const { return dir.path() + u'/'; }

    QTemporaryDir dir;
    QString input;
};

TEST_F(PictureCommands, ProcessWritesWhatTheProgramSaves) {
    // Rotation and crop stand after the adjustments on this command line, but the program below
    // does them first. Equal bytes therefore need the command to work in the program's order, not
    // in that of its options.
    const QString cliOut = Folder() + QStringLiteral("cli.png");
    const clitest::Outcome outcome =
        clitest::RunCli({QStringLiteral("process"),      input,
                         QStringLiteral("-o"),           cliOut,
                         QStringLiteral("--brightness"), QStringLiteral("30"),
                         QStringLiteral("--contrast"),   QStringLiteral("-20"),
                         QStringLiteral("--gamma"),      QStringLiteral("150"),
                         QStringLiteral("--saturation"), QStringLiteral("40"),
                         QStringLiteral("--levels"),     QStringLiteral("10,240"),
                         QStringLiteral("--rotate"),     QStringLiteral("left"),
                         QStringLiteral("--crop"),       QStringLiteral("5,6,40,50"),
                         QStringLiteral("--stamp-text"), QStringLiteral("ok")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();

    // The program: rotate and crop from the tool bar, the four sliders and the levels dialog, apply, the
    // label text, save.
    platform::InstallScriptedPrompts();
    picture::CImageProcessor program;
    program.Files().SetNoteFolder(Folder());
    ASSERT_TRUE(program.OpenPicture(input, true));
    // The turn makes the picture 60 wide and 80 high, and the crop is measured in that turned
    // picture: it reaches 5 + 40 = 45 across and 6 + 50 = 56 down, so it fits.
    program.RotateLeft();
    // The option gives left, top, width and height, the selection its first and last pixel: 5 + 40
    // - 1 = 44 and 6 + 50 - 1 = 55.
    program.Picture().Current()->SelectionAddRect(5, 6, 44, 55);
    program.CropToSelection();
    program.SetBrightness(30);
    program.SetContrast(-20);
    program.SetGammaPercent(150);
    program.SetSaturation(40);
    program.SetLevels(10, 240);
    // The adjustments are applied before the label text is set, so the label is not part of what
    // they change.
    program.Commit();
    program.Labels().SetText(QStringLiteral("ok"));
    const QString programOut = Folder() + QStringLiteral("program.png");
    ASSERT_TRUE(program.SavePicture(programOut));
    // The scripted prompts are not tied to the program object and would stay installed for later
    // tests in this process.
    platform::SetPrompts(nullptr);

    // Without this check two unreadable files would pass the comparison below.
    EXPECT_FALSE(Bytes(cliOut).isEmpty());
    EXPECT_EQ(Bytes(cliOut), Bytes(programOut));
}

TEST_F(PictureCommands, SplitMergeAndHdrRoundTrip) {
    const clitest::Outcome split =
        clitest::RunCli({QStringLiteral("split"), input, QStringLiteral("--out"), dir.path()});
    ASSERT_EQ(split.exitCode, 0) << split.err.toStdString();
    const QString merged = Folder() + QStringLiteral("merged.png");
    // Merge reads the three files that split has just written: each is named by a channel prefix
    // in front of the source's own file name.
    const clitest::Outcome merge = clitest::RunCli(
        {QStringLiteral("merge"), QStringLiteral("--red"), Folder() + QStringLiteral("rchannel_in.png"),
         QStringLiteral("--green"), Folder() + QStringLiteral("gchannel_in.png"), QStringLiteral("--blue"),
         Folder() + QStringLiteral("bchannel_in.png"), QStringLiteral("-o"), merged});
    ASSERT_EQ(merge.exitCode, 0) << merge.err.toStdString();
    kit::CxImage original;
    kit::CxImage rebuilt;
    ASSERT_TRUE(original.Load(input.toStdString(), kit::kFormatPng));
    ASSERT_TRUE(rebuilt.Load(merged.toStdString(), kit::kFormatPng));
    // The infinity norm is the largest difference of any single value, so 0 means that every pixel
    // came back exactly.
    EXPECT_EQ(cv::norm(original.Pixels(), rebuilt.Pixels(), cv::NORM_INF), 0.0);

    const QString hdr = Folder() + QStringLiteral("hdr.png");
    // All three exposures hold the same pixels, merged having just been shown equal to the input,
    // so their average must be the input again. One level is allowed for rounding: 200 may come
    // back as 199 to 201.
    const clitest::Outcome exposures =
        clitest::RunCli({QStringLiteral("hdr"), input, merged, input, QStringLiteral("-o"), hdr});
    ASSERT_EQ(exposures.exitCode, 0) << exposures.err.toStdString();
    kit::CxImage average;
    ASSERT_TRUE(average.Load(hdr.toStdString(), kit::kFormatPng));
    EXPECT_LE(cv::norm(original.Pixels(), average.Pixels(), cv::NORM_INF), 1.0);
}

TEST_F(PictureCommands, FailuresNameTheFileAndLeaveTheInput) {
    const QByteArray before = Bytes(input);
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* mentions;
    };
    // A value out of range or too few exposures is a usage error, while what depends on the files
    // or the picture is a failure of the work. The crop is such a case: 70 + 20 = 90 goes past the
    // width of 80.
    const Case cases[] = {
        {{QStringLiteral("process"), input, QStringLiteral("-o"), input},
         cli::kExitFailed,
         "replace the input"},
        {{QStringLiteral("process"), Folder() + QStringLiteral("missing.png"), QStringLiteral("-o"),
          Folder() + QStringLiteral("x.png")},
         cli::kExitFailed,
         "missing.png"},
        {{QStringLiteral("process"), input, QStringLiteral("-o"), Folder() + QStringLiteral("x.png"),
          QStringLiteral("--contrast"), QStringLiteral("90")},
         cli::kExitUsage,
         "--contrast"},
        {{QStringLiteral("process"), input, QStringLiteral("-o"), Folder() + QStringLiteral("x.png"),
          QStringLiteral("--crop"), QStringLiteral("70,0,20,20")},
         cli::kExitFailed,
         "crop"},
        {{QStringLiteral("hdr"), input, QStringLiteral("-o"), Folder() + QStringLiteral("x.png")},
         cli::kExitUsage,
         "two exposures"},
        {{QStringLiteral("merge"), QStringLiteral("--red"), input, QStringLiteral("-o"),
          Folder() + QStringLiteral("x.png")},
         cli::kExitFailed,
         "colour sources"},
    };
    for (const Case& c : cases) {
        const clitest::Outcome outcome = clitest::RunCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.mentions;
        EXPECT_TRUE(outcome.err.contains(QString::fromLatin1(c.mentions))) << outcome.err.toStdString();
        // Trimming removes the final line break, so no break left means exactly one line. Unlike
        // edf and stitch, no progress may come before the reason.
        EXPECT_EQ(outcome.err.trimmed().count(u'\n'), 0) << outcome.err.toStdString();
    }
    // The first case names the input as its own output, so this comparison shows that the refusal
    // came before anything was written to it.
    EXPECT_EQ(Bytes(input), before);
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("x.png")));
}

}  // namespace
