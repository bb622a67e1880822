#include "processing/ImageToolView.h"

namespace processing {

CImageToolView::CImageToolView(const CImageToolBar::Peers& peers, QWidget* parent)
    : QWidget(parent), toolBar(new CImageToolBar(peers, this)) {
    // The tool bar covers the whole view: nothing of the view itself is ever seen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    toolBar->show();
}

void CImageToolView::resizeEvent(QResizeEvent*) {
    toolBar->setGeometry(rect());
}

}  // namespace processing
