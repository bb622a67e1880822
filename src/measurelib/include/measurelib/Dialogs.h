// The measurement dialogs, run modally through the program's prompt service under these ids. Their
// controls carry these object names (and accessible names), so that scripts and tests can fill them in.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "measurelib/Calibration.h"
#include "measurelib/Table.h"

class QWidget;

namespace measurelib {

inline constexpr int kCalibrateDialog = 39201;
inline constexpr int kCalibrationTableDialog = 39202;
inline constexpr int kPrecisionDialog = 39203;
inline constexpr int kMeasureTableDialog = 39204;

namespace names {
inline constexpr const char* kName = "calibrationName";
inline constexpr const char* kLength = "knownLength";
inline constexpr const char* kUnit = "lengthUnit";
inline constexpr const char* kTable = "table";
inline constexpr const char* kUse = "useCalibration";
inline constexpr const char* kRemove = "removeCalibration";
inline constexpr const char* kDigits = "digits";
inline constexpr const char* kCopy = "copyTable";
inline constexpr const char* kExport = "exportCsv";
}  // namespace names

// A calibration's name as a person reads it: the pixel scale's in the interface's language (its stored name
// stays "pixel"), the others as the user gave them.
QString ShownName(const Calibration& calibration);

// A line `linePixels` long is the known length the user types; the new calibration goes into the table and
// becomes current. False when cancelled; a bad entry is refused with its reason and the dialog stays.
bool RunCalibrateDialog(QWidget* owner, double linePixels, CalibrationTable& table);
// Choose the current calibration, rename (edit a name) or remove calibrations. False when cancelled: the
// table is then as it was.
bool RunCalibrationTableDialog(QWidget* owner, CalibrationTable& table);
bool RunPrecisionDialog(QWidget* owner, int& precision);
// The table with a copy button (tab-separated, for spreadsheets) and a CSV export.
void RunMeasureTableDialog(QWidget* owner, std::span<const TableRow> rows, const Calibration& calibration,
                           int precision);

}  // namespace measurelib
