// halvicap-cli hdr: the exposure panel's merge, the average of exposures in a luminance-chrominance form.
#include <QCommandLineParser>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "picture/ChannelMerge.h"

namespace cli {

namespace {
const QString kCommand = QStringLiteral("hdr");
}

// Checks in order of cost: the arguments alone, then the output's name against the inputs on disk,
// then the merge itself. The first two checks give the usage exit code, the later ones the failure
// code.
int RunHdr(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(
        QStringLiteral("EXPOSURES"),
        QStringLiteral("Two or more pictures of one size (the program's order: under, "
                       "over, normal)."),
        QStringLiteral("A B [C…]"));
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Where to write."),
                      QStringLiteral("OUT")});
    if (const std::optional<int> done = Parse(
            parser, kCommand, QStringLiteral("Merge exposures of one scene into one picture."), arguments)) {
        return *done;
    }
    // Keeps the order in which the pictures were typed, and hands it to the merge unchanged; the
    // help text tells the user which order is expected.
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() < 2) {
        return UsageError(kCommand, QStringLiteral("give at least two exposures"));
    }
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        return UsageError(kCommand, QStringLiteral("-o OUT is required"));
    }
    // Has to come before the merge: afterwards an input named as the output might already be
    // overwritten.
    if (const std::optional<QString> refused = RefuseOutput(output, inputs)) {
        return Fail(*refused);
    }
    QString error;
    if (!picture::MergeExposures(inputs, output, error)) {
        return Fail(QStringLiteral("cannot merge into %1: %2").arg(output, error));
    }
    return 0;
}

}  // namespace cli
