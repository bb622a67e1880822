#include "processing/ImageToolView.h"

#include "processing/ImageToolBar.h"

namespace processing {

CImageToolView::CImageToolView(QWidget* parent) : QWidget(parent), toolBar(new CImageToolBar(this)) {
    // The tool bar covers the whole view: nothing of the view itself is ever seen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    toolBar->show();
}

void CImageToolView::resizeEvent(QResizeEvent*) {
    toolBar->setGeometry(rect());
}

}  // namespace processing
