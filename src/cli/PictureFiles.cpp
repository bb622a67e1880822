/*
 * Holds the checks and options that commands working on picture files share. RefuseOutput guards
 * the output's name before work starts. The two Add functions declare options, and
 * ReadPictureOptions reads those same options after parsing, so their names must match. Errors
 * come back as text or as an exit code for the caller to return.
 */
#include "cli/PictureFiles.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "cli/Cli.h"
#include "kit/FormatCodes.h"

namespace cli {

// Returns the reason for a refusal, or nothing if the output may be written. It prints nothing;
// the caller does.
std::optional<QString> RefuseOutput(const QString& output, const QStringList& inputs) {
    if (kit::FormatFromPath(output.toStdString()) == kit::kFormatUnknown) {
        return QStringLiteral("%1: the name has no picture file extension").arg(output);
    }
    const QFileInfo target(output);
    for (const QString& input : inputs) {
        const QFileInfo source(input);
        // Canonical paths resolve links and "..", so "x/../a.tif" and "a.tif" count as the same
        // file. They are empty for files that do not exist, hence the two tests first: without
        // them two missing files would look equal.
        if (target.exists() && source.exists() && target.canonicalFilePath() == source.canonicalFilePath()) {
            return QStringLiteral("%1: the output would replace the input").arg(output);
        }
    }
    return std::nullopt;
}

void AddCalibrationOption(QCommandLineParser& parser, const QString& fallback) {
    parser.addOption({QStringLiteral("calibration"),
                      QStringLiteral("Length per pixel, for example 0.25um/px (default: %1).").arg(fallback),
                      QStringLiteral("SCALE")});
}

void AddCompressOption(QCommandLineParser& parser) {
    parser.addOption(
        {QStringLiteral("compress"),
         QStringLiteral("Lossless TIFF compression: none (default), deflate (read everywhere) or "
                        "zstd (smaller and faster; not read by ImageJ)."),
         QStringLiteral("METHOD"), QStringLiteral("none")});
}

// Returns nothing after printing a usage error, and sets *exitCode only then. Options that were
// not typed keep the defaults of PictureOptions.
std::optional<PictureOptions> ReadPictureOptions(const QCommandLineParser& parser, const QString& command,
                                                 int* exitCode) {
    PictureOptions options;
    if (parser.isSet(QStringLiteral("calibration"))) {
        std::string error;
        options.calibration =
            measurelib::ParseCalibration(parser.value(QStringLiteral("calibration")).toStdString(), &error);
        if (!options.calibration) {
            *exitCode = UsageError(command, QString::fromStdString(error));
            return std::nullopt;
        }
    }
    // isSet is false for the declared default "none", so the name is looked up only if the user
    // typed the option.
    if (parser.isSet(QStringLiteral("compress"))) {
        const QString name = parser.value(QStringLiteral("compress"));
        const std::optional<kit::TiffCompression> compression = kit::TiffCompressionNamed(name.toStdString());
        if (!compression) {
            *exitCode = UsageError(
                command, QStringLiteral("--compress takes none, deflate or zstd, not '%1'").arg(name));
            return std::nullopt;
        }
        options.compression = *compression;
    }
    return options;
}

}  // namespace cli
