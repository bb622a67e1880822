// The OME-XML of an OME-TIFF, written as text: one image, its planes in time, the camera as the instrument's
// detector, and the capture record as a map annotation (the keys of CaptureFields).
#include <charconv>

#include "kit/PictureMetadata.h"

namespace kit {
namespace {

// Works byte by byte, so an ampersand already in the text is escaped once and "a&lt;" comes out as
// "a&amp;lt;". The cast to unsigned char keeps UTF-8 bytes from 0x80 up intact; as signed chars
// they would be negative, count as below 0x20 and turn into spaces.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // XML 1.0 has no place for other control characters.
                escaped += static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' ? ' ' : c;
        }
    }
    return escaped;
}

// to_chars gives the shortest text that reads back as the same double and ignores the locale, so
// the decimal separator is a point. If it failed, "0" would keep the attribute numeric.
std::string NumberText(double value) {
    char text[32];
    const auto [end, code] = std::to_chars(text, text + sizeof text, value);
    return code == std::errc() ? std::string(text, end) : std::string("0");
}

// Brings its own leading space, so calls can be chained straight after a tag name or another
// attribute. The value is escaped here and must come in raw.
std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

// OME's list of binnings has just these four squares and "Other": 2 gives "2x2", 3 gives "Other".
std::string Binning(int binning) {
    return binning == 1 || binning == 2 || binning == 4 || binning == 8
               ? std::to_string(binning) + "x" + std::to_string(binning)
               : "Other";
}

}  // namespace

std::string OmeXml(const PictureMetadata& metadata, const OmeImage& image) {
    const CaptureRecord& capture = metadata.capture;
    const PictureScale& scale = metadata.scale;
    // A page count of zero or less still describes one plane, so SizeT and PlaneCount stay at
    // least 1.
    const int planes = std::max(1, image.pages);
    // Decides three places together: the Instrument element, its InstrumentRef and the
    // DetectorSettings. They must agree, or a reference would point at an ID that is not in the
    // document.
    const bool detector = !capture.model.empty() || !capture.make.empty();
    // Guards both the AnnotationRef inside the image and the annotation itself after it, for the
    // same reason.
    const bool annotation = capture.Known() || (scale.Known() && !scale.name.empty());

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml +=
        "<OME xmlns=\"http://www.openmicroscopy.org/Schemas/OME/2016-06\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.openmicroscopy.org/Schemas/OME/2016-06 "
        "http://www.openmicroscopy.org/Schemas/OME/2016-06/ome.xsd\"" +
        Attribute("Creator", capture.software.empty() ? SoftwareName() : capture.software) + ">\n";
    if (detector) {
        xml += "<Instrument ID=\"Instrument:0\"><Detector ID=\"Detector:0:0\"";
        if (!capture.make.empty()) {
            xml += Attribute("Manufacturer", capture.make);
        }
        if (!capture.model.empty()) {
            xml += Attribute("Model", capture.model);
        }
        if (!capture.serial.empty()) {
            xml += Attribute("SerialNumber", capture.serial);
        }
        xml += " Type=\"CMOS\"/></Instrument>\n";
    }
    // The children of Image follow the sequence the OME schema prescribes: date, instrument
    // reference, pixels, annotation reference. Moving one makes the document invalid.
    xml += "<Image ID=\"Image:0\" Name=\"Image\">\n";
    if (capture.Known()) {
        xml += "<AcquisitionDate>" + IsoTime(capture) + "</AcquisitionDate>\n";
    }
    if (detector) {
        xml += "<InstrumentRef ID=\"Instrument:0\"/>\n";
    }
    const bool rgb = image.samplesPerPixel == 3;
    xml += "<Pixels ID=\"Pixels:0\" DimensionOrder=\"XYCZT\"" +
           Attribute("Type", image.bitsPerSample == 16 ? "uint16" : "uint8") +
           Attribute("SignificantBits", std::to_string(image.bitsPerSample)) +
           Attribute("SizeX", std::to_string(image.width)) +
           Attribute("SizeY", std::to_string(image.height)) +
           Attribute("SizeC", std::to_string(image.samplesPerPixel)) + " SizeZ=\"1\"" +
           Attribute("SizeT", std::to_string(planes)) + (rgb ? " Interleaved=\"true\"" : "");
    // A unit OME has no name for drops the physical size altogether, since OME would read a size
    // without a unit as micrometres. Pixels are taken as square, so both axes get the same number.
    if (scale.Known() && !OmeUnit(scale.unit).empty()) {
        const std::string size = NumberText(scale.unitsPerPixel);
        const std::string unit = OmeUnit(scale.unit);
        xml += Attribute("PhysicalSizeX", size) + Attribute("PhysicalSizeXUnit", unit) +
               Attribute("PhysicalSizeY", size) + Attribute("PhysicalSizeYUnit", unit);
    }
    // An interval only has meaning between planes, so a single picture leaves it out.
    if (planes > 1 && metadata.series.intervalSec > 0) {
        xml +=
            Attribute("TimeIncrement", NumberText(metadata.series.intervalSec)) + " TimeIncrementUnit=\"s\"";
    }
    xml += ">\n";
    // Colours are signed 32-bit RGBA: -1 is opaque white.
    xml += "<Channel ID=\"Channel:0:0\"" + Attribute("Name", rgb ? "RGB" : "Grey") +
           Attribute("SamplesPerPixel", std::to_string(image.samplesPerPixel)) + " Color=\"-1\"";
    if (detector) {
        xml += "><DetectorSettings ID=\"Detector:0:0\"";
        // Zero is a real gain and is written; a negative value means unknown. Binning below
        // differs: there zero is unknown too.
        if (capture.gain >= 0) {
            xml += Attribute("Gain", NumberText(capture.gain));
        }
        if (capture.binning > 0) {
            xml += Attribute("Binning", Binning(capture.binning));
        }
        xml += "/></Channel>\n";
    } else {
        xml += "/>\n";
    }
    // Planes are the file's consecutive directories from the first one on, one directory for each
    // time point.
    xml += "<TiffData IFD=\"0\"" + Attribute("PlaneCount", std::to_string(planes)) + "/>\n";
    // With several planes, the Plane elements are written only if there is exactly one time for
    // each; 5 planes with 4 times get none, rather than times on the wrong planes. A single plane
    // is listed even without a time and then has no DeltaT.
    const bool listed = planes == 1 || image.planeSeconds.size() == size_t(planes);
    for (int t = 0; listed && t < planes; ++t) {
        xml += "<Plane TheC=\"0\" TheZ=\"0\"" + Attribute("TheT", std::to_string(t));
        if (!image.planeSeconds.empty()) {
            xml += Attribute("DeltaT", NumberText(image.planeSeconds[size_t(t)])) + " DeltaTUnit=\"s\"";
        }
        if (capture.exposureMs >= 0) {
            xml += Attribute("ExposureTime", NumberText(capture.exposureMs)) + " ExposureTimeUnit=\"ms\"";
        }
        xml += "/>\n";
    }
    xml += "</Pixels>\n";
    if (annotation) {
        xml += "<AnnotationRef ID=\"Annotation:0\"/>\n";
    }
    xml += "</Image>\n";
    if (annotation) {
        xml +=
            "<StructuredAnnotations><MapAnnotation ID=\"Annotation:0\" "
            "Namespace=\"halvicap.capture\"><Value>";
        if (scale.Known() && !scale.name.empty()) {
            xml += "<M K=\"calibration\">" + Escaped(scale.name) + "</M>";
        }
        // CaptureFields returns its texts percent-escaped for key=value use. That layer is removed
        // first and XML escaping applied after it, so a make of "A&B" ends up as "A&amp;B".
        for (const auto& [key, value] : CaptureFields(capture)) {
            xml += "<M" + Attribute("K", key) + ">" + Escaped(UnescapeValue(value)) + "</M>";
        }
        xml += "</Value></MapAnnotation></StructuredAnnotations>\n";
    }
    xml += "</OME>\n";
    return xml;
}

}  // namespace kit
