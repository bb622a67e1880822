// halvicap-cli process: the adjustment panel, levels, rotation, crop and label stamp applied to one picture
// by the same image processor the program uses, saved as the program saves.
#include <QColor>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "cli/QuietPrompts.h"
#include "cli/arguments/Arguments.h"
#include "picture/AdjustmentRanges.h"
#include "picture/ImageProcessor.h"
#include "picture/PictureScale.h"

namespace cli {

namespace {

const QString kCommand = QStringLiteral("process");

}  // namespace

// Everything that can be judged from the arguments alone is checked before the picture is opened,
// so a usage error leaves no output behind. Only the crop's far edges wait, because they depend on
// the picture's size after rotation.
int RunProcess(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The picture to process."));
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Where to write."),
                      QStringLiteral("OUT")});
    // The same table supplies the options here, the range checks below and the setter calls near
    // the end, so a new row in it needs no change in this function.
    for (const picture::AdjustmentRange& adjustment : picture::kAdjustmentRanges) {
        parser.addOption({QString::fromLatin1(adjustment.name),
                          QStringLiteral("%1 to %2 (neutral %3).")
                              .arg(adjustment.minimum)
                              .arg(adjustment.maximum)
                              .arg(adjustment.neutral),
                          QStringLiteral("N")});
    }
    parser.addOption({QStringLiteral("levels"), QStringLiteral("Black and white points, 0 to 255."),
                      QStringLiteral("BLACK,WHITE")});
    parser.addOption(
        {QStringLiteral("auto-levels"), QStringLiteral("The levels dialog's automatic points.")});
    parser.addOption({QStringLiteral("rotate"), QStringLiteral("left or right, by 90 degrees."),
                      QStringLiteral("DIRECTION")});
    parser.addOption({QStringLiteral("crop"), QStringLiteral("Keep this rectangle of the (rotated) picture."),
                      QStringLiteral("X,Y,W,H")});
    parser.addOption({QStringLiteral("stamp-text"),
                      QStringLiteral("Label text near the bottom right corner."), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("stamp-date"), QStringLiteral("Stamp the picture's date.")});
    parser.addOption({QStringLiteral("stamp-time"), QStringLiteral("Stamp the picture's time.")});
    parser.addOption({QStringLiteral("stamp-colour"), QStringLiteral("Stamp colour (default FF0000)."),
                      QStringLiteral("RRGGBB")});
    AddCalibrationOption(parser,
                         QStringLiteral("the picture's own scale, else the program's current calibration"));
    AddCompressOption(parser);
    // A value here is the exit code of a run that ends at once; nothing means the arguments were
    // read and the work goes on.
    if (const std::optional<int> done =
            Parse(parser, kCommand, QStringLiteral("Adjust a picture as the process page does and save it."),
                  arguments)) {
        return *done;
    }
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1) {
        return UsageError(kCommand, QStringLiteral("give exactly one input picture"));
    }
    const QString input = inputs.front();
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        return UsageError(kCommand, QStringLiteral("-o OUT is required"));
    }
    // One entry per row of kAdjustmentRanges, in the table's order. The loop that calls the
    // setters pairs the two by index, so nothing may be skipped or reordered here.
    std::vector<int> values;
    for (const picture::AdjustmentRange& adjustment : picture::kAdjustmentRanges) {
        const std::optional<double> value =
            NumberOption(parser, QString::fromLatin1(adjustment.name), adjustment.neutral, adjustment.minimum,
                         adjustment.maximum, kCommand);
        if (!value) {
            return kExitUsage;
        }
        // The cast drops a fraction towards zero: 12.7 is applied as 12 and -3.5 as -3.
        values.push_back(static_cast<int>(*value));
    }
    std::optional<std::vector<int>> levels;
    if (parser.isSet(QStringLiteral("levels"))) {
        // IntegerList gives nothing unless there are exactly two whole numbers, so testing !levels
        // first is what allows the indexing after it.
        levels = IntegerList(parser.value(QStringLiteral("levels")), 2);
        if (!levels || (*levels)[0] < 0 || (*levels)[0] > 255 || (*levels)[1] < 0 || (*levels)[1] > 255) {
            return UsageError(kCommand, QStringLiteral("--levels takes BLACK,WHITE from 0 to 255"));
        }
    }
    const QString rotate = parser.value(QStringLiteral("rotate"));
    // An empty value passes, since that is also what the parser returns when --rotate is not
    // given; it means no rotation.
    if (!rotate.isEmpty() && rotate != QLatin1String("left") && rotate != QLatin1String("right")) {
        return UsageError(kCommand, QStringLiteral("--rotate takes left or right, not '%1'").arg(rotate));
    }
    std::optional<std::vector<int>> crop;
    if (parser.isSet(QStringLiteral("crop"))) {
        crop = IntegerList(parser.value(QStringLiteral("crop")), 4);
        // X and Y may be 0, but the width and height must be at least 1. Whether the rectangle
        // fits is tested after the rotation.
        if (!crop || (*crop)[0] < 0 || (*crop)[1] < 0 || (*crop)[2] <= 0 || (*crop)[3] <= 0) {
            return UsageError(kCommand,
                              QStringLiteral("--crop takes X,Y,W,H with a positive width and height"));
        }
    }
    QColor colour(255, 0, 0);
    if (parser.isSet(QStringLiteral("stamp-colour"))) {
        const QString hex = parser.value(QStringLiteral("stamp-colour"));
        const std::optional<QColor> parsed = HexColour(hex);
        if (!parsed) {
            return UsageError(kCommand, QStringLiteral("--stamp-colour takes RRGGBB, not '%1'").arg(hex));
        }
        colour = *parsed;
    }
    int exitCode = 0;
    const std::optional<PictureOptions> options = ReadPictureOptions(parser, kCommand, &exitCode);
    if (!options) {
        return exitCode;
    }
    if (const std::optional<QString> refused = RefuseOutput(output, {input})) {
        return Fail(*refused);
    }

    // Installed before the processor does anything, so that a message box raised while opening or
    // saving gets an answer without a user. The reference is kept to read the last message if the
    // save fails.
    QuietPrompts& prompts = QuietPrompts::Install();
    picture::CImageProcessor processor;
    // The program's save also rewrites the picture's note; a script's run leaves the note store alone.
    const QTemporaryDir scratch;
    // The temporary folder is deleted when scratch goes out of scope, on the failure returns too,
    // so a note written there does not outlast the run.
    processor.Files().SetNoteFolder(scratch.path() + u'/');
    if (!processor.OpenPicture(input, true)) {
        return Fail(QStringLiteral("cannot open the picture %1: %2").arg(input, processor.LastError()));
    }
    processor.SetTiffCompression(options->compression);
    // The program's order: geometry first, then the adjustments and levels, applied; then the stamp.
    if (rotate == QLatin1String("left")) {
        processor.RotateLeft();
    } else if (rotate == QLatin1String("right")) {
        processor.RotateRight();
    }
    if (crop) {
        int width = 0;
        int height = 0;
        // Read after the rotation, because the crop is given in the rotated picture's coordinates:
        // a 4000 × 3000 picture turned left is checked as 3000 × 4000.
        processor.GetImageSize(&width, &height);
        const auto& r = *crop;
        // A rectangle that ends exactly at the edge is accepted: X 100 with W 540 gives 640, which
        // is not more than a width of 640.
        if (r[0] + r[2] > width || r[1] + r[3] > height) {
            return Fail(QStringLiteral("%1: the crop %2,%3,%4,%5 does not lie inside the %6 × %7 picture")
                            .arg(input)
                            .arg(r[0])
                            .arg(r[1])
                            .arg(r[2])
                            .arg(r[3])
                            .arg(width)
                            .arg(height));
        }
        // The selection takes the last column and row inside the rectangle, not its size, hence
        // the -1: X 10 with W 100 selects columns 10 to 109, which are 100 columns.
        processor.Picture().Current()->SelectionAddRect(r[0], r[1], r[0] + r[2] - 1, r[1] + r[3] - 1);
        processor.CropToSelection();
    }
    // Each row's set is a pointer to a member function of the processor. It is called for every
    // row, with the checked value at the same index.
    for (std::size_t i = 0; i < std::size(picture::kAdjustmentRanges); ++i) {
        (processor.*picture::kAdjustmentRanges[i].set)(values[i]);
    }
    // With both options given, --auto-levels wins and the points from --levels are not used,
    // though they must still have passed their check. The histogram is computed first because the
    // automatic points are read from the processor right after it.
    if (parser.isSet(QStringLiteral("auto-levels"))) {
        processor.ComputeHistogram();
        processor.SetLevels(processor.Adjust().AutoBlack(), processor.Adjust().AutoWhite());
    } else if (levels) {
        processor.SetLevels((*levels)[0], (*levels)[1]);
    }
    processor.Commit();
    // All four label settings are written on every run. An option left out gives an empty text, a
    // 0 or the red set above, so the stamp does not depend on the processor's defaults.
    processor.Labels().SetText(parser.value(QStringLiteral("stamp-text")));
    processor.Labels().SetShowDate(parser.isSet(QStringLiteral("stamp-date")) ? 1 : 0);
    processor.Labels().SetShowTime(parser.isSet(QStringLiteral("stamp-time")) ? 1 : 0);
    processor.Labels().SetColour(colour);
    // After the adjustments, which start again from the picture as it was read.
    if (options->calibration) {
        // The metadata is copied, changed in its scale alone and put back, so its other fields
        // survive. Without --calibration this step is skipped.
        kit::PictureMetadata metadata = processor.Picture().Current()->Metadata();
        metadata.scale = picture::ScaleOf(*options->calibration);
        processor.Picture().Current()->SetMetadata(std::move(metadata));
    }
    if (!processor.SavePicture(output)) {
        // The processor's own error comes first; when it has none, the text of the last message
        // box stands in as the reason.
        const QString reason =
            processor.LastError().isEmpty() ? prompts.LastMessage() : processor.LastError();
        return Fail(QStringLiteral("cannot save %1: %2").arg(output, reason));
    }
    return 0;
}

}  // namespace cli
