// Pictures combined from series of files: a focus series fused into one sharp picture (with its height map
// on request) and overlapping fields stitched into one. The process page's sections and the command line
// both call these; each writes its results calibrated like the first source.
#pragma once

#include <QString>
#include <QStringList>

#include "combine/Series.h"

namespace picture {

struct FocusStackFiles {
    QString fused;          // the sharp picture, at the sources' depth
    QString heightMap;      // 16-bit: which picture each pixel is sharpest in; none when empty
    QString heightColours;  // the height map in colour for looking at; none when empty
};

// The files the process page writes beside the first source: "edf_image" of its type, and on request
// "edf_height.tif" and "edf_height_colours.png", each under a free name.
FocusStackFiles FocusStackFilesBeside(const QString& firstSource, bool withHeightMap);

// False with the reason, naming the file, in `error`; a cancelled run writes nothing.
combine::SeriesOutcome FuseFocusFiles(const QStringList& sources, const FocusStackFiles& outputs,
                                      const combine::SeriesProgress& progress, QString& error);
combine::SeriesOutcome StitchFiles(const QStringList& sources, const QString& output,
                                   const combine::SeriesProgress& progress, QString& error);

}  // namespace picture
