// The measurement table's rows, labels and CSV.
#include <gtest/gtest.h>

#include "measurelib/Table.h"

namespace measurelib {
namespace {

// Half a micron per pixel, so lengths are multiplied by 0.5 and areas by 0.25.
const Calibration kMicrons{"10x", 0.5, "µm"};

TEST(Table, RowsAreCalibrated) {
    // Four units give five rows, because the concentric unit has a centre and two ring points, at
    // 2 and 4 pixels. The line is a 3-4-5 triangle's long side, 50 pixels.
    const Unit units[] = {{Kind::Line, {{0, 0}, {30, 40}}},
                          {Kind::Rectangle, {{0, 0}, {10, 20}}},
                          {Kind::Angle, {{5, 0}, {0, 0}, {0, 5}}},
                          {Kind::Concentric, {{0, 0}, {2, 0}, {4, 0}}}};
    const auto rows = TableRows(units, kMicrons);
    ASSERT_EQ(rows.size(), 5u) << "one row per ring";
    EXPECT_DOUBLE_EQ(rows[0].values[0].amount, 25.0);        // 50 px × 0.5
    EXPECT_DOUBLE_EQ(rows[1].values[3].amount, 200 * 0.25);  // area × 0.5²
    EXPECT_DOUBLE_EQ(rows[2].values[0].amount, 90.0);        // angles stay degrees
    // Rows are numbered by unit, so the second ring, in the fifth row, still carries number 4. Its
    // radius is 4 px × 0.5 = 2.0.
    EXPECT_EQ(rows[4].number, 4);
    EXPECT_DOUBLE_EQ(rows[4].values[0].amount, 2.0);
}

TEST(Table, CsvHasUnitsInTheHeaderAndOneLinePerRow) {
    const Unit units[] = {{Kind::Line, {{0, 0}, {3, 4}}}, {Kind::PointCount, {{1, 1}, {2, 2}}}};
    const std::string csv = TableText(TableRows(units, kMicrons), kMicrons, 2);
    const std::string header =
        "No.,Kind,Length (µm),Distance (µm),Width (µm),Height (µm),Perimeter (µm),Area (µm²),Radius (µm),"
        "Diameter (µm),Arc length (µm),Angle (°),Count,X (µm),Y (µm)\r\n";
    // The line is 5 pixels, 2.50 µm. Each value stands under its quantity's heading and the other
    // cells stay empty. The count ignores the precision of 2.
    EXPECT_EQ(csv, header + "1,Line,2.50,,,,,,,,,,,,\r\n" + "2,Point count,,,,,,,,,,,2,,\r\n");
}

TEST(Table, CsvQuotesFieldsHoldingTheSeparator) {
    const Calibration odd{"odd", 1, "a,b"};
    // The header is written even without rows, and here the unit itself holds a comma.
    const std::string csv = TableText({}, odd, 1);
    EXPECT_NE(csv.find("\"Length (a,b)\""), std::string::npos) << csv;
}

TEST(Table, LabelLinesFollowPrecisionAndUnits) {
    const std::vector<Value> one = {{Quantity::Length, 12.3456}};
    // LabelLines takes amounts already calibrated: 12.3456 is rounded but not multiplied by 0.5. A
    // lone length has no letter before it, while two values get one each to tell them apart.
    EXPECT_EQ(LabelLines(one, kMicrons, 2), std::vector<std::string>{"12.35 µm"});
    const std::vector<Value> two = {{Quantity::Perimeter, 4}, {Quantity::Area, 1}};
    EXPECT_EQ(LabelLines(two, kMicrons, 1), (std::vector<std::string>{"P 4.0 µm", "A 1.0 µm²"}));
    EXPECT_EQ(LabelLines({{Quantity::Angle, 90}}, kMicrons, 0), std::vector<std::string>{"90°"});
    EXPECT_EQ(LabelLines({{Quantity::Count, 7}}, kMicrons, 3), std::vector<std::string>{"n = 7"});
}

}  // namespace
}  // namespace measurelib
