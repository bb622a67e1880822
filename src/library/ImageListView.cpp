/*
 * Wraps the thumbnail strip in a plain widget that owns it through Qt parenting and stretches it
 * over its whole area at each resize.
 */
#include "library/ImageListView.h"

#include "library/ThumbStripDlg.h"

namespace library {

CImageListView::CImageListView(live::CQVCaptureDoc& document, CThumbStripDlg::Host& host, QWidget* parent)
    : QWidget(parent), strip(new CThumbStripDlg(document, host, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    strip->show();
}

void CImageListView::resizeEvent(QResizeEvent*) {
    strip->setGeometry(rect());
}

}  // namespace library
