/*
 * Reads, converts and keeps scales that turn pixels into lengths. Unit names pass through
 * NormalUnit, so the rest of the code compares one spelling per unit, with an empty string for an
 * unknown one. New scales come from typed text or from a line of known length, and
 * CalibrationTable holds them with one chosen as current. Entry 0 of the table is the pixel scale:
 * adding, renaming and removing all refuse to touch it, and loading and saving count on it being
 * there.
 */
#include "measurelib/Calibration.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/IniFile.h"
#include "platform/Reason.h"

namespace measurelib {

namespace {

struct LengthUnit {
    const char* name;
    double metres;
    // In lower case and singular; NormalUnit lowers its input and tries each with an added "s".
    std::vector<const char*> spellings;
};

// Built on the first call and shared afterwards. The micro sign and the Greek letter mu look alike
// but are different characters, so both are listed.
const std::vector<LengthUnit>& LengthUnits() {
    static const std::vector<LengthUnit> units = {
        {"nm", 1e-9, {"nm", "nanometer", "nanometre"}},
        {"µm", 1e-6, {"µm", "μm", "um", "micron", "micrometer", "micrometre"}},
        {"mm", 1e-3, {"mm", "millimeter", "millimetre"}},
        {"cm", 1e-2, {"cm", "centimeter", "centimetre"}},
        {"m", 1.0, {"m", "meter", "metre"}},
        {"in", 0.0254, {"in", "inch"}},
        {"mil", 0.0254e-3, {"mil"}},
    };
    return units;
}

// Returns a view into the caller's text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Changes ASCII letters only, so the bytes of a UTF-8 "µ" pass through intact.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

constexpr const char* kSection = "Calibrations";

}  // namespace

Calibration PixelCalibration() {
    return {"pixel", 1.0, "px"};
}

// " Microns " is trimmed and lowered to "microns", matches "micron" with an "s" and gives "µm".
std::string NormalUnit(std::string_view unit) {
    const std::string lower = Lower(Trimmed(unit));
    if (lower == "px" || lower == "pixel" || lower == "pixels") {
        return "px";
    }
    for (const LengthUnit& known : LengthUnits()) {
        for (const char* spelling : known.spellings) {
            if (lower == spelling || lower == std::string(spelling) + "s") {
                return known.name;
            }
        }
    }
    return {};
}

// Pixels have no length, so "px" gives no value, just as an unknown unit does.
std::optional<double> MetresPer(std::string_view unit) {
    const std::string normal = NormalUnit(unit);
    for (const LengthUnit& known : LengthUnits()) {
        if (normal == known.name) {
            return known.metres;
        }
    }
    return std::nullopt;
}

std::optional<double> Convert(double value, std::string_view from, std::string_view to) {
    const std::optional<double> a = MetresPer(from);
    const std::optional<double> b = MetresPer(to);
    if (!a || !b) {
        return std::nullopt;
    }
    // Goes through metres: 1 in to mm is 1 × 0.0254 / 0.001 = 25.4.
    return value * *a / *b;
}

// For "0.25um/px" the part after the slash must be a pixel unit, the number reader takes 0.25 and
// stops at the "u", and the remaining "um" becomes "µm". The trimmed text itself serves as the
// name.
std::optional<Calibration> ParseCalibration(std::string_view text, std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<Calibration> {
        if (error) {
            *error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "the calibration %1 cannot be used"),
                                      std::string(text)) +
                     ": " + reason;
        }
        return std::nullopt;
    };
    std::string_view rest = Trimmed(text);
    const size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos || NormalUnit(rest.substr(slash + 1)) != "px") {
        return fail(QT_TRANSLATE_NOOP("reasons", "write it as a length per pixel, for example 0.25um/px"));
    }
    rest = Trimmed(rest.substr(0, slash));
    double number = 0;
    // from_chars takes a decimal point whatever the locale, but does not skip leading blanks,
    // hence the trimming above.
    const auto [end, code] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // from_chars also accepts "inf" and "nan", so a successful read alone is not enough.
    if (code != std::errc() || !std::isfinite(number) || number <= 0) {
        return fail(QT_TRANSLATE_NOOP("reasons", "the length per pixel must be a positive number"));
    }
    const std::string unit = NormalUnit(std::string_view(end, rest.data() + rest.size() - end));
    if (unit.empty()) {
        return fail(QT_TRANSLATE_NOOP("reasons", "unknown unit (use nm, um, mm, cm, m, in, mil or px)"));
    }
    return Calibration{std::string(Trimmed(text)), number, unit};
}

// A line of 200 pixels known to be 50 um long gives 0.25 µm per pixel. The first check that fails
// supplies the reason.
std::optional<Calibration> FromKnownLength(const std::string& name, double pixels, double length,
                                           std::string_view unit, std::string* error) {
    const std::string normal = NormalUnit(unit);
    std::string reason;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(pixels > 0)) {
        reason = QT_TRANSLATE_NOOP("reasons", "the line has no length");
    } else if (!(length > 0) || !std::isfinite(length)) {
        reason = QT_TRANSLATE_NOOP("reasons", "the known length must be a positive number");
    } else if (normal.empty()) {
        reason = platform::Reason(QT_TRANSLATE_NOOP("reasons", "unknown unit %1"), std::string(unit));
    }
    if (!reason.empty()) {
        if (error) {
            *error = reason;
        }
        return std::nullopt;
    }
    return Calibration{name, length / pixels, normal};
}

std::string AreaUnit(const Calibration& calibration) {
    return calibration.unit + "²";
}

// The largest of 1, 2 or 5 times a power of ten that fits the limit: for 37 the decade is 10, 50
// is too much and 20 is returned. The limit must be positive, as its logarithm is taken.
double RoundLength(double limit) {
    const double decade = std::pow(10.0, std::floor(std::log10(limit)));
    for (const double step : {5.0, 2.0, 1.0}) {
        // A relative margin keeps 2.0 from turning into 1.0 through rounding of the logarithm.
        if (step * decade <= limit * (1 + 1e-12)) {
            return step * decade;
        }
    }
    return decade;
}

CalibrationTable::CalibrationTable() : items{PixelCalibration()} {}

// The match is exact, including case and blanks.
std::optional<size_t> CalibrationTable::Find(const std::string& name) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// A name already in the table replaces that entry in place instead of adding a second one. Either
// way the calibration becomes the current one.
bool CalibrationTable::Add(const Calibration& calibration, std::string* error) {
    if (Trimmed(calibration.name).empty()) {
        if (error) {
            *error = QT_TRANSLATE_NOOP("reasons", "a calibration needs a name");
        }
        return false;
    }
    if (const std::optional<size_t> same = Find(calibration.name)) {
        if (*same == 0) {
            if (error) {
                *error = "'" + calibration.name + "' is the uncalibrated pixel scale";
            }
            return false;
        }
        items[*same] = calibration;
        current = *same;
        return true;
    }
    items.push_back(calibration);
    current = items.size() - 1;
    return true;
}

// Giving an entry the name it already has is allowed; only another entry with that name is a
// clash.
bool CalibrationTable::Rename(size_t index, const std::string& name, std::string* error) {
    std::string reason;
    if (index == 0 || index >= items.size()) {
        reason = QT_TRANSLATE_NOOP("reasons", "the pixel scale keeps its name");
    } else if (Trimmed(name).empty()) {
        reason = QT_TRANSLATE_NOOP("reasons", "a calibration needs a name");
    } else if (const auto other = Find(name); other && *other != index) {
        reason =
            platform::Reason(QT_TRANSLATE_NOOP("reasons", "a calibration named %1 exists already"), name);
    }
    if (!reason.empty()) {
        if (error) {
            *error = reason;
        }
        return false;
    }
    items[index].name = name;
    return true;
}

bool CalibrationTable::Remove(size_t index, std::string* error) {
    if (index == 0 || index >= items.size()) {
        if (error) {
            *error = QT_TRANSLATE_NOOP("reasons", "the pixel scale cannot be removed");
        }
        return false;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps `current` on the same calibration after the entries move up: with 3 current, removing
    // 1 makes it 2. Removing the current one falls back to the pixel scale.
    if (current == index) {
        current = 0;
    } else if (current > index) {
        --current;
    }
    return true;
}

bool CalibrationTable::SetCurrent(size_t index) {
    if (index >= items.size()) {
        return false;
    }
    current = index;
    return true;
}

bool CalibrationTable::Load(const std::filesystem::path& path, std::string* error, std::string* damage) {
    platform::IniFile file;
    // A file that fails to load leaves the table as it was, since it is reset only afterwards.
    if (!file.Load(path, error)) {
        return false;
    }
    *this = CalibrationTable();
    // A missing count is simply an empty table. One that is stored but unreadable falls back to -1
    // and is reported as damage, as is a negative one.
    const bool counted = !file.Stored(kSection, "Count") || file.GetInt(kSection, "Count", -1) >= 0;
    const int count = std::max(file.GetInt(kSection, "Count", 0), 0);
    for (int i = 0; i < count; ++i) {
        const std::string key = std::to_string(i);
        Calibration calibration{file.Get(kSection, "Name" + key), 0,
                                NormalUnit(file.Get(kSection, "Unit" + key))};
        const std::string perPixel = file.Get(kSection, "UnitsPerPixel" + key);
        // A failed read leaves the 0 set above, which the check below refuses.
        std::from_chars(perPixel.data(), perPixel.data() + perPixel.size(), calibration.unitsPerPixel);
        // A damaged entry is left out rather than measuring with a wrong scale.
        if (calibration.unitsPerPixel > 0 && std::isfinite(calibration.unitsPerPixel) &&
            !calibration.unit.empty() && !Find(calibration.name)) {
            // Names already present were filtered out above, because Add would overwrite the
            // earlier entry. Add also refuses a blank name.
            Add(calibration, nullptr);
        }
    }
    const std::optional<size_t> chosen = Find(file.Get(kSection, "Current"));
    // Set after the loop, since each Add moved `current`; a name not found selects the pixel
    // scale.
    current = chosen.value_or(0);
    // Entry 0 is not from the file: with a count of 5 and 4 items in the table, 2 were left out
    // and the damage ends in "2/5". Loading still succeeds.
    const int leftOut = count - static_cast<int>(items.size() - 1);
    if (damage != nullptr) {
        damage->clear();
        if (!counted) {
            *damage = QT_TRANSLATE_NOOP("reasons", "the number of calibrations is not a number");
        } else if (leftOut > 0) {
            *damage = std::string(QT_TRANSLATE_NOOP("reasons", "some calibrations cannot be read")) + ": " +
                      std::to_string(leftOut) + "/" + std::to_string(count);
        }
    }
    return true;
}

bool CalibrationTable::Save(const std::filesystem::path& path, std::string* error) const {
    platform::IniFile file;
    // The existing file is read first so that its other sections survive the save.
    if (!file.Load(path, error)) {
        return false;
    }
    // Clears old entries, which would otherwise linger with higher numbers after the table has
    // shrunk.
    file.RemoveSection(kSection);
    file.SetInt(kSection, "Count", static_cast<int>(items.size() - 1));
    for (size_t i = 1; i < items.size(); ++i) {
        // The pixel scale is not stored, so item 1 is written under key 0.
        const std::string key = std::to_string(i - 1);
        char number[32];
        // Gives the shortest digits that read back to exactly the same value, which fit in the 32
        // characters, and is as independent of the locale as the from_chars in Load.
        const auto end = std::to_chars(number, number + sizeof number, items[i].unitsPerPixel).ptr;
        file.Set(kSection, "Name" + key, items[i].name);
        file.Set(kSection, "UnitsPerPixel" + key, std::string(number, end));
        file.Set(kSection, "Unit" + key, items[i].unit);
    }
    // Stored by name rather than by index, so the choice still holds when Load leaves out a
    // damaged entry before it.
    file.Set(kSection, "Current", Current().name);
    return file.Save(path, error);
}

}  // namespace measurelib
