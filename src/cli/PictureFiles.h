// What the picture subcommands share: an output path checked against the inputs before anything is done, and
// the options of every command that writes pictures (--calibration, --compress).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "kit/TiffCompression.h"
#include "measurelib/Calibration.h"

class QCommandLineParser;

namespace cli {

// A reason when `output` would land on one of `inputs` (the same file by any name) or has no picture
// extension; nothing when it may be written.
std::optional<QString> RefuseOutput(const QString& output, const QStringList& inputs);

// --calibration SCALE (as measure takes it) and --compress none|deflate|zstd.
void AddCalibrationOption(QCommandLineParser& parser, const QString& fallback);
void AddCompressOption(QCommandLineParser& parser);
struct PictureOptions {
    std::optional<measurelib::Calibration> calibration;  // nothing when not given
    kit::TiffCompression compression = kit::TiffCompression::None;
};
// The options' values; nothing after a usage error (its exit code in *exitCode).
std::optional<PictureOptions> ReadPictureOptions(const QCommandLineParser& parser, const QString& command,
                                                 int* exitCode);

}  // namespace cli
