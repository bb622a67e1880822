/*
 * Passes opening and closing to the image processor and then brings the registered views into
 * line. Each view takes its scroll sizes and zoom from the processor, the mouse returns to pan
 * mode, Opened goes out, and the views update once more afterwards.
 */
#include "pictureview/QVCaptureDoc.h"

#include <algorithm>

#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureView.h"

namespace pictureview {

CQVCaptureDoc::CQVCaptureDoc(picture::CImageProcessor& processor) : processor(processor) {}

bool CQVCaptureDoc::OnOpenDocument(const QString& path) {
    const bool result = processor.OpenPicture(path, true);
    // Comes before the refresh, because the views compute their scroll sizes from the zoom.
    processor.ZoomActual();
    for (CQVCaptureView* view : views) {
        view->RefreshPictureView();
    }
    mouseMode = kModePan;
    Q_EMIT Opened();
    UpdateAllViews();
    return result;
}

void CQVCaptureDoc::OpenNoFile() {
    processor.CloseImage();
    processor.ClearCropSelection();
    mouseMode = kModePan;
    for (CQVCaptureView* view : views) {
        view->RefreshPictureView();
    }
    Q_EMIT Opened();
    UpdateAllViews();
}

void CQVCaptureDoc::UpdateAllViews() {
    for (CQVCaptureView* view : views) {
        view->OnUpdate();
    }
}

void CQVCaptureDoc::AddView(CQVCaptureView* view) {
    // A view is listed once, however often it is added.
    if (std::find(views.begin(), views.end(), view) == views.end()) {
        views.push_back(view);
    }
}

void CQVCaptureDoc::RemoveView(CQVCaptureView* view) {
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

}  // namespace pictureview
