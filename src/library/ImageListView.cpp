#include "library/ImageListView.h"

#include "library/ThumbStripDlg.h"

namespace library {

CImageListView::CImageListView(live::CQVCaptureDoc& document, QWidget* parent)
    : QWidget(parent), strip(new CThumbStripDlg(document, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    strip->show();
}

void CImageListView::resizeEvent(QResizeEvent*) {
    strip->setGeometry(rect());
}

}  // namespace library
