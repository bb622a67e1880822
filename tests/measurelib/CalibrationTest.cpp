// Calibrations: parsing, conversions, the table's rules and its file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "measurelib/Calibration.h"

namespace measurelib {
namespace {

// Follows calibrations from text to a stored file: parsing, a scale taken from a known length,
// conversion and rounding come first, then the table with its one current entry and its ini file.
// Functions that can fail return an empty or false result and put the reason in a string passed by
// pointer. The table always starts with a built-in pixel entry at index 0, so added entries count
// from 1. Tests that touch the disk each use a temporary folder of their own.
TEST(Calibration, ParsesLengthPerPixel) {
    struct Case {
        const char* text;
        double perPixel;
        const char* unit;
    };
    // "um" and "µm" must both come back as "µm", and spaces around the unit and the slash do not
    // matter.
    const Case cases[] = {
        {"0.25um/px", 0.25, "µm"},  {"0.25 µm/px", 0.25, "µm"}, {"2nm/px", 2, "nm"},
        {"1.5 mm / px", 1.5, "mm"}, {"3px/px", 3, "px"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto calibration = ParseCalibration(c.text, &error);
        ASSERT_TRUE(calibration) << c.text << ": " << error;
        EXPECT_DOUBLE_EQ(calibration->unitsPerPixel, c.perPixel) << c.text;
        EXPECT_EQ(calibration->unit, c.unit) << c.text;
    }
}

// Each text breaks a rule: nothing at all, no "/px", a negative scale, a zero scale, no number, an
// unknown unit, and a divisor other than a pixel.
TEST(Calibration, RefusesMalformedTextsWithAReason) {
    for (const char* text : {"", "0.25um", "-1um/px", "0um/px", "abc/px", "1furlong/px", "1um/mm"}) {
        std::string error;
        EXPECT_FALSE(ParseCalibration(text, &error)) << text;
        EXPECT_NE(error.find("calibration"), std::string::npos) << text;
    }
}

TEST(Calibration, KnownLengthGivesUnitsPerPixel) {
    std::string error;
    // 400 pixels cover 100 µm, so one pixel is 100 / 400 = 0.25 µm; dividing the other way round
    // would give 4.
    const auto calibration = FromKnownLength("10x", 400, 100, "um", &error);
    ASSERT_TRUE(calibration) << error;
    EXPECT_DOUBLE_EQ(calibration->unitsPerPixel, 0.25);
    EXPECT_EQ(calibration->unit, "µm");
    EXPECT_FALSE(FromKnownLength("x", 0, 100, "um", &error));
    EXPECT_FALSE(FromKnownLength("x", 10, 0, "um", &error));
    EXPECT_FALSE(FromKnownLength("x", 10, 5, "parsec", &error));
}

TEST(Calibration, ConvertsBetweenLengthUnits) {
    EXPECT_DOUBLE_EQ(*Convert(1, "mm", "µm"), 1000.0);
    EXPECT_NEAR(*Convert(2500, "nm", "um"), 2.5, 1e-12);
    EXPECT_NEAR(*Convert(1, "in", "mm"), 25.4, 1e-12);
    // A pixel has no length of its own, so there is no factor between it and a millimetre and the
    // result is empty.
    EXPECT_FALSE(Convert(1, "px", "mm"));
}

// The result is the largest 1, 2 or 5 times a power of ten that does not exceed the limit: 730
// gives 500 and 0.37 gives 0.2. A limit that is itself such a number is returned as it is.
TEST(Calibration, RoundLengthsStepOneTwoFive) {
    const std::pair<double, double> cases[] = {{1, 1},   {1.9, 1}, {2, 2},      {4.99, 2},  {5, 5},
                                               {9.9, 5}, {10, 10}, {0.37, 0.2}, {730, 500}, {0.0012, 0.001}};
    for (const auto& [limit, round] : cases) {
        // The tolerance grows with the expected value, so 0.001 is checked as strictly as 500.
        EXPECT_NEAR(RoundLength(limit), round, round * 1e-12) << limit;
    }
}

// Each added entry becomes the current one, so after two additions "10x" is at index 1 and "40x",
// the current one, at index 2.
TEST(CalibrationTable, AddRenameRemoveKeepOneCurrent) {
    CalibrationTable table;
    std::string error;
    ASSERT_TRUE(table.Add({"10x", 0.5, "µm"}, &error));
    ASSERT_TRUE(table.Add({"40x", 0.125, "µm"}, &error));
    EXPECT_EQ(table.Current().name, "40x");
    EXPECT_TRUE(table.Rename(1, "10x air", &error));
    EXPECT_FALSE(table.Rename(1, "40x", &error)) << "a name taken by another";
    EXPECT_FALSE(table.Rename(0, "anything", &error)) << "the pixel scale";
    EXPECT_FALSE(table.Remove(0, &error));
    EXPECT_FALSE(table.Add({"", 1, "µm"}, &error));
    ASSERT_TRUE(table.Remove(2, &error));
    EXPECT_EQ(table.Current().name, "pixel") << "removing the current one falls back to pixels";
    ASSERT_TRUE(table.SetCurrent(1));
    EXPECT_EQ(table.Current().name, "10x air");
}

TEST(CalibrationTable, SurvivesASaveAndLoad) {
    QTemporaryDir folder;
    // The folder "sub" does not exist yet, so Save has to create it.
    const std::filesystem::path path = folder.filePath("sub/measure.ini").toStdString();
    CalibrationTable table;
    std::string error;
    // The comma in the name and the 13 digits of the scale must both survive the text file, as the
    // items are compared for equality below.
    table.Add({"10x, oil", 0.1234567890123, "µm"}, &error);
    table.Add({"4x", 2.5, "µm"}, &error);
    // Makes the first added entry current instead of the last, so the loaded table cannot pass
    // merely by selecting what it added last.
    table.SetCurrent(1);
    ASSERT_TRUE(table.Save(path, &error)) << error;
    CalibrationTable loaded;
    ASSERT_TRUE(loaded.Load(path, &error)) << error;
    EXPECT_EQ(loaded.Items(), table.Items());
    EXPECT_EQ(loaded.Current().name, "10x, oil");
}

TEST(CalibrationTable, LeavesOutDamagedEntries) {
    QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath("measure.ini").toStdString();
    std::ofstream(path)
        << "[Calibrations]\nCount=3\nName0=good\nUnitsPerPixel0=0.5\nUnit0=um\n"
           "Name1=negative\nUnitsPerPixel1=-2\nUnit1=um\nName2=odd unit\nUnitsPerPixel2=1\nUnit2=xx\n";
    CalibrationTable table;
    std::string error;
    ASSERT_TRUE(table.Load(path, &error)) << error;
    // The negative scale and the unknown unit are dropped without failing the load, which leaves
    // the pixel entry and "good". The file names no current entry, so the pixel scale is current.
    ASSERT_EQ(table.Items().size(), 2u);
    EXPECT_EQ(table.Items()[1].name, "good");
    EXPECT_EQ(table.Current().name, "pixel");
}

TEST(CalibrationTable, SaysWhatIsDamaged) {
    // In the second file Count promises three entries, but one has a zero scale and the third is
    // absent, hence 2/3. A file without the section is not damaged.
    const std::pair<const char*, const char*> cases[] = {
        {"[Calibrations]\nCount=1\nName0=good\nUnitsPerPixel0=0.5\nUnit0=um\nCurrent=good\n", ""},
        {"[Calibrations]\nCount=3\nName0=good\nUnitsPerPixel0=0.5\nUnit0=um\nName1=zero\nUnitsPerPixel1=0\n"
         "Unit1=um\n",
         "some calibrations cannot be read: 2/3"},
        {"[Calibrations]\nCount=many\nName0=good\nUnitsPerPixel0=0.5\nUnit0=um\n",
         "the number of calibrations is not a number"},
        {"[Measure]\nPrecision=3\n", ""},
    };
    for (const auto& [content, expected] : cases) {
        QTemporaryDir folder;
        const std::filesystem::path path = folder.filePath("measure.ini").toStdString();
        std::ofstream(path) << content;
        CalibrationTable table;
        std::string error;
        // The old text shows that Load also clears the string when it finds no damage.
        std::string damage = "stale";
        ASSERT_TRUE(table.Load(path, &error, &damage)) << error;
        EXPECT_EQ(damage, expected) << content;
    }
}

TEST(CalibrationTable, UnreadableFileNamesItself) {
    CalibrationTable table;
    std::string error;
    QTemporaryDir folder;
    // A folder where the file should be cannot be read as one.
    EXPECT_FALSE(table.Load(folder.path().toStdString(), &error));
    EXPECT_NE(error.find(folder.path().toStdString()), std::string::npos) << error;
}

}  // namespace
}  // namespace measurelib
