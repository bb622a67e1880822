/*
 * Converts rectangles between the image window, the preview resolution and a frame of the stream,
 * and keeps nothing between calls. A rectangle in the window becomes preview pixels in
 * ClientToRegion, which builds on ShownRegion; StreamRegion carries the crop on to a frame of
 * another size. DisplaySize fixes how large the processed image gets, and ClientToScaled finds a
 * window rectangle in that image as it is before mirroring.
 */
#include "LiveGeometry.h"

#include <algorithm>

namespace zorizided {
namespace {

constexpr int kDefaultShowWidth = 1024;

}  // namespace

void ChooseResolution(ViewGeometry& view, bool preview, int index) {
    const int newPreview = preview || view.resLock ? index : view.resPreview;
    view.resCapture = !preview || view.resLock ? index : view.resCapture;
    // The crop counts pixels of the old preview resolution, so it is dropped before the index
    // changes; choosing the same resolution again keeps it.
    if (newPreview != view.resPreview) {
        view.crop.reset();
    }
    view.resPreview = newPreview;
}

cv::Rect ShownRegion(const CameraModel& model, const ViewGeometry& view) {
    const Resolution& res = model.resolutions[view.resPreview];
    return view.crop.value_or(cv::Rect(0, 0, res.width, res.height));
}

cv::Rect ClientToRegion(const CameraModel& model, const ViewGeometry& view, bool mirrorHorizontal,
                        bool mirrorVertical, cv::Rect c) {
    const cv::Rect region = ShownRegion(model, view);
    const cv::Size shown = view.showSize.empty() ? region.size() : view.showSize;
    c &= cv::Rect(0, 0, shown.width, shown.height);
    // The image is mirrored after scaling: undo it to find the sensor's pixels.
    if (mirrorHorizontal) {
        c.x = shown.width - c.x - c.width;
    }
    if (mirrorVertical) {
        c.y = shown.height - c.y - c.height;
    }
    // With a region 2048 wide shown 1024 wide, sx is 2: an unmirrored x of 10 lies 20 pixels into
    // the region.
    const double sx = double(region.width) / shown.width;
    const double sy = double(region.height) / shown.height;
    return cv::Rect(region.x + int(c.x * sx), region.y + int(c.y * sy), int(c.width * sx),
                    int(c.height * sy));
}

cv::Rect StreamRegion(const CameraModel& model, const ViewGeometry& view, cv::Size frameSize) {
    if (!view.crop) {
        return cv::Rect(0, 0, frameSize.width, frameSize.height);
    }
    const Resolution& preview = model.resolutions[view.resPreview];
    const cv::Rect& crop = *view.crop;
    const double sx = double(frameSize.width) / preview.width;
    const double sy = double(frameSize.height) / preview.height;
    return cv::Rect(int(crop.x * sx), int(crop.y * sy), int(crop.width * sx), int(crop.height * sy));
}

cv::Size DisplaySize(cv::Size showSize, cv::Rect region) {
    cv::Size size = showSize;
    if (size.empty()) {
        // A region of 4096 × 3072 gives fit 0.25 and 1024 × 768; one narrower than 1024 keeps its
        // size. The lower bound of 1 keeps a very flat region from ending up with no height.
        const double fit = std::min(1.0, double(kDefaultShowWidth) / region.width);
        size = cv::Size(std::max(1, int(region.width * fit)), std::max(1, int(region.height * fit)));
    }
    // Zoomed in beyond the sensor's pixels the image window enlarges the picture itself, and only the part
    // it shows: the processed image never grows past the region.
    if (size.width > region.width || size.height > region.height) {
        size = region.size();
    }
    return size;
}

cv::Rect ClientToScaled(cv::Rect client, cv::Size scaledSize, cv::Size showSize, bool mirrorHorizontal,
                        bool mirrorVertical) {
    // The show rectangle may be larger than the display image when zoomed in.
    const cv::Size shown = showSize.empty() ? scaledSize : showSize;
    const double sx = double(scaledSize.width) / shown.width, sy = double(scaledSize.height) / shown.height;
    cv::Rect r(int(client.x * sx), int(client.y * sy), int(client.width * sx), int(client.height * sy));
    // Clipping comes before the mirror is undone, since the mirror is taken about the width and
    // height of the scaled image.
    r &= cv::Rect(0, 0, scaledSize.width, scaledSize.height);
    if (mirrorHorizontal) {
        r.x = scaledSize.width - r.x - r.width;
    }
    if (mirrorVertical) {
        r.y = scaledSize.height - r.y - r.height;
    }
    return r;
}

}  // namespace zorizided
