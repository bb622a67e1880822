// halvicap-cli merge: the channel panel's merge of up to four pictures into one colour picture.
#include <QCommandLineParser>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "cli/QuietPrompts.h"
#include "picture/ChannelMerge.h"

namespace cli {

namespace {

const QString kCommand = QStringLiteral("merge");
// The position is the index into the request's sources and channels, and the last entry is taken
// as alpha where the help text is made, so the order must stay.
const char* const kRoles[] = {"red", "green", "blue", "alpha"};
// The position is the number handed to the merge as the channel: gray 0, red 1, green 2, blue 3.
// Reordering would make it pick other channels.
const char* const kChoices[] = {"gray", "red", "green", "blue"};

}  // namespace

// Gives each of the four roles a file option and a "-from" option, then turns them into one
// request. Names are built from kRoles both when declaring and when reading, so the two stay in
// step.
int RunMerge(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* role : kRoles) {
        const QString name = QString::fromLatin1(role);
        parser.addOption({name, QStringLiteral("The picture the %1 channel comes from.").arg(name),
                          QStringLiteral("FILE")});
        // Compares pointers, not text, which works because role is taken from the same array. A
        // colour's default is its own channel, alpha's is gray.
        parser.addOption({name + QStringLiteral("-from"),
                          QStringLiteral("Which channel of it: gray, red, green or blue (default %1).")
                              .arg(role == kRoles[3] ? QStringLiteral("gray") : name),
                          QStringLiteral("CHANNEL")});
    }
    parser.addOption(
        {QStringLiteral("optimise"), QStringLiteral("Stretch each channel over the full range.")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Where to write."),
                      QStringLiteral("OUT")});
    if (const std::optional<int> done = Parse(
            parser, kCommand, QStringLiteral("Merge channels of separate pictures into one colour picture."),
            arguments)) {
        return *done;
    }
    picture::MergeRequest request;
    QStringList inputs;
    for (int role = 0; role < 4; ++role) {
        const QString name = QString::fromLatin1(kRoles[role]);
        request.sources[role] = parser.value(name);
        // Roles that were not given add an empty name. RefuseOutput passes over it, as an empty
        // path does not exist as a file.
        inputs.push_back(request.sources[role]);
        const QString from = parser.value(name + QStringLiteral("-from"));
        // Without a "-from" option the request keeps the channel it was created with.
        if (!from.isEmpty()) {
            const auto* found =
                std::find_if(std::begin(kChoices), std::end(kChoices),
                             [&from](const char* choice) { return from == QLatin1String(choice); });
            if (found == std::end(kChoices)) {
                return UsageError(kCommand,
                                  QStringLiteral("--%1-from takes gray, red, green or blue").arg(name));
            }
            // The distance from the start of the list is the channel number: "--alpha-from blue"
            // stores 3 in channels[3].
            request.channels[role] = static_cast<int>(found - std::begin(kChoices));
        }
    }
    request.optimise = parser.isSet(QStringLiteral("optimise")) ? 1 : 0;
    request.outputPath = parser.value(QStringLiteral("output"));
    if (request.outputPath.isEmpty()) {
        return UsageError(kCommand, QStringLiteral("-o OUT is required"));
    }
    // Stops the command if the output is one of the source pictures, before anything is merged.
    if (const std::optional<QString> refused = RefuseOutput(request.outputPath, inputs)) {
        return Fail(*refused);
    }
    // Installed ahead of the merge, so that it is in place for anything the merge may ask.
    QuietPrompts::Install();
    QString error;
    if (!picture::MergeChannels(request, error)) {
        return Fail(QStringLiteral("cannot merge into %1: %2").arg(request.outputPath, error));
    }
    return 0;
}

}  // namespace cli
