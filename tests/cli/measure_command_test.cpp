// halvicap-cli measure, run as a script would: the table it prints, the picture it burns, its refusals.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "cli_fixture.h"

namespace {

using clitest::RunCli;

// Runs the measure command on a plain 200 by 100 picture that each test gets afresh in its own
// temporary folder. One test checks every figure of the printed table against lengths worked out
// by hand, one reads back the table and the picture the command wrote, and one goes through
// arguments and files it must turn down. The picture has a single colour, so a pixel that differs
// after burning was drawn by the command.
class MeasureCommand : public ::testing::Test {
protected:
    void SetUp() override {
        QImage picture(200, 100, QImage::Format_RGB888);
        picture.fill(QColor(40, 60, 80));
        // A fatal failure here keeps the test body from running, so no test measures a picture
        // that was never saved.
        ASSERT_TRUE(picture.save(in));
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const QString in = folder.filePath(QStringLiteral("in.png"));
};

TEST_F(MeasureCommand, PrintsTheTableInTheCalibratedUnit) {
    const auto outcome =
        RunCli({"measure", in, "--calibration", "0.5um/px", "--line", "0,0,30,40", "--rect", "10,10,20,10",
                "--angle", "50,0,0,0,0,50", "--count", "1,1,2,2,3,3", "--line", "0,0,6,8"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const QStringList lines = outcome.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header and one row for each of the five units; the empty piece after the last line end
    // is dropped by the split.
    ASSERT_EQ(lines.size(), 6) << outcome.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No.,Kind,Length (µm),"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("1,Line,25.00,,,,,,,,,,,,"));
    EXPECT_EQ(lines[2], QStringLiteral("2,Rectangle,,,10.00,5.00,30.00,50.00,,,,,,,"));
    EXPECT_EQ(lines[3], QStringLiteral("3,Angle,,,,,,,,,,90.00,,,"));
    EXPECT_EQ(lines[4], QStringLiteral("4,Point count,,,,,,,,,,,3,,"));
    EXPECT_EQ(lines[5], QStringLiteral("5,Line,5.00,,,,,,,,,,,,")) << "units keep the command line's order";
}

TEST_F(MeasureCommand, WritesTheCsvAndBurnsTheUnitsIn) {
    const QString csv = Path("table.csv");
    const QString burnt = Path("burnt.png");
    const auto outcome =
        RunCli({"measure", in, "--polygon", "20,20,180,20,180,80", "--csv", csv, "--burn", burnt});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_TRUE(table.readAll().contains("1,Polygon,,,,,"));
    const QImage picture(burnt);
    ASSERT_EQ(picture.size(), QSize(200, 100));
    // Halfway along the edge from 20,20 to 180,20.
    EXPECT_NE(picture.pixelColor(100, 20), QColor(40, 60, 80)) << "the polygon's top edge";
    EXPECT_EQ(picture.pixelColor(5, 95), QColor(40, 60, 80)) << "far from it";
}

TEST_F(MeasureCommand, RefusesBadInputWithOneLine) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* reason;
    };
    // Each list is appended to "measure" and the good picture, so the refusal can only come from
    // the arguments shown.
    const Case cases[] = {
        {{"--line", "0,0,10"}, 2, "takes 4 numbers"},
        {{"--line", "0,0,a,10"}, 2, "is not a number"},
        {{"--line", "0,0,500,10"}, 2, "outside the 200 × 100 picture"},
        {{"--line", "5,5,5,5"}, 2, "its two points are the same"},
        {{"--circle3", "0,0,10,10,20,20"}, 2, "one line"},
        {{"--polygon", "0,0,10,10"}, 2, "at least 6"},
        {{"--calibration", "0.5um"}, 2, "length per pixel"},
    };
    for (const Case& c : cases) {
        const auto outcome = RunCli(QStringList{"measure", in} + c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.reason))) << outcome.err.toStdString();
        EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1) << outcome.err.toStdString();
    }
    // Arguments that cannot be used give 2; a file that cannot be read or written gives 1.
    const auto missing = RunCli({"measure", Path("missing.png"), "--line", "0,0,1,1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("missing.png"))) << missing.err.toStdString();
    // A file stands where the table's folder should be.
    const QString blocked = in + QStringLiteral("/table.csv");
    const auto unwritable = RunCli({"measure", in, "--line", "0,0,1,1", "--csv", blocked});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(blocked)) << unwritable.err.toStdString();
}

}  // namespace
