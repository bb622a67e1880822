// halvicap-cli split: the channel panel's split and save, "rchannel_", "gchannel_" and "bchannel_" before
// the picture's name in the chosen folder.
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/PictureFiles.h"
#include "cli/QuietPrompts.h"
#include "picture/ChannelMerge.h"
#include "picture/ImageProcessor.h"

namespace cli {

namespace {
const QString kCommand = QStringLiteral("split");
}

// The folder and all three output paths are checked before the picture is opened, so a refusal
// leaves no channel written.
int RunSplit(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The colour picture to split."));
    parser.addOption({QStringLiteral("out"), QStringLiteral("The folder the three channels go to."),
                      QStringLiteral("DIR")});
    if (const std::optional<int> done = Parse(
            parser, kCommand,
            QStringLiteral("Save a picture's red, green and blue channels as grey pictures."), arguments)) {
        return *done;
    }
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1) {
        return UsageError(kCommand, QStringLiteral("give exactly one input picture"));
    }
    const QString folder = parser.value(QStringLiteral("out"));
    if (folder.isEmpty()) {
        return UsageError(kCommand, QStringLiteral("--out DIR is required"));
    }
    if (!QFileInfo(folder).isDir()) {
        return Fail(QStringLiteral("%1: not a folder").arg(folder));
    }
    const QString input = inputs.front();
    // Only the input's file name is kept and placed under the chosen folder, so the input's own
    // directory plays no part in where the channels go.
    const QStringList targets =
        picture::ChannelPaths(QDir(folder).absolutePath() + u'/' + QFileInfo(input).fileName());
    for (const QString& target : targets) {
        if (const std::optional<QString> refused = RefuseOutput(target, {input})) {
            return Fail(*refused);
        }
    }
    QuietPrompts::Install();
    picture::CImageProcessor source;
    if (!source.OpenPicture(input, false)) {
        return Fail(QStringLiteral("cannot open the picture %1: %2").arg(input, source.LastError()));
    }
    // The channel number selects both the plane and its path, so the order of ChannelPaths must
    // match the numbering of SplitChannel: red, green, blue.
    for (int channel = 0; channel < 3; ++channel) {
        kit::CxImage plane;
        source.Picture().Current()->SplitChannel(channel, plane);
        // A failure ends the run at this channel; files already saved for earlier channels stay in
        // the folder.
        if (!source.SaveImageAs(plane, targets[channel])) {
            return Fail(QStringLiteral("cannot save %1: %2").arg(targets[channel], source.LastError()));
        }
        // Reported after the save has succeeded, so a path shown as progress is a file that was
        // written.
        Progress(targets[channel]);
    }
    return 0;
}

}  // namespace cli
