/*
 * Setters check their input first, report a refusal through errors.Fail and only then change the
 * shared view under state.lock, so a refused call leaves it as it was. Mirroring belongs to the
 * camera settings and goes through state.Update instead. The size queries are worked out from the
 * model and the view at the time of the call, so they follow an earlier crop or choice of
 * resolution.
 */
#include "ViewControl.h"

#include "ControlRanges.h"
#include "LiveGeometry.h"
#include "platform/TextMarker.h"

namespace zorizided {
namespace {

// The least width and height of a crop: 16 × 16 passes, 200 × 15 is refused.
constexpr int kMinCropSize = 16;

}  // namespace

bool ViewControl::SetShowSize(cv::Size size) {
    if (size.width <= 0 || size.height <= 0) {
        return errors.Fail("empty show rectangle");
    }
    std::lock_guard<std::mutex> guard(state.lock);
    state.view.showSize = size;
    return true;
}

bool ViewControl::ShownRegion(cv::Rect* region) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    *region = zorizided::ShownRegion(state.Model(), state.view);
    return true;
}

// ShownRegion takes state.lock itself, so it must not be held here.
bool ViewControl::ImageSize(cv::Size* size) {
    cv::Rect region;
    if (!ShownRegion(&region)) {
        return false;
    }
    *size = region.size();
    return true;
}

bool ViewControl::CaptureImageSize(cv::Size* size) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    // The region is worked out for the capture resolution's size without switching the stream, so
    // the answer is there before a capture starts.
    const Resolution& capture = state.Model().resolutions[state.view.resCapture];
    *size = StreamRegion(state.Model(), state.view, cv::Size(capture.width, capture.height)).size();
    return true;
}

bool ViewControl::Crop(cv::Rect clientRect) {
    if (!state.HasCamera() || !stream.Previewing()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "the camera does not preview"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    const ProcessingSettings& p = state.settings.processing;
    // The mirror flags are needed because the user picks on the flipped picture; without them the
    // opposite side would be cropped. The size is tested after the mapping: at four screen pixels
    // to one image pixel, a rectangle 40 wide covers only 10 and is refused.
    const cv::Rect region =
        ClientToRegion(state.Model(), state.view, p.mirrorHorizontal, p.mirrorVertical, clientRect);
    if (region.width < kMinCropSize || region.height < kMinCropSize) {
        return errors.Fail(
            std::string(QT_TRANSLATE_NOOP("reasons", "the region chosen is too small for a crop")) + ": " +
            std::to_string(region.width) + " × " + std::to_string(region.height) + " < " +
            std::to_string(kMinCropSize) + " × " + std::to_string(kMinCropSize));
    }
    state.view.crop = region;
    return true;
}

bool ViewControl::Restore() {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    state.view.crop.reset();
    return true;
}

bool ViewControl::SetMirror(int axis, bool on) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    // Checked first because the choice below takes whatever is not 0 as vertical.
    if (axis != 0 && axis != 1) {
        return errors.Fail("mirror axis must be 0 or 1");
    }
    return state.Update([&](CameraSettings& s) {
        (axis == 0 ? s.processing.mirrorHorizontal : s.processing.mirrorVertical) = on;
    });
}

// Names keep the order of the model's resolutions, so a position in the list is the index
// ChooseResolution takes. Without a camera the list is empty and *selected is -1.
std::vector<std::string> ViewControl::ResolutionNames(bool preview, int* selected) {
    std::vector<std::string> names;
    *selected = -1;
    if (!state.HasCamera()) {
        return names;
    }
    for (const Resolution& res : state.Model().resolutions) {
        names.push_back(std::to_string(res.width) + " x " + std::to_string(res.height));
    }
    *selected = preview ? state.view.resPreview : state.view.resCapture;
    return names;
}

bool ViewControl::ChooseResolution(bool preview, int index) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    // The size becomes an int before 1 is subtracted, so an empty list gives an upper bound of -1
    // and refuses every index instead of wrapping round.
    if (!InRange(index, 0, int(state.Model().resolutions.size()) - 1)) {
        return errors.Fail("resolution index out of range");
    }
    std::lock_guard<std::mutex> guard(state.lock);
    // Qualified because the method of the same name hides the free function.
    zorizided::ChooseResolution(state.view, preview, index);
    return true;
}

bool ViewControl::SetResLock(bool on) {
    if (!state.HasCamera() || !state.Model().resLock) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no resolution lock"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    state.view.resLock = on;
    if (on) {
        // Locking brings the capture resolution to the preview's at once; unlocking leaves both
        // where they are.
        state.view.resCapture = state.view.resPreview;
    }
    return true;
}

}  // namespace zorizided
