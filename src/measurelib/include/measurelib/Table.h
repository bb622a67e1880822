// The measurement table: every unit's values in the current calibration, as rows for the table window, as
// label lines on the picture, and as CSV with the unit in each column header. Qt-free.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "measurelib/Calibration.h"
#include "measurelib/Units.h"

namespace measurelib {

struct TableRow {
    int number = 0;  // the unit's number, from 1
    Kind kind = Kind::Line;
    std::vector<Value> values;  // calibrated
};

// Pixels into the calibration's unit: lengths × units per pixel, areas × its square; angles and counts
// as they are.
double Calibrated(const Value& value, const Calibration& calibration);
std::vector<TableRow> TableRows(std::span<const Unit> units, const Calibration& calibration);

// "12.35", with `precision` decimals (none for counts).
std::string FormatAmount(const Value& value, int precision);
// "Length (µm)", "Area (µm²)", "Angle (°)", "Count".
std::string ColumnHeader(Quantity quantity, const Calibration& calibration);
// The label lines of one row: "12.35 µm" alone, or "P 33.60 µm" / "A 55.40 µm²" when there are several.
std::vector<std::string> LabelLines(const std::vector<Value>& calibrated, const Calibration& calibration,
                                    int precision);

// The whole table: a header "No.,Kind,<quantity (unit)>..." and one line per row, cells separated by
// `separator`; fields holding the separator or quotes are quoted. Lines end with "\r\n" as CSV wants.
std::string TableText(std::span<const TableRow> rows, const Calibration& calibration, int precision,
                      char separator = ',');

}  // namespace measurelib
