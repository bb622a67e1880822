// ImageJ's description block with Halvicap's keys in it. ImageJ reads the block as Java properties and
// skips keys it does not know; so do tifffile and Bio-Formats.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "kit/PictureMetadata.h"

namespace kit {
namespace {

// Turns a picture's metadata into key=value lines and reads such lines back. The writing side
// emits ImageJ's own keys first and the prefixed ones after them. The reading side collects the
// values in one pass over the lines, in whatever order they come, and judges the scale only
// afterwards, because that needs the unit, the prefixed scale and the resolution tag together. A
// doubtful scale is dropped with a reason, while series and capture values already read are kept.
constexpr std::string_view kPrefix = "halvicap.";
// ImageJ's lengths come from the resolution tag, a rational of two 32-bit numbers: what it gives back may
// differ from the scale written in the last digits.
constexpr double kScaleTolerance = 1e-5;

// Shortest digits that read back as the same double, with a '.' whatever the locale; 32 characters
// are enough for any double.
std::string NumberText(double value) {
    char text[32];
    const auto [end, code] = std::to_chars(text, text + sizeof text, value);
    return code == std::errc() ? std::string(text, end) : std::string();
}

// The number must fill the whole text: "12" parses, while "12px", "12 " and an empty text give
// nothing. Callers therefore trim first.
template <class Number>
std::optional<Number> Parsed(std::string_view text) {
    Number value{};
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Removing '\r' lets descriptions with CRLF line ends parse, since lines are split at '\n' alone.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Control characters other than line ends mean the text is not what a writer of key=value lines made.
bool LooksLikeText(std::string_view text) {
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up, as in a UTF-8 "µ", would be negative where char is
        // signed and count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ImageJDescription(const PictureMetadata& metadata) {
    std::string text = "ImageJ=1.11a\n";
    const SeriesInfo& series = metadata.series;
    if (series.pages > 1 || series.channels > 1) {
        // Counts pages of the file, not pictures: 5 pictures of 3 channels give images=15,
        // channels=3, frames=5.
        text += "images=" + std::to_string(series.pages * series.channels) + "\n";
        if (series.channels > 1) {
            text += "channels=" + std::to_string(series.channels) + "\n";
        }
        if (series.pages > 1) {
            text += "frames=" + std::to_string(series.pages) + "\n";
        }
        text += "hyperstack=true\n";
        if (series.channels > 1) {
            text += "mode=composite\n";
        }
    }
    const PictureScale& scale = metadata.scale;
    if (scale.Known()) {
        text += "unit=" + ImageJUnit(scale.unit) + "\n";
    }
    if (series.pages > 1) {
        if (series.intervalSec > 0) {
            text += "finterval=" + NumberText(series.intervalSec) + "\n";
        }
        text += "loop=false\n";
    }
    // Written even without a scale, as "none", so a reader can tell a picture known to have no
    // scale from a file that lacks the key.
    text += std::string(kPrefix) + "scale=" + ScaleText(scale) + "\n";
    if (scale.Known() && !scale.name.empty()) {
        text += std::string(kPrefix) + "calibration=" + EscapeValue(scale.name) + "\n";
    }
    for (const auto& [key, value] : CaptureFields(metadata.capture)) {
        text += std::string(kPrefix) + key + "=" + value + "\n";
    }
    return text;
}

// A repeated key overrides the earlier one, and lines without '=' are skipped.
std::optional<PictureMetadata> ParseImageJDescription(std::string_view text, double resolution) {
    PictureMetadata metadata;
    bool imagej = false;
    std::string unitName;
    std::optional<std::string> scaleText;
    std::string calibrationName;
    std::optional<int> images;
    std::optional<int> frames;
    const bool readable = LooksLikeText(text);
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // The last line may lack its '\n'; the clamp keeps the removal within the text, which then
        // ends the loop.
        text.remove_prefix(std::min(text.size(), end + 1));
        const size_t equals = line.find('=');
        if (equals == line.npos) {
            continue;
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (key == "ImageJ") {
            imagej = true;
        } else if (key == "images") {
            images = Parsed<int>(value);
        } else if (key == "frames") {
            frames = Parsed<int>(value);
        } else if (key == "channels") {
            // Only positive counts are taken, so the default of 1 stays otherwise and the division
            // by channels below never meets zero.
            if (const auto channels = Parsed<int>(value); channels && *channels > 0) {
                metadata.series.channels = *channels;
            }
        } else if (key == "finterval") {
            if (const auto interval = Parsed<double>(value); interval && *interval > 0) {
                metadata.series.intervalSec = *interval;
            }
        } else if (key == "unit") {
            unitName = value;
        } else if (key.substr(0, kPrefix.size()) == kPrefix) {
            const std::string_view name = key.substr(kPrefix.size());
            if (name == "scale") {
                scaleText = value;
            } else if (name == "calibration") {
                calibrationName = UnescapeValue(value);
            } else {
                // The result is ignored on purpose: an unknown key or a malformed value leaves the
                // record as it was, and reading goes on.
                ReadCaptureField(metadata.capture, name, value);
            }
        }
    }
    if (!imagej) {
        return std::nullopt;
    }
    // Pictures in time: the frames when named, else the pages over the channels (ImageJ writes a plain
    // stack as images=N alone).
    const int pictures = frames.value_or(images.value_or(1) / metadata.series.channels);
    // With images=15, channels=3 and no frames this is 5; images=2 with channels=3 divides to 0
    // and is raised to 1.
    metadata.series.pages = std::max(1, pictures);
    std::string& problem = metadata.scaleProblem;
    // Three outcomes matter below: empty although the key was there (unreadable), a value that is
    // not Known ("none"), and a known scale.
    const std::optional<PictureScale> written = scaleText ? ParseScaleText(*scaleText) : std::nullopt;
    if (!readable) {
        problem = "the picture's description is damaged (it holds control characters)";
    } else if (scaleText && !written) {
        problem = "the picture's description gives the scale \"" + *scaleText + "\", which cannot be read";
    } else if (unitName.empty()) {
        // With neither a unit nor a known scale the picture simply has none, which is no problem
        // to report.
        if (written && written->Known()) {
            problem = "the picture's description gives a scale but no unit";
        }
    } else if (const std::string unit = UnitFromImageJ(unitName); unit.empty()) {
        // The negated comparison also catches NaN; infinity needs its own test, as it would yield
        // a length of 0 per pixel.
        problem = "the picture's description names the unknown unit \"" + unitName + "\"";
    } else if (!(resolution > 0) || !std::isfinite(resolution)) {
        problem = "the picture names the unit " + unit + " but has no resolution";
    } else {
        // The tag counts pixels per unit, so 4 pixels per µm become 0.25 µm per pixel.
        const double fromTags = 1.0 / resolution;
        if (written && written->Known()) {
            // The tolerance is relative: a written 0.25 may differ by 0.0000025. A resolution of
            // 3.9 gives about 0.2564, so neither number is taken.
            if (written->unit != unit ||
                std::abs(written->unitsPerPixel - fromTags) > kScaleTolerance * written->unitsPerPixel) {
                problem = "the picture's description gives the scale " + *scaleText +
                          ", but its resolution says " + NumberText(fromTags) + " " + unit + "/px";
            } else {
                metadata.scale = *written;  // the exact number, which the rational tag rounds
            }
        } else if (written) {
            problem = "the picture's description says it has no scale, but it names the unit " + unit;
        } else {
            // No prefixed scale, as in files from ImageJ itself: unit and resolution tag are all
            // there is.
            metadata.scale = {fromTags, unit, {}};
        }
    }
    // The name is attached last, so a rejected scale leaves no calibration name behind.
    if (metadata.scale.Known()) {
        metadata.scale.name = calibrationName;
    }
    return metadata;
}

}  // namespace kit
