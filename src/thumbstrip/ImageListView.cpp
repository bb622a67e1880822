/*
 * Hosts the thumbnail strip as its single child and gives it the widget's whole rectangle on each
 * resize, with no layout object involved.
 */
#include "thumbstrip/ImageListView.h"

#include "thumbstrip/ThumbStripDlg.h"

namespace thumbstrip {

CImageListView::CImageListView(pictureview::CQVCaptureDoc& document, CThumbStripDlg::Host& host,
                               QWidget* parent)
    : QWidget(parent), strip(new CThumbStripDlg(document, host, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    strip->show();
}

void CImageListView::resizeEvent(QResizeEvent*) {
    strip->setGeometry(rect());
}

}  // namespace thumbstrip
