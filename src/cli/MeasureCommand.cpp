// halvicap-cli measure: the measurement library's units on a picture given by coordinates, its table as CSV
// and the picture saved with the units drawn in, as the program saves it.
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <map>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "cli/arguments/Arguments.h"
#include "measurelib/QVMeasure.h"
#include "measurelib/Table.h"
#include "picture/ImageProcessor.h"
#include "platform/AtomicFile.h"
#include "platform/ScriptedPrompts.h"

namespace cli {

namespace {

const QString kCommand = QStringLiteral("measure");

// Sends the table to standard output for "-" and to a file otherwise. The file is written
// atomically, so a failed write does not leave half a table under the target's name.
bool WriteCsv(const QString& target, const std::string& csv, QString* error) {
    if (target == QLatin1String("-")) {
        std::fwrite(csv.data(), 1, csv.size(), stdout);
        // A write error can stay hidden in the buffer until the flush, so the flush gives the
        // result.
        return std::fflush(stdout) == 0;
    }
    std::string reason;
    if (!platform::WriteFileAtomically(target.toStdString(), csv, &reason)) {
        *error = QString::fromStdString(reason);
        return false;
    }
    return true;
}

// Works in this order: check the options, open the picture, settle the scale, add the units, write
// the table, and last save the burnt picture. The units need the picture's size and the table
// needs the scale, so these steps cannot change places.
int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The picture to measure on."));
    AddCalibrationOption(parser, QStringLiteral("the picture's own scale, else pixels"));
    AddCompressOption(parser);
    // One option for each entry of the unit table. The loop that reads the units looks names up in
    // the same table, so a new entry is both offered and recognised.
    for (const UnitOption& option : UnitOptions()) {
        parser.addOption(
            {QString::fromLatin1(option.name), QString::fromLatin1(option.help), QStringLiteral("XY")});
    }
    parser.addOption(
        {QStringLiteral("precision"), QStringLiteral("Decimal places (default 2)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("csv"),
                      QStringLiteral("Where the table goes (default -: standard output)."),
                      QStringLiteral("OUT")});
    parser.addOption({QStringLiteral("burn"), QStringLiteral("Save the picture with the units drawn in."),
                      QStringLiteral("OUT")});
    parser.addOption(
        {QStringLiteral("scale-bar"), QStringLiteral("Draw the scale bar into the burnt picture.")});
    if (const std::optional<int> done =
            Parse(parser, kCommand,
                  QStringLiteral("Measure on a picture; units are given in picture "
                                 "pixels and may be repeated."),
                  arguments)) {
        return *done;
    }
    if (parser.positionalArguments().size() != 1) {
        return UsageError(kCommand, QStringLiteral("give exactly one picture"));
    }
    // Accepts 0 to 6 and gives 2 if the option is absent. NumberOption has already printed the
    // reason when it returns nothing, so only the exit code is left to return.
    const std::optional<double> precision =
        NumberOption(parser, QStringLiteral("precision"), 2, 0, 6, kCommand);
    if (!precision) {
        return kExitUsage;
    }
    int exitCode = 0;
    // On a bad value this prints the usage error itself and sets exitCode; on success exitCode is
    // left alone.
    const std::optional<PictureOptions> options = ReadPictureOptions(parser, kCommand, &exitCode);
    if (!options) {
        return exitCode;
    }

    // Nothing here may wait for a person: the program's message boxes are recorded, not shown.
    platform::InstallScriptedPrompts();
    picture::CImageProcessor processor;
    const QString in = parser.positionalArguments().front();
    if (!processor.OpenPicture(in, false)) {
        // The colon belongs to the reason, so a failure without a text does not end in a dangling
        // colon. simplified() then folds line breaks into spaces to keep the message on one line.
        const QString reason =
            processor.LastError().isEmpty() ? QString() : QStringLiteral(": ") + processor.LastError();
        return Fail(QStringLiteral("cannot read the picture %1%2").arg(in, reason.simplified()));
    }
    int width = 0;
    int height = 0;
    processor.GetImageSize(&width, &height);
    // The user's own calibrations stay out of it: the scale is the command line's, else the picture's own.
    processor.CreateMeasure(nullptr);
    // Comes after CreateMeasure, which sets up the object used from here on, and empties its table
    // before the command line's scale may be added.
    processor.Measure().Object()->Calibrations() = measurelib::CalibrationTable();
    if (const auto& calibration = options->calibration) {
        // A scale on the command line wins over the picture's own, so that one is dropped first.
        processor.Measure().Object()->SetPictureCalibration(std::nullopt);
        // One px per pixel is no scale at all: nothing is added, and with the picture's own scale
        // dropped the units are measured in plain pixels. A scale such as 0.25um/px is added.
        if (calibration->unit != "px" || calibration->unitsPerPixel != 1) {
            processor.Measure().Object()->Calibrations().Add(*calibration, nullptr);
        }
    } else if (const kit::PictureMetadata& metadata = processor.Picture().Current()->Metadata();
               !metadata.scaleProblem.empty()) {
        // Said only when no --calibration was given, since otherwise the picture's unusable scale
        // does not matter.
        Progress(QStringLiteral("%1: %2; measuring in pixels")
                     .arg(in, QString::fromStdString(metadata.scaleProblem)));
    }
    // The cast cuts off a fraction: --precision 2.7 gives 2 places.
    processor.Measure().Object()->SetPrecision(static_cast<int>(*precision));
    processor.SetTiffCompression(options->compression);
    processor.Measure().Object()->ScaleLine(parser.isSet(QStringLiteral("scale-bar")) ? 1 : 0);

    // Counts how many values of each option have been taken. Qt lists option names in the order
    // typed, with repeats, but keeps the values per name. For options a, b, a the loop reads a's
    // value 0, b's value 0, then a's value 1, so units are added in the order typed.
    std::map<QString, int> used;
    for (const QString& name : parser.optionNames()) {
        const auto option = std::find_if(UnitOptions().begin(), UnitOptions().end(),
                                         [&](const UnitOption& o) { return name == QLatin1String(o.name); });
        // Options that are not units, such as --precision or --csv, are in the same list and are
        // passed over.
        if (option == UnitOptions().end()) {
            continue;
        }
        const QString value = parser.values(name).at(used[name]++);
        QString error;
        const std::optional<measurelib::Unit> unit = ParseUnit(*option, value, QSize(width, height), &error);
        if (!unit) {
            // Ends the command before the table or the picture is written, so one bad unit leaves
            // no partial result.
            return UsageError(kCommand, error);
        }
        processor.Measure().Object()->Units().Add(*unit, nullptr);
    }

    const auto rows = measurelib::TableRows(processor.Measure().Object()->Units().Units(),
                                            processor.Measure().Object()->CurrentCalibration());
    const std::string csv = measurelib::TableText(rows, processor.Measure().Object()->CurrentCalibration(),
                                                  processor.Measure().Object()->Precision());
    // Without --csv the table goes to standard output, the same as with "--csv -".
    const QString csvTarget =
        parser.isSet(QStringLiteral("csv")) ? parser.value(QStringLiteral("csv")) : QStringLiteral("-");
    QString error;
    if (!WriteCsv(csvTarget, csv, &error)) {
        return Fail(QStringLiteral("cannot write the table %1: %2").arg(csvTarget, error));
    }
    if (parser.isSet(QStringLiteral("burn"))) {
        const QString out = parser.value(QStringLiteral("burn"));
        // Draws the units into the picture itself, so it must come after the table is made and
        // before saving. The table has been written by now and remains if saving fails.
        processor.FlattenOverlays();
        if (!processor.SaveImageAs(*processor.Picture().Current(), out)) {
            return Fail(processor.LastError().isEmpty() ? QStringLiteral("cannot save %1").arg(out)
                                                        : processor.LastError());
        }
    }
    return 0;
}

}  // namespace

int RunMeasure(const QStringList& arguments) {
    return Run(arguments);
}

}  // namespace cli
