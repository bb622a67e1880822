/*
 * Builds output names beside a source picture, merges single channels of up to four pictures into
 * one, and averages several exposures of one scene. MergeChannels gets its picture from
 * BuildChannelMerge, which loads the sources, replaces at most one missing colour, takes one
 * channel from each, optionally stretches it and hands the results to Combine. MergeExposures is a
 * separate path that loads all its inputs before it averages them pixel by pixel. Both save
 * through a local CImageProcessor and take the failure text from its LastError. Nothing is
 * remembered between calls.
 */
#include "picture/ChannelMerge.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "picture/ImageProcessor.h"
#include "platform/ReasonText.h"

namespace picture {

QString FreeDerivedPath(const QString& reference, const QString& base) {
    const qsizetype slash = reference.lastIndexOf(u'/');
    const qsizetype dot = reference.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder name, so "/a.b/c" counts as having no
    // extension and gives an empty path.
    if (slash < 0 || dot < 0 || dot < slash) {
        return {};
    }
    const QString folder = reference.left(slash + 1);
    const QString extension = reference.mid(dot);
    QString path = folder + base + extension;
    // The number follows the base directly: if x.png and x1.png exist, the result is x2.png. The
    // name is only looked up, not created, so a second call before the file is written returns the
    // same path.
    for (int n = 1; QFileInfo::exists(path); ++n) {
        path = folder + base + QString::number(n) + extension;
    }
    return path;
}

QStringList ChannelPaths(const QString& picturePath) {
    const qsizetype slash = picturePath.lastIndexOf(u'/');
    if (slash < 0) {
        return {};
    }
    const QString folder = picturePath.left(slash + 1);
    const QString name = picturePath.mid(slash + 1);
    // The order is red, green, blue, and the extension stays because it is part of the name:
    // "/p/a.jpg" gives "/p/rchannel_a.jpg" first.
    return {folder + QStringLiteral("rchannel_") + name, folder + QStringLiteral("gchannel_") + name,
            folder + QStringLiteral("bchannel_") + name};
}

void StretchChannel(kit::CxImage& channel) {
    if (!channel.IsValid()) {
        return;
    }
    double smallest = 0.0;
    double largest = 255.0;
    cv::minMaxLoc(channel.Pixels(), &smallest, &largest);
    int low = static_cast<int>(smallest);
    int high = static_cast<int>(largest);
    // A flat or nearly flat channel is widened by one on each side, within 0 to 255, so that low
    // stays below high: 100 and 100 become 99 and 101, 0 and 0 become 0 and 1.
    if (low + 1 >= high) {
        high = std::min(high + 1, 255);
        low = std::max(low - 1, 0);
    }
    channel.ApplyLut(kit::LevelsTable(low, high));
}

namespace {

bool LoadSource(const QString& path, kit::CxImage& image) {
    return !path.isEmpty() && CImageProcessor::LoadPictureInto(image, path);
}

// An 8-bit grey picture of the chosen channel.
bool ChannelOf(kit::CxImage& source, int choice, kit::CxImage& channel) {
    if (choice == kChannelGray) {
        channel.SetPixels(source.Pixels());
        return channel.GrayScale() && channel.ConvertTo8Bit();
    }
    // SplitChannel counts from zero while the choices count from one, so red (1) asks for index 0
    // and blue (3) for index 2.
    return source.SplitChannel(choice - 1, channel);
}

}  // namespace

bool BuildChannelMerge(const MergeRequest& request, kit::CxImage& merged, QString& error) {
    std::array<kit::CxImage, 4> sources;
    std::array<bool, 4> loaded{};
    for (int role = 0; role < 4; ++role) {
        loaded[role] = LoadSource(request.sources[role], sources[role]);
    }
    // Only the three colour roles are counted. An alpha source that is empty or does not load
    // never fails the merge.
    const int failed = static_cast<int>(std::count(loaded.begin(), loaded.begin() + 3, false));
    if (failed >= 2) {
        QStringList unread;
        for (int role = 0; role < 3; ++role) {
            if (!loaded[role]) {
                unread.push_back(request.sources[role].isEmpty()
                                     ? QCoreApplication::translate("picture", "None")
                                     : request.sources[role]);
            }
        }
        error =
            QCoreApplication::translate("picture", "two or more colour sources are missing or unreadable: %1")
                .arg(unread.join(u", "));
        return false;
    }
    if (failed == 1) {
        // The missing colour becomes black, of the size of the next colour source (red → green → blue → red).
        const int missing =
            static_cast<int>(std::find(loaded.begin(), loaded.begin() + 3, false) - loaded.begin());
        // Exactly one colour failed, so the next one is certain to be loaded. The remainder wraps
        // blue (2) round to red (0).
        const kit::CxImage& next = sources[(missing + 1) % 3];
        sources[missing].SetPixels(cv::Mat::zeros(next.GetHeight(), next.GetWidth(), CV_8UC3));
    }
    std::array<kit::CxImage, 4> channels;
    for (int role = 0; role < 4; ++role) {
        // Alpha is the last role, so leaving the loop here skips nothing else, and Combine then
        // gets a null pointer for it.
        if (role == 3 && !loaded[3]) {
            break;
        }
        if (!ChannelOf(sources[role], request.channels[role], channels[role])) {
            error = QCoreApplication::translate("picture", "cannot take a channel of %1")
                        .arg(request.sources[role]);
            return false;
        }
        // Each channel is stretched between its own extremes, so the balance between the colours
        // can shift.
        if (request.optimise != 0) {
            StretchChannel(channels[role]);
        }
    }
    if (!merged.Combine(channels[0], channels[1], channels[2], loaded[3] ? &channels[3] : nullptr)) {
        error = platform::ReasonText(merged.GetLastError());
        return false;
    }
    return true;
}

bool MergeChannels(const MergeRequest& request, QString& error) {
    kit::CxImage merged;
    if (!BuildChannelMerge(request, merged, error)) {
        return false;
    }
    CImageProcessor saver;
    if (!saver.SaveImageAs(merged, request.outputPath)) {
        error = saver.LastError();
        return false;
    }
    return true;
}

namespace {

// Luminance and two chrominance values of one pixel, s0 s1 s2 in stored (blue, green, red) order.
cv::Vec3d ToYuv(const cv::Vec3b& s) {
    // MergeExposures turns these three values back into samples, so the index each weight applies
    // to must agree in both places. Equal samples give zero for both chrominance values, apart
    // from rounding.
    return {0.587 * s[1] + 0.299 * s[0] + 0.114 * s[2], 0.436 * s[2] - (0.289 * s[1] + 0.147 * s[0]),
            0.615 * s[0] - 0.515 * s[1] - 0.1 * s[2]};
}

std::uint8_t Sample(double value) {
    return static_cast<std::uint8_t>(static_cast<int>(value));
}

}  // namespace

bool MergeExposures(const QStringList& sources, const QString& output, QString& error) {
    if (sources.size() < 2) {
        error = QCoreApplication::translate("picture", "an exposure merge needs at least two pictures");
        return false;
    }
    std::vector<cv::Mat> inputs;
    for (const QString& path : sources) {
        kit::CxImage picture;
        if (path.isEmpty() || !picture.Load(path.toStdString(), kit::FormatFromPath(path.toStdString())) ||
            !picture.ConvertTo8Bit()) {
            error = QCoreApplication::translate("picture", "cannot read the exposure %1: %2")
                        .arg(path.isEmpty() ? QCoreApplication::translate("picture", "(none)") : path,
                             platform::ReasonText(picture.GetLastError()));
            return false;
        }
        cv::Mat input = picture.Pixels();
        // The averaging loop reads three bytes per pixel from every input, so a grey exposure is
        // expanded first.
        if (input.channels() == 1) {
            cv::cvtColor(input, input, cv::COLOR_GRAY2BGR);
        }
        // One pair of coordinates is used for all inputs, so each must have the size of the first.
        if (!inputs.empty() && input.size() != inputs.front().size()) {
            error = QStringLiteral("%1 differs in size from %2").arg(path, sources.front());
            return false;
        }
        inputs.push_back(input);
    }
    // Summed from the last exposure to the first (normal + over + under for the panel's three).
    const double share = 1.0 / static_cast<double>(inputs.size());
    cv::Mat out(inputs.front().size(), CV_8UC3);
    // Each thread writes only its own rows of the result and merely reads the inputs, so no lock
    // is needed.
    cv::parallel_for_(cv::Range(0, out.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            for (int x = 0; x < out.cols; ++x) {
                cv::Vec3d sum = ToYuv(inputs.back().at<cv::Vec3b>(y, x));
                // The sum already holds the last input. The order matters slightly: floating-point
                // sums round differently when reordered, and Sample drops the fraction, so a
                // sample could change by one.
                for (auto input = inputs.rbegin() + 1; input != inputs.rend(); ++input) {
                    sum += ToYuv(input->at<cv::Vec3b>(y, x));
                }
                const cv::Vec3d yuv = sum * share;
                cv::Vec3b& s = out.at<cv::Vec3b>(y, x);
                s[0] = Sample(yuv[0] + 1.14 * yuv[2]);
                s[1] = Sample(yuv[0] - 0.39 * yuv[1] - 0.58 * yuv[2]);
                s[2] = Sample(yuv[0] + 2.03 * yuv[1]);
            }
        }
    });
    kit::CxImage merged(out);
    CImageProcessor saver;
    if (!saver.SaveImageAs(merged, output)) {
        error = saver.LastError();
        return false;
    }
    return true;
}

}  // namespace picture
