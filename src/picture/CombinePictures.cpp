/*
 * Runs focus fusing and tile stitching over lists of files and writes the results as pictures.
 * Both entry points wrap the caller's list in a SourceFiles, pass its names and reader to the
 * combining, and write only when the outcome is kDone; any other outcome is returned as it is,
 * with its reason turned into text. The reader notes the scale of the first source and Write puts
 * it on each result, so writing has to come after the reading.
 */
#include "picture/CombinePictures.h"

#include <QFile>
#include <utility>

#include "combine/FocusStack.h"
#include "combine/Mosaic.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "picture/ChannelMerge.h"
#include "picture/ImageProcessor.h"
#include "platform/Reason.h"
#include "platform/ReasonText.h"

namespace picture {

namespace {

// Reads the sources one at a time as the combining asks for them; the first one's scale is kept for the
// results.
struct SourceFiles {
    // Only a reference is held, so the caller's list must outlive this object.
    const QStringList& paths;
    kit::PictureScale scale;

    combine::SeriesNames Names() const {
        combine::SeriesNames names;
        for (const QString& path : paths) {
            names.push_back(path.toStdString());
        }
        return names;
    }

    combine::SeriesPicture Reader() {
        // The callback captures this object by pointer, so the SourceFiles must stay alive and in
        // place for as long as the combining may call it.
        return [this](int index, cv::Mat& pixels, std::string& error) {
            const std::string path = paths[index].toStdString();
            kit::CxImage picture;
            if (!picture.Load(path, kit::FormatFromPath(path))) {
                error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot read %1"), path) + ": " +
                        picture.GetLastError();
                return false;
            }
            // The index decides, not the order of the calls, so the scale is right even if the
            // pictures are requested out of order.
            if (index == 0) {
                scale = picture.Metadata().scale;
            }
            pixels = picture.Pixels();
            return true;
        };
    }

    bool Write(const cv::Mat& pixels, const QString& path, QString& error) const {
        kit::CxImage picture(pixels);
        kit::PictureMetadata metadata;
        // Only the scale is carried over from the sources. The saver has no measurement of its
        // own, so it keeps a known scale and otherwise falls back to the program's calibration.
        metadata.scale = scale;
        picture.SetMetadata(metadata);
        CImageProcessor saver;
        // A TIFF keeps the picture as it is: 16-bit grey stays grey, 16-bit colour stays 16-bit.
        saver.Picture().Identity().bitDepth = pixels.depth() == CV_16U ? 16 * pixels.channels() : 8;
        if (!saver.SaveImageAs(picture, path)) {
            error = saver.LastError();
            return false;
        }
        return true;
    }
};

QString SiblingOf(const QString& source, const QString& extension) {
    const qsizetype dot = source.lastIndexOf(u'.');
    const qsizetype slash = source.lastIndexOf(u'/');
    // A dot inside a folder name is not cut: "/a.b/c" with ".tif" becomes "/a.b/c.tif".
    return (dot > slash ? source.left(dot) : source) + extension;
}

}  // namespace

FocusStackFiles FocusStackFilesBeside(const QString& firstSource, bool withHeightMap) {
    FocusStackFiles files;
    files.fused = FreeDerivedPath(firstSource, QStringLiteral("edf_image"));
    if (withHeightMap) {
        // FreeDerivedPath keeps only the folder and extension of its reference, so the extension
        // is swapped beforehand: "/s/a.jpg" becomes "/s/a.tif", which yields "/s/edf_height.tif".
        files.heightMap =
            FreeDerivedPath(SiblingOf(firstSource, QStringLiteral(".tif")), QStringLiteral("edf_height"));
        files.heightColours = FreeDerivedPath(SiblingOf(firstSource, QStringLiteral(".png")),
                                              QStringLiteral("edf_height_colours"));
    }
    return files;
}

combine::SeriesOutcome FuseFocusFiles(const QStringList& sources, const FocusStackFiles& outputs,
                                      const combine::SeriesProgress& progress, QString& error) {
    SourceFiles files{sources, {}};
    combine::FocusStackResult result;
    std::string reason;
    const combine::SeriesOutcome outcome =
        combine::FuseFocusSeries(files.Names(), files.Reader(), progress, result, reason);
    if (outcome != combine::SeriesOutcome::kDone) {
        error = platform::ReasonText(reason);
        return outcome;
    }
    // All or nothing: a result that cannot be written takes back those written before it.
    const std::pair<const QString*, cv::Mat> results[] = {
        {&outputs.fused, result.fused},
        {&outputs.heightMap, result.heightMap},
        {&outputs.heightColours,
         outputs.heightColours.isEmpty() ? cv::Mat() : combine::HeightMapColours(result.heightMap)},
    };
    QStringList written;
    for (const auto& [path, pixels] : results) {
        // An empty path marks a result that was not asked for; it is neither written nor counted
        // as a failure.
        if (path->isEmpty()) {
            continue;
        }
        if (!files.Write(pixels, *path, error)) {
            // The list holds just the files this call has finished, so no other results are
            // removed.
            for (const QString& done : written) {
                QFile::remove(done);
            }
            return combine::SeriesOutcome::kFailed;
        }
        written.push_back(*path);
    }
    return combine::SeriesOutcome::kDone;
}

combine::SeriesOutcome StitchFiles(const QStringList& sources, const QString& output,
                                   const combine::SeriesProgress& progress, QString& error) {
    SourceFiles files{sources, {}};
    combine::MosaicResult result;
    std::string reason;
    const combine::SeriesOutcome outcome =
        combine::StitchTiles(files.Names(), files.Reader(), progress, result, reason);
    if (outcome != combine::SeriesOutcome::kDone) {
        error = platform::ReasonText(reason);
        return outcome;
    }
    // There is a single result here, so a failed write leaves no earlier file to take back.
    return files.Write(result.mosaic, output, error) ? combine::SeriesOutcome::kDone
                                                     : combine::SeriesOutcome::kFailed;
}

}  // namespace picture
