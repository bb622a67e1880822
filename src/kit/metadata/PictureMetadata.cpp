// Units, times and the capture record's fields in their text form.
#include "kit/PictureMetadata.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kit {
namespace {

// One row holds one unit in all its spellings. A conversion finds the row by one column and reads
// another.
struct UnitNames {
    const char* unit;    // ours, as the measurement library spells it
    const char* plain;   // ASCII, for key=value texts
    const char* imagej;  // what ImageJ writes and reads
    const char* ome;     // OME's UnitsLength
};

// Spellings must stay unique within each column, because the search takes the first match and the
// conversions run both ways: "mil" becomes "thou" for OME, and "thou" must lead back to "mil".
constexpr UnitNames kUnits[] = {
    {"nm", "nm", "nm", "nm"},      {"µm", "um", "micron", "µm"}, {"mm", "mm", "mm", "mm"},
    {"cm", "cm", "cm", "cm"},      {"m", "m", "m", "m"},         {"in", "in", "inch", "in"},
    {"mil", "mil", "mil", "thou"},
};

// The pointer to member picks the column to compare. The match is exact, case included, and an
// unlisted name gives null, which callers have to check.
const UnitNames* FindUnit(std::string_view name, const char* UnitNames::*column) {
    for (const UnitNames& names : kUnits) {
        if (name == names.*column) {
            return &names;
        }
    }
    return nullptr;
}

// The shortest text that reads back as the same number.
std::string NumberText(double value) {
    // The longest shortest form of a double has 24 characters, so the buffer suffices. The output
    // never has a decimal comma, which the comma-separated white balance relies on.
    char text[32];
    const auto [end, code] = std::to_chars(text, text + sizeof text, value);
    return code == std::errc() ? std::string(text, end) : std::string();
}

// The whole text must be the number: an empty text, "1.5x" or a leading space is refused.
// from_chars also accepts "inf" and "nan", hence the test for a finite value.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Same strictness as Number; a value too large for int is refused through the error code.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Adds the record's own offset and then splits the result as if it were UTC. This gives the wall
// clock where the picture was taken, whatever the time zone of the machine: 0 ms with an offset of
// 120 minutes is 7200 s, so 02:00:00.
std::tm LocalFields(const CaptureRecord& record) {
    const std::int64_t seconds = record.takenUnixMs / 1000 + std::int64_t(record.utcOffsetMinutes) * 60;
    const std::time_t shifted = std::time_t(seconds);
    std::tm fields{};
    ::gmtime_r(&shifted, &fields);
    return fields;
}

// A record field: its key, how it is written (nothing when unknown) and how it is read.
struct Field {
    const char* key;
    std::optional<std::string> (*write)(const CaptureRecord&);
    bool (*read)(CaptureRecord&, std::string_view);
};

// An empty text stands for unknown, so the field is left out instead of being written without a
// value.
std::optional<std::string> Text(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}
// Zero passes too; only negative values, the mark of an unknown number in the record, and NaN give
// nothing.
std::optional<std::string> Positive(double value) {
    return value >= 0 ? std::optional<std::string>(NumberText(value)) : std::nullopt;
}

bool ReadText(std::string& target, std::string_view value) {
    target = UnescapeValue(value);
    return true;
}
// Refuses negative input, since storing it would turn the field back into an unknown one. The
// target changes only on success.
bool ReadNumber(double& target, std::string_view value) {
    const std::optional<double> number = Number(value);
    if (!number || *number < 0) {
        return false;
    }
    target = *number;
    return true;
}
// Zero is accepted for every integer field, yet bit depth and binning are written only above zero,
// so a zero read there is omitted on the next write.
bool ReadInteger(int& target, std::string_view value) {
    const std::optional<int> number = Integer(value);
    if (!number || *number < 0) {
        return false;
    }
    target = *number;
    return true;
}

// The one list behind both CaptureFields and ReadCaptureField. Its order is the order of the
// output, and its keys are the stored format: renaming one makes texts written earlier unreadable
// for that field. Both functions of a row must agree on the value's form.
const Field kFields[] = {
    {"taken", [](const CaptureRecord& r) { return r.Known() ? std::optional(IsoTime(r)) : std::nullopt; },
     [](CaptureRecord& r, std::string_view v) { return ParseIsoTime(v, r); }},
    {"make", [](const CaptureRecord& r) { return Text(EscapeValue(r.make)); },
     [](CaptureRecord& r, std::string_view v) { return ReadText(r.make, v); }},
    {"model", [](const CaptureRecord& r) { return Text(EscapeValue(r.model)); },
     [](CaptureRecord& r, std::string_view v) { return ReadText(r.model, v); }},
    {"serial", [](const CaptureRecord& r) { return Text(EscapeValue(r.serial)); },
     [](CaptureRecord& r, std::string_view v) { return ReadText(r.serial, v); }},
    {"software", [](const CaptureRecord& r) { return Text(EscapeValue(r.software)); },
     [](CaptureRecord& r, std::string_view v) { return ReadText(r.software, v); }},
    {"exposure_ms", [](const CaptureRecord& r) { return Positive(r.exposureMs); },
     [](CaptureRecord& r, std::string_view v) { return ReadNumber(r.exposureMs, v); }},
    {"gain", [](const CaptureRecord& r) { return Positive(r.gain); },
     [](CaptureRecord& r, std::string_view v) { return ReadNumber(r.gain, v); }},
    {"bit_depth",
     [](const CaptureRecord& r) {
         return r.bitDepth > 0 ? std::optional(std::to_string(r.bitDepth)) : std::nullopt;
     },
     [](CaptureRecord& r, std::string_view v) { return ReadInteger(r.bitDepth, v); }},
    {"resolution",
     [](const CaptureRecord& r) {
         return r.width > 0 && r.height > 0
                    ? std::optional(std::to_string(r.width) + "x" + std::to_string(r.height))
                    : std::nullopt;
     },
     [](CaptureRecord& r, std::string_view v) {
         const size_t x = v.find('x');
         const std::optional<int> width = x == v.npos ? std::nullopt : Integer(v.substr(0, x));
         // Splits at the first "x" only. "1920x1080" gives 1920 and 1080, while "1x2x3" fails
         // because "2x3" is not a whole number.
         const std::optional<int> height = x == v.npos ? std::nullopt : Integer(v.substr(x + 1));
         if (!width || !height || *width <= 0 || *height <= 0) {
             return false;
         }
         r.width = *width;
         r.height = *height;
         return true;
     }},
    {"binning",
     [](const CaptureRecord& r) {
         return r.binning > 0 ? std::optional(std::to_string(r.binning)) : std::nullopt;
     },
     [](CaptureRecord& r, std::string_view v) { return ReadInteger(r.binning, v); }},
    {"white_balance",
     [](const CaptureRecord& r) {
         const auto& g = r.whiteBalance;
         // All three gains or nothing, as the reader accepts no partial list.
         return g[0] >= 0 && g[1] >= 0 && g[2] >= 0
                    ? std::optional(NumberText(g[0]) + "," + NumberText(g[1]) + "," + NumberText(g[2]))
                    : std::nullopt;
     },
     [](CaptureRecord& r, std::string_view v) {
         std::array<double, 3> gains{};
         // Takes one gain off the front in each round: "1.5,1,2" leaves "1,2", then "2". The last
         // round takes all that remains, so a fourth value arrives as "2,4" or the like and is
         // refused by ReadNumber.
         for (size_t i = 0; i < 3; ++i) {
             const size_t comma = i < 2 ? v.find(',') : v.size();
             if (comma == v.npos || !ReadNumber(gains[i], v.substr(0, comma))) {
                 return false;
             }
             // In the last round comma equals the size, and removing one more than the view holds
             // would be undefined, hence the minimum.
             v.remove_prefix(std::min(v.size(), comma + 1));
         }
         r.whiteBalance = gains;
         return true;
     }},
    {"black_level",
     [](const CaptureRecord& r) {
         return r.blackLevel >= 0 ? std::optional(std::to_string(r.blackLevel)) : std::nullopt;
     },
     [](CaptureRecord& r, std::string_view v) { return ReadInteger(r.blackLevel, v); }},
    {"flat_field",
     [](const CaptureRecord& r) {
         // Three states in one int: negative is unknown, 0 is off and anything else is on.
         return r.flatField >= 0 ? std::optional<std::string>(r.flatField != 0 ? "on" : "off") : std::nullopt;
     },
     [](CaptureRecord& r, std::string_view v) {
         if (v != "on" && v != "off") {
             return false;
         }
         r.flatField = v == "on" ? 1 : 0;
         return true;
     }},
};

}  // namespace

std::string SoftwareName() {
    // The literals are joined at compile time, so HALVICAP_VERSION has to be a string literal.
    return "Halvicap " HALVICAP_VERSION;
}

// Writes local time followed by its offset from UTC. For 1500 ms and an offset of -90 the result
// is "1969-12-31T22:30:01.500-01:30". The sign is printed apart from the absolute offset, as
// dividing -90 directly would put a minus on both parts.
std::string IsoTime(const CaptureRecord& record) {
    const std::tm t = LocalFields(record);
    const int offset = std::abs(record.utcOffsetMinutes);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, int(record.takenUnixMs % 1000),
                  record.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

// The TIFF DateTime form has colons in the date and no room for a fraction or a zone. Milliseconds
// supplies the fraction separately.
std::string TiffDateTime(const CaptureRecord& record) {
    const std::tm t = LocalFields(record);
    char text[80];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// The digits are a decimal fraction of a second, so the leading zeros count: 7 ms is "007".
std::string Milliseconds(const CaptureRecord& record) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", int(record.takenUnixMs % 1000));
    return text;
}

// Reads what IsoTime writes, and also a time without an offset, which is taken as UTC. The record
// is touched only after every check has passed.
bool ParseIsoTime(std::string_view text, CaptureRecord& record) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0, consumed = 0;
    // sscanf needs a terminated string, which a view does not promise. Positions in the copy and
    // in the view are the same, so consumed serves for both.
    const std::string copy(text);
    // %n stores the number of characters read but does not count as a conversion, so seven is the
    // full score. Second 60 admits a leap second, which timegm carries into the next minute.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%n", &year, &month, &day, &hour, &minute,
                    &second, &millis, &consumed) != 7 ||
        month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return false;
    }
    int offset = 0;
    const std::string_view rest = text.substr(size_t(consumed));
    if (!rest.empty()) {
        int hours = 0, minutes = 0;
        if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') ||
            std::sscanf(copy.c_str() + consumed + 1, "%2d:%2d", &hours, &minutes) != 2) {
            return false;
        }
        // The sign covers hours and minutes alike: "-01:30" is -90, not -30.
        offset = (rest[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
    }
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // timegm reads the wall clock as if it were UTC, and taking the offset away gives the true
    // instant, the reverse of LocalFields. For 02:00 on 1 January 1970 at +02:00 that is 7200 -
    // 120 * 60 = 0.
    const std::int64_t local = std::int64_t(::timegm(&fields));
    record.takenUnixMs = (local - std::int64_t(offset) * 60) * 1000 + millis;
    record.utcOffsetMinutes = offset;
    return true;
}

// The offset is the machine's at that very instant, so daylight saving is that of the capture and
// not of the moment of writing. tm_gmtoff is in seconds east of UTC.
void SetTakenTime(CaptureRecord& record, std::chrono::system_clock::time_point when) {
    record.takenUnixMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    record.utcOffsetMinutes = int(local.tm_gmtoff / 60);
}

// Unknown fields are absent from the result. Text values are still percent-escaped, so a caller
// that wants them plain must apply UnescapeValue.
std::vector<std::pair<std::string, std::string>> CaptureFields(const CaptureRecord& record) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const Field& field : kFields) {
        if (std::optional<std::string> value = field.write(record)) {
            fields.emplace_back(field.key, std::move(*value));
        }
    }
    return fields;
}

bool ReadCaptureField(CaptureRecord& record, std::string_view key, std::string_view value) {
    for (const Field& field : kFields) {
        if (key == field.key) {
            // Works on a copy, so a refused value leaves the record as it was. An unknown key and
            // an unreadable value both return false.
            CaptureRecord changed = record;
            if (!field.read(changed, value)) {
                return false;
            }
            record = std::move(changed);
            return true;
        }
    }
    return false;
}

// Gives texts such as "0.5 um/px", without the calibration's name. A unit missing from the table
// is written as it stands, and ParseScaleText will not read that back.
std::string ScaleText(const PictureScale& scale) {
    if (!scale.Known()) {
        return "none";
    }
    const UnitNames* names = FindUnit(scale.unit, &UnitNames::unit);
    return NumberText(scale.unitsPerPixel) + " " + (names != nullptr ? names->plain : scale.unit) + "/px";
}

std::optional<PictureScale> ParseScaleText(std::string_view text) {
    if (text == "none") {
        return PictureScale{};
    }
    const size_t space = text.find(' ');
    const size_t slash = text.rfind("/px");
    // The text must end in "/px" and have its space before that. The order matters for the length
    // below, which is unsigned and would wrap around. In "0.25 um/px" the space is at 4 and the
    // slash at 7, so the unit is the 2 characters from 5.
    if (space == text.npos || slash == text.npos || slash + 3 != text.size() || slash < space) {
        return std::nullopt;
    }
    const std::optional<double> number = Number(text.substr(0, space));
    const UnitNames* names = FindUnit(text.substr(space + 1, slash - space - 1), &UnitNames::plain);
    if (!number || *number <= 0 || names == nullptr) {
        return std::nullopt;
    }
    return PictureScale{*number, names->unit, {}};
}

std::string EscapeValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Leaves only printable ASCII, without the "=" that separates key and value. "%" has to be
        // escaped as well, or a literal "%41" would come back as "A". In UTF-8, "µm" becomes
        // "%C2%B5m".
        if (byte < 0x20 || byte > 0x7E || c == '%' || c == '=' || c == '\\') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            escaped += hex;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string UnescapeValue(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        // Decodes only when two hex digits follow; a stray "%" as in "50%" or "%zz" is kept
        // literally. The pointer test matters because from_chars also succeeds after a single
        // digit.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            plain += char(value);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string ImageJUnit(std::string_view unit) {
    const UnitNames* names = FindUnit(unit, &UnitNames::unit);
    return names != nullptr ? names->imagej : "";
}

// The micro sign and the Greek letter mu look alike but are different characters, so both are
// compared and the table's spelling is returned. Names known nowhere give an empty text.
std::string UnitFromImageJ(std::string_view name) {
    // ImageJ itself writes "micron"; other writers give "um", "µm" or ImageJ's escaped "\u00B5m".
    if (name == "um" || name == "µm" || name == "μm" || name == "\\u00B5m" || name == "microns") {
        return "µm";
    }
    const UnitNames* names = FindUnit(name, &UnitNames::imagej);
    return names != nullptr ? names->unit : "";
}

// An empty result means that OME has no name for the unit; OmeXml then leaves out the physical
// size.
std::string OmeUnit(std::string_view unit) {
    const UnitNames* names = FindUnit(unit, &UnitNames::unit);
    return names != nullptr ? names->ome : "";
}

std::string UnitFromOme(std::string_view name) {
    const UnitNames* names = FindUnit(name, &UnitNames::ome);
    return names != nullptr ? names->unit : "";
}

}  // namespace kit
