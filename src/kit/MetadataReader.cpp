// Reading a picture's metadata back: the TIFF's tags through the TIFF module, OME-XML with Qt's XML reader.
#include "kit/MetadataReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

#include "kit/DeepTiff.h"
#include "kit/ExifBlock.h"
#include "kit/FormatCodes.h"

namespace kit {
namespace {

// The text must open with a tag after leading blanks, and "<OME" may come anywhere later, so an
// XML declaration or a comment can stand before the root element.
bool IsOmeXml(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string::npos && text.compare(start, 1, "<") == 0 &&
           text.find("<OME") != std::string::npos;
}

// A missing attribute and an empty one both come back as an empty string; the callers treat either
// as not given.
std::string Attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

// The whole text must be a number. Qt also parses "nan" and "inf", which the finite test turns
// away, so callers can fall back with value_or.
std::optional<double> Number(const std::string& text) {
    bool ok = false;
    const double value = QString::fromStdString(text).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Tries the richest source first: OME-XML in the description, then ImageJ's description, then the
// plain tags. A file whose tags cannot be read gives default metadata.
PictureMetadata FromTiff(const std::string& path) {
    TiffFacts facts;
    std::string error;
    if (!ReadTiffTags(path, facts, error)) {
        return {};
    }
    if (IsOmeXml(facts.description)) {
        return ParseOmeXml(facts.description);
    }
    if (std::optional<PictureMetadata> read = ParseImageJDescription(facts.description, facts.xResolution)) {
        return *read;
    }
    // Another program's TIFF: its standard tags say who made it. A resolution in dots per inch is a print
    // size, no scale.
    PictureMetadata metadata;
    metadata.capture.make = facts.make;
    metadata.capture.model = facts.model;
    metadata.capture.software = facts.software;
    return metadata;
}

}  // namespace

// Reads in one forward pass. Size and unit are only collected as text on the way and judged after
// the loop, because the calibration's name may stand before or after the Pixels element.
PictureMetadata ParseOmeXml(const std::string& text) {
    PictureMetadata metadata;
    CaptureRecord& capture = metadata.capture;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    std::string sizeText;
    std::string sizeUnit = "µm";  // OME's default unit
    bool firstPlane = true;
    // A reader error also counts as the end, so damaged text leaves the loop and is reported
    // below.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The local name carries no namespace prefix. It is a view into the reader, so it must not
        // be used once readElementText has moved on.
        const QStringView name = xml.name();
        if (name == u"Detector") {
            capture.make = Attribute(xml, "Manufacturer");
            capture.model = Attribute(xml, "Model");
            capture.serial = Attribute(xml, "SerialNumber");
        } else if (name == u"AcquisitionDate") {
            // A child element in here raises a reader error, which the check after the loop
            // reports as damage.
            ParseIsoTime(xml.readElementText().toStdString(), capture);
        } else if (name == u"Pixels") {
            sizeText = Attribute(xml, "PhysicalSizeX");
            if (const std::string unit = Attribute(xml, "PhysicalSizeXUnit"); !unit.empty()) {
                sizeUnit = unit;
            }
            // A missing or unreadable SizeT converts to 0 and so counts as one page.
            metadata.series.pages = std::max(1, QString::fromStdString(Attribute(xml, "SizeT")).toInt());
            metadata.series.intervalSec = Number(Attribute(xml, "TimeIncrement")).value_or(0);
        } else if (name == u"DetectorSettings") {
            capture.gain = Number(Attribute(xml, "Gain")).value_or(capture.gain);
        } else if (name == u"Plane" && firstPlane) {
            // Only the first plane counts, even if it names no exposure time; the default then
            // stays.
            firstPlane = false;
            capture.exposureMs = Number(Attribute(xml, "ExposureTime")).value_or(capture.exposureMs);
        } else if (name == u"M") {
            const std::string key = Attribute(xml, "K");
            const std::string value = xml.readElementText().toStdString();
            if (key == "calibration") {
                // Parked here until the size is known; every other key goes to the capture record.
                metadata.scale.name = value;
            } else {
                ReadCaptureField(capture, key, EscapeValue(value));
            }
        }
    }
    // Taken out before the early returns, so that a result without a usable size carries no
    // calibration name either.
    const std::string calibration = metadata.scale.name;
    metadata.scale.name.clear();
    if (xml.hasError()) {
        metadata.scaleProblem = "the picture's OME-XML is damaged (" + xml.errorString().toStdString() +
                                ", line " + std::to_string(xml.lineNumber()) + ")";
        return metadata;
    }
    // A picture without a pixel size is no problem to report, just one without a scale.
    if (sizeText.empty()) {
        return metadata;
    }
    const std::optional<double> size = Number(sizeText);
    const std::string unit = UnitFromOme(sizeUnit);
    // The size is judged before the unit, so only one problem is reported if both are bad. "0" and
    // "-1" are refused like text that is no number.
    if (!size || *size <= 0) {
        metadata.scaleProblem =
            "the picture's OME-XML gives the pixel size \"" + sizeText + "\", which cannot be read";
    } else if (unit.empty()) {
        metadata.scaleProblem = "the picture's OME-XML names the unknown unit \"" + sizeUnit + "\"";
    } else {
        metadata.scale = {*size, unit, calibration};
    }
    return metadata;
}

PictureMetadata ReadPictureMetadata(const std::string& path, int formatCode) {
    if (formatCode == kFormatTiff) {
        return FromTiff(path);
    }
    if (formatCode == kFormatJpeg) {
        // EXIF sits in the first segments, within 64 KB of the start.
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        // The read may give less for a short file. The span below points into this array, which
        // must outlive the call.
        const QByteArray head = file.read(128 * 1024);
        return ReadExif(std::span(reinterpret_cast<const std::uint8_t*>(head.data()), size_t(head.size())))
            .value_or(PictureMetadata());
    }
    return {};
}

}  // namespace kit
