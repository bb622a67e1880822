// Channel and exposure merges: pictures built from channels or exposures of other files and written beside
// the first of them. The channel panel, the exposure panel and the command line all call these.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace kit {
class CxImage;
}

namespace picture {

// Which channel a role takes from its source.
enum ChannelChoice : int { kChannelGray = 0, kChannelRed = 1, kChannelGreen = 2, kChannelBlue = 3 };

struct MergeRequest {
    int colourMode = 0;  // 0 RGB, the only mode offered
    int optimise = 0;    // stretch each channel to the full range first
    QString outputPath;
    // Red, green, blue and alpha roles; an empty source path means "None".
    std::array<int, 4> channels{kChannelRed, kChannelGreen, kChannelBlue, kChannelGray};
    std::array<QString, 4> sources;
};

// folder + base + extension, or with 1, 2, … after the base while that name is taken. Empty when the
// reference path has no folder or no extension.
QString FreeDerivedPath(const QString& reference, const QString& base);
// folder + prefix + file name: "rchannel_", "gchannel_", "bchannel_" beside the picture.
QStringList ChannelPaths(const QString& picturePath);

// The optimise step: the channel's smallest to largest value stretched over 0 … 255 with the levels table.
void StretchChannel(kit::CxImage& channel);
// Builds the merged picture (red, green, blue and alpha roles; one missing colour source becomes black).
// False with the reason in `error`.
bool BuildChannelMerge(const MergeRequest& request, kit::CxImage& merged, QString& error);
// Builds and saves; true when the picture was written to request.outputPath.
bool MergeChannels(const MergeRequest& request, QString& error);
// The average of equal-sized exposures of one scene in a luminance-chrominance form, written to `output`.
// The exposure panel gives three: under-, over- and normally exposed.
bool MergeExposures(const QStringList& sources, const QString& output, QString& error);

}  // namespace picture
