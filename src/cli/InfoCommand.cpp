// halvicap-cli info: what a picture file holds besides its pixels — size, depth, pages, storage, the scale it
// carries and the settings it was captured with — as lines of "key: value" or as JSON.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "kit/CxImage.h"
#include "kit/DeepTiff.h"
#include "kit/FormatCodes.h"

namespace cli {

namespace {

const QString kCommand = QStringLiteral("info");

// What both output forms print about the file itself. RunInfo fills it from the decoded picture
// first and then, for a TIFF, from the file's tags.
struct Facts {
    QString format;
    int width = 0;
    int height = 0;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    // Stays 1 for formats other than TIFF, as only the TIFF tags supply a page count.
    int pages = 1;
    // Also serves as the switch for the TIFF part: while it is empty, neither output form mentions
    // compression, BigTIFF or strips.
    QString compression;  // TIFF only
    bool bigTiff = false;
    int rowsPerStrip = 0;
};

// A code that is not in the table gives "unknown" instead of following a null pointer.
QString FormatName(int code) {
    const kit::ImageFileType* type = kit::FindImageFileType(code);
    return type != nullptr ? QString::fromUtf8(type->description) : QStringLiteral("unknown");
}

// Builds the object for --json. Some keys are there only when they apply (compression,
// scaleProblem, frames, channels), while "scale" and "capture" are present in every case, so a
// reader can rely on those two.
QJsonObject Json(const Facts& facts, const kit::PictureMetadata& metadata, const QString& path) {
    QJsonObject object{{"file", path},
                       {"format", facts.format},
                       {"width", facts.width},
                       {"height", facts.height},
                       {"bitsPerSample", facts.bitsPerSample},
                       {"samplesPerPixel", facts.samplesPerPixel},
                       {"pages", facts.pages}};
    if (!facts.compression.isEmpty()) {
        object["compression"] = facts.compression;
        object["bigTiff"] = facts.bigTiff;
        object["rowsPerStrip"] = facts.rowsPerStrip;
    }
    const kit::PictureScale& scale = metadata.scale;
    // An unknown scale is written as null, not left out, which keeps it apart from a scale with a
    // value of its own.
    object["scale"] = scale.Known() ? QJsonValue(QJsonObject{{"unitsPerPixel", scale.unitsPerPixel},
                                                             {"unit", QString::fromStdString(scale.unit)},
                                                             {"name", QString::fromStdString(scale.name)}})
                                    : QJsonValue();
    if (!metadata.scaleProblem.empty()) {
        object["scaleProblem"] = QString::fromStdString(metadata.scaleProblem);
    }
    // A single picture gets no frame keys. For a series the interval is written even if it is 0,
    // whereas Lines leaves out an interval that is not positive.
    if (metadata.series.pages > 1) {
        object["frames"] = metadata.series.pages;
        object["frameIntervalSeconds"] = metadata.series.intervalSec;
    }
    if (metadata.series.channels > 1) {
        object["channels"] = metadata.series.channels;  // each a grey page of its own
    }
    QJsonObject capture;
    // Values are stored escaped and are turned back here; the keys are taken as they are. Should a
    // key occur twice, the later value replaces the earlier one, while Lines would print both.
    for (const auto& [key, value] : kit::CaptureFields(metadata.capture)) {
        capture[QString::fromStdString(key)] = QString::fromStdString(kit::UnescapeValue(value));
    }
    object["capture"] = capture;
    return object;
}

// The readable counterpart of Json, from the same facts and metadata. A new fact has to be added
// to both functions to show up in both forms.
QString Lines(const Facts& facts, const kit::PictureMetadata& metadata, const QString& path) {
    QString text =
        QStringLiteral("file: %1\nformat: %2\nsize: %3 x %4\ndepth: %5 bits x %6 samples\npages: %7\n")
            .arg(path, facts.format)
            .arg(facts.width)
            .arg(facts.height)
            .arg(facts.bitsPerSample)
            .arg(facts.samplesPerPixel)
            .arg(facts.pages);
    if (!facts.compression.isEmpty()) {
        // The BigTIFF mark follows the compression directly: "deflate" with bigTiff set gives
        // "compression: deflate (BigTIFF)".
        text += QStringLiteral("compression: %1%2\nstrips: %3 rows\n")
                    .arg(facts.compression, facts.bigTiff ? " (BigTIFF)" : "")
                    .arg(facts.rowsPerStrip);
    }
    // The scale line is put together in up to three parts, the value, the name in brackets and the
    // reason a scale was ignored, so its line break is added only after the last of them.
    text += QStringLiteral("scale: %1").arg(QString::fromStdString(kit::ScaleText(metadata.scale)));
    if (!metadata.scale.name.empty()) {
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(metadata.scale.name));
    }
    if (!metadata.scaleProblem.empty()) {
        text += QStringLiteral(" (ignored: %1)").arg(QString::fromStdString(metadata.scaleProblem));
    }
    text += QLatin1Char('\n');
    if (metadata.series.pages > 1) {
        text += QStringLiteral("frames: %1\n").arg(metadata.series.pages);
    }
    if (metadata.series.channels > 1) {
        text += QStringLiteral("channels: %1, a grey page each\n").arg(metadata.series.channels);
    }
    // Needs a series and a positive interval; a series without a known interval shows just its
    // number of frames.
    if (metadata.series.pages > 1 && metadata.series.intervalSec > 0) {
        text += QStringLiteral("frame interval: %1 s\n").arg(metadata.series.intervalSec);
    }
    for (const auto& [key, value] : kit::CaptureFields(metadata.capture)) {
        text += QStringLiteral("%1: %2\n")
                    .arg(QString::fromStdString(key), QString::fromStdString(kit::UnescapeValue(value)));
    }
    return text;
}

}  // namespace

// Loads the whole picture, although only facts are printed, because the scale and capture settings
// come from the loaded image's metadata.
int RunInfo(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The picture to describe."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print one JSON object instead of lines.")});
    if (const std::optional<int> done =
            Parse(parser, kCommand,
                  QStringLiteral("Print a picture's size, depth, scale and capture settings."), arguments)) {
        return *done;
    }
    if (parser.positionalArguments().size() != 1) {
        return UsageError(kCommand, QStringLiteral("give exactly one picture"));
    }
    const QString path = parser.positionalArguments().front();
    kit::CxImage image;
    if (!image.Load(path.toStdString(), kit::FormatFromPath(path.toStdString()))) {
        return Fail(QStringLiteral("cannot read the picture %1: %2")
                        .arg(path, QString::fromStdString(image.GetLastError())));
    }
    Facts facts;
    facts.format = FormatName(image.GetType());
    facts.width = image.GetWidth();
    facts.height = image.GetHeight();
    // A first answer from the decoded picture, which is kept for formats other than TIFF and for a
    // TIFF whose tags cannot be read.
    facts.bitsPerSample = image.IsDeep() ? 16 : 8;
    // Alpha is kept apart from the colour channels and has to be added: 3 channels with alpha make
    // 4 samples.
    facts.samplesPerPixel = image.Pixels().channels() + (image.HasAlpha() ? 1 : 0);
    kit::TiffFacts tiff;
    std::string ignored;  // a TIFF that was read has tags
    // The format is tested first, so the tag reader runs only on TIFF files. If it fails, the
    // command goes on with the facts above and no compression lines.
    if (image.GetType() == kit::kFormatTiff && kit::ReadTiffTags(path.toStdString(), tiff, ignored)) {
        // The tags describe the file as stored, which can differ from the picture as decoded, so
        // they replace the values set above.
        facts.bitsPerSample = tiff.bitsPerSample;
        facts.samplesPerPixel = tiff.samplesPerPixel;
        facts.pages = tiff.pages;
        facts.compression = QString::fromStdString(tiff.compression);
        facts.bigTiff = tiff.bigTiff;
        facts.rowsPerStrip = int(tiff.rowsPerStrip);
    }
    const QString text = parser.isSet(QStringLiteral("json"))
                             ? QString::fromUtf8(QJsonDocument(Json(facts, image.Metadata(), path)).toJson())
                             : Lines(facts, image.Metadata(), path);
    // Written as UTF-8 in both forms, whatever the local encoding is.
    std::fputs(text.toUtf8().constData(), stdout);
    // Output is buffered, so a full disk or a closed pipe may show only at the flush; its result
    // decides the exit code.
    return std::fflush(stdout) == 0 ? 0 : kExitFailed;
}

}  // namespace cli
