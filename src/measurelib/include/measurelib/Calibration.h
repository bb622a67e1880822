// Calibrations turn picture pixels into real lengths: named (one per objective, say), one of them current,
// kept in an INI file. Also the round lengths of the scale bar. Qt-free.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace measurelib {

struct Calibration {
    std::string name;
    double unitsPerPixel = 1.0;
    std::string unit = "px";
    bool operator==(const Calibration&) const = default;
};

// The uncalibrated pixel scale.
Calibration PixelCalibration();

// The unit as the program writes it ("um", "micron" → "µm"); empty for a unit it does not know.
std::string NormalUnit(std::string_view unit);
// Metres per unit for the length units; nothing for pixels.
std::optional<double> MetresPer(std::string_view unit);
// A length from one known unit into another; nothing when either is not a length unit.
std::optional<double> Convert(double value, std::string_view from, std::string_view to);

// "0.25um/px", "0.25 µm/px": the number and the unit per pixel. Nothing, with the reason in *error, when
// the text is not of that form, the number is not positive or the unit is unknown.
std::optional<Calibration> ParseCalibration(std::string_view text, std::string* error);
// A line `pixels` long over a known `length` in `unit`. Nothing, with the reason, for a zero line or length.
std::optional<Calibration> FromKnownLength(const std::string& name, double pixels, double length,
                                           std::string_view unit, std::string* error);

// The unit's text for a dimension: "µm" or "µm²".
std::string AreaUnit(const Calibration& calibration);

// The largest 1, 2 or 5 × 10ⁿ not above `limit` (limit > 0).
double RoundLength(double limit);

// The named calibrations with one current. The pixel scale is always there, first, and cannot be removed
// or renamed.
class CalibrationTable {
public:
    CalibrationTable();

    const std::vector<Calibration>& Items() const { return items; }
    const Calibration& Current() const { return items[current]; }
    size_t CurrentIndex() const { return current; }

    // A new calibration, or one replacing the same name; it becomes current. False with the reason in
    // *error for an empty name.
    bool Add(const Calibration& calibration, std::string* error);
    bool Rename(size_t index, const std::string& name, std::string* error);
    bool Remove(size_t index, std::string* error);
    bool SetCurrent(size_t index);

    // Missing files give the pixel scale alone. False with the file and the reason in *error when the file
    // cannot be read. Entries that cannot be used are left out, and what was wrong goes to *damage (when
    // given; empty for a whole file).
    bool Load(const std::filesystem::path& path, std::string* error, std::string* damage = nullptr);
    bool Save(const std::filesystem::path& path, std::string* error) const;

private:
    std::optional<size_t> Find(const std::string& name) const;
    std::vector<Calibration> items;
    size_t current = 0;
};

}  // namespace measurelib
