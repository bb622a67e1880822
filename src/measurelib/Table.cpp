/*
 * Turns measured units into text: the lines of a label in the picture and a table with a separator
 * of the caller's choice. Measure gives amounts in pixels; Calibrated converts them once, and the
 * formatting functions expect amounts already converted and use the calibration only for unit
 * names. Calibrating a value twice would therefore give a wrong number without any error.
 */
#include "measurelib/Table.h"

#include <cstdio>

namespace measurelib {

namespace {

// An empty text means that the quantity has no unit; ColumnHeader and LabelLines then leave out
// the brackets or the space.
std::string UnitText(Quantity quantity, const Calibration& calibration) {
    switch (DimensionOf(quantity)) {
        case Dimension::Length:
            return calibration.unit;
        case Dimension::Area:
            return AreaUnit(calibration);
        case Dimension::Angle:
            return "°";
        case Dimension::Count:
            return "";
    }
    return "";
}

// Quotes a field only when it holds the separator, a quote or a line feed, and doubles quotes
// inside: a"b becomes "a""b". Other fields pass unchanged.
std::string Quoted(const std::string& field, char separator) {
    if (field.find(separator) == std::string::npos && field.find('"') == std::string::npos &&
        field.find('\n') == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

// Lengths scale once and areas twice, as both sides of an area scale. At 0.5 units per pixel, 10
// pixels become 5 and 10 square pixels become 2.5. Angles and counts do not depend on the scale.
double Calibrated(const Value& value, const Calibration& calibration) {
    switch (DimensionOf(value.quantity)) {
        case Dimension::Length:
            return value.amount * calibration.unitsPerPixel;
        case Dimension::Area:
            return value.amount * calibration.unitsPerPixel * calibration.unitsPerPixel;
        default:
            return value.amount;
    }
}

std::vector<TableRow> TableRows(std::span<const Unit> units, const Calibration& calibration) {
    std::vector<TableRow> rows;
    for (size_t i = 0; i < units.size(); ++i) {
        for (const std::vector<Value>& values : Measure(units[i])) {
            // Numbers start at 1 and follow the unit's place in the list. A unit with several
            // groups of values gets a row for each, all with the same number.
            TableRow row{static_cast<int>(i + 1), units[i].kind, {}};
            for (const Value& value : values) {
                row.values.push_back({value.quantity, Calibrated(value, calibration)});
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string FormatAmount(const Value& value, int precision) {
    char text[64];
    // Counts are whole, so they ignore the precision: with 2 decimals a count prints as 3, a
    // length as 3.00.
    std::snprintf(text, sizeof text, "%.*f", DimensionOf(value.quantity) == Dimension::Count ? 0 : precision,
                  value.amount);
    return text;
}

std::string ColumnHeader(Quantity quantity, const Calibration& calibration) {
    const std::string unit = UnitText(quantity, calibration);
    return unit.empty() ? QuantityName(quantity) : std::string(QuantityName(quantity)) + " (" + unit + ")";
}

std::vector<std::string> LabelLines(const std::vector<Value>& calibrated, const Calibration& calibration,
                                    int precision) {
    std::vector<std::string> lines;
    for (const Value& value : calibrated) {
        std::string unit = UnitText(value.quantity, calibration);
        std::string line = FormatAmount(value, precision);
        if (!unit.empty()) {
            // The degree sign follows the number directly; other units are set off by a space.
            line += unit == "°" ? unit : " " + unit;
        }
        const std::string symbol = QuantitySymbol(value.quantity);
        // Symbols are needed only to tell several values apart. A lone length shows just its
        // number and unit, while a lone count reads "n = 3".
        if (calibrated.size() > 1 && !symbol.empty()) {
            line = symbol + " " + line;
        } else if (value.quantity == Quantity::Count) {
            line = "n = " + line;
        }
        lines.push_back(line);
    }
    return lines;
}

// The columns are the same for each row: one per quantity, in the order of AllQuantities. Header
// and rows must both walk that list, or amounts end up under the wrong heading.
std::string TableText(std::span<const TableRow> rows, const Calibration& calibration, int precision,
                      char separator) {
    std::string text = "No." + std::string(1, separator) + "Kind";
    for (Quantity quantity : AllQuantities()) {
        text += separator + Quoted(ColumnHeader(quantity, calibration), separator);
    }
    text += "\r\n";
    for (const TableRow& row : rows) {
        text += std::to_string(row.number) + separator + Quoted(KindName(row.kind), separator);
        for (Quantity quantity : AllQuantities()) {
            // Written even when the row lacks this quantity, so the cell stays empty and later
            // cells keep their column.
            text += separator;
            for (const Value& value : row.values) {
                if (value.quantity == quantity) {
                    text += FormatAmount(value, precision);
                }
            }
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace measurelib
