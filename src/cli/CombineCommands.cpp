// halvicap-cli edf and stitch: a focus series fused into one sharp picture, overlapping fields stitched into
// one, on the process page's code. Progress goes to stderr, a line per picture.
#include <QCommandLineParser>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "picture/CombinePictures.h"

namespace cli {

namespace {

const QString kEdf = QStringLiteral("edf");
const QString kStitch = QStringLiteral("stitch");

// Declares what edf and stitch have in common. It has to run before Parse, because the parser
// rejects options it has not been told about, and CheckSeries later reads "output" by the same
// name.
void AddSeriesArguments(QCommandLineParser& parser, const QString& what) {
    parser.addPositionalArgument(QStringLiteral("IN"), what, QStringLiteral("IN…"));
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Where to write (calibrated like the first picture)."),
                      QStringLiteral("OUT")});
}

// The inputs and the output, checked; the exit code of a usage error or refusal otherwise.
std::optional<int> CheckSeries(const QCommandLineParser& parser, const QString& command,
                               const QStringList& extraOutputs) {
    const QStringList inputs = parser.positionalArguments();
    // Counts only the positional arguments; the values of -o and the other options are not among
    // them.
    if (inputs.size() < 2) {
        return UsageError(command, QStringLiteral("give at least two pictures"));
    }
    // An absent -o and an empty one both give an empty string and end the same way. If -o is
    // repeated, Qt returns the last value.
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        return UsageError(command, QStringLiteral("-o OUT is required"));
    }
    // The extra outputs come first, so when several targets are unusable the message is about an
    // extra one.
    const QStringList targets = QStringList(extraOutputs) << output;
    for (const QString& target : targets) {
        // A refused target is a failure (exit code 1), unlike the two usage errors above (exit
        // code 2). All targets are checked before any picture is combined, so a bad name does not
        // cost a long run.
        if (const std::optional<QString> refused = RefuseOutput(target, inputs)) {
            return Fail(*refused);
        }
    }
    return std::nullopt;
}

// The callback holds its own copy of the command's name, since it is called after this function
// has returned. With edf, 3 done and 12 in total it prints "edf: 3 / 12".
combine::SeriesProgress ProgressLines(const QString& command) {
    return [command](int done, int total) {
        Progress(QStringLiteral("%1: %2 / %3").arg(command).arg(done).arg(total));
        return true;
    };
}

// Maps the outcome to an exit code; every outcome other than kDone counts as a failure. The error
// text is filled in by the combining call, so that call has to be finished before its text is
// handed over here.
int Finish(combine::SeriesOutcome outcome, const QString& output, const QString& error) {
    if (outcome != combine::SeriesOutcome::kDone) {
        return Fail(QStringLiteral("cannot write %1: %2").arg(output, error));
    }
    return 0;
}

}  // namespace

// Runs in a fixed order: declare the options, parse, collect the output names, check them against
// the inputs, and only then fuse. Each early return passes on the exit code of the step that ended
// the command.
int RunEdf(const QStringList& arguments) {
    QCommandLineParser parser;
    AddSeriesArguments(parser, QStringLiteral("Two or more pictures of one field at different focus, in "
                                              "focus order, of one size and depth."));
    parser.addOption({QStringLiteral("height-map"),
                      QStringLiteral("Also write the height map: for each pixel, which picture it is "
                                     "sharpest in (16-bit, first 0 … last 65535; a TIFF keeps it whole)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("height-colours"),
                      QStringLiteral("Also write the height map in colour (blue: first, red: last)."),
                      QStringLiteral("FILE")});
    if (const std::optional<int> done =
            Parse(parser, kEdf, QStringLiteral("Fuse a focus series into one picture sharp everywhere."),
                  arguments)) {
        return *done;
    }
    // Filled by position: the fused picture, the height map, the coloured height map. An option
    // that was not given leaves an empty name.
    picture::FocusStackFiles outputs{parser.value(QStringLiteral("output")),
                                     parser.value(QStringLiteral("height-map")),
                                     parser.value(QStringLiteral("height-colours"))};
    QStringList extras;
    // Only the maps that were asked for are checked. An empty name stands for "not wanted" here
    // and must not reach RefuseOutput, which expects a name with a picture extension.
    for (const QString& extra : {outputs.heightMap, outputs.heightColours}) {
        if (!extra.isEmpty()) {
            extras.push_back(extra);
        }
    }
    if (const std::optional<int> refused = CheckSeries(parser, kEdf, extras)) {
        return *refused;
    }
    QString error;
    const combine::SeriesOutcome outcome =
        picture::FuseFocusFiles(parser.positionalArguments(), outputs, ProgressLines(kEdf), error);
    // The message names the fused picture even if a height map was also asked for; the details are
    // in the error text.
    return Finish(outcome, outputs.fused, error);
}

// Follows the same steps as RunEdf, with a single output and so no extra names to check.
int RunStitch(const QStringList& arguments) {
    QCommandLineParser parser;
    AddSeriesArguments(parser, QStringLiteral("Two or more overlapping fields (10–40 % overlap, any order) "
                                              "of one size and depth."));
    if (const std::optional<int> done = Parse(
            parser, kStitch, QStringLiteral("Stitch overlapping fields into one picture."), arguments)) {
        return *done;
    }
    if (const std::optional<int> refused = CheckSeries(parser, kStitch, {})) {
        return *refused;
    }
    const QString output = parser.value(QStringLiteral("output"));
    QString error;
    // The outcome is stored first and the error text read in the next statement, so the text is
    // complete when Finish uses it.
    const combine::SeriesOutcome outcome =
        picture::StitchFiles(parser.positionalArguments(), output, ProgressLines(kStitch), error);
    return Finish(outcome, output, error);
}

}  // namespace cli
