/*
 * Turns mouse, wheel, key and command input into calls on the image processor, chosen by the
 * document's mouse mode, and paints what the processor draws. The scroll ranges come from the
 * picture size times the zoom, and the bars' values are the scroll position the processor reads
 * back through the viewport interface. Adjustment previews take their own path: the worker's
 * message leaves a number in `previewDue`, and the next paint reports it to the worker, which
 * waits for that before it computes again.
 */
#include "pictureview/QVCaptureView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "appcore/AppMessages.h"
#include "measurelib/QVMeasure.h"
#include "pictureview/PreviewWorker.h"
#include "pictureview/QVCaptureDoc.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/SkinMenu.h"

namespace pictureview {

CQVCaptureView::CQVCaptureView(CQVCaptureDoc& document, QWidget* parent)
    : platform::Window(parent), document(document) {
    horizontal = new QScrollBar(Qt::Horizontal, this);
    vertical = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal, vertical}) {
        bar->hide();
        // The bars hold the scroll position themselves, so a change of value needs no more than a
        // repaint.
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    popup = new ui::CSkinMenu(this);
    popup->AppendItem(0, kCropCommand, res::LoadString(res::kStrMenuCrop));
    // Qt does not erase the background before a paint, so drawing has to cover the client area by
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves also arrive with no button held. Measure mode passes them on, and pan mode therefore
    // has to test the left button.
    setMouseTracking(true);
    document.AddView(this);
    Processor().SetMessageOwner(this);
    Processor().CreateMeasure(this);
    // Escape reaches the view once it has been clicked.
    setFocusPolicy(Qt::ClickFocus);
    // Created last: once an adjustment request wakes its thread, it posts to this view, which must
    // be ready to answer.
    worker = std::make_unique<PreviewWorker>(Processor(), Handle());
}

CQVCaptureView::~CQVCaptureView() {
    // Goes first, because its destructor joins the thread. After that no recomputation runs and no
    // message is posted while the rest of the view is taken down.
    worker.reset();
    document.RemoveView(this);
    // Another view may have become the message owner since; its claim is left alone.
    if (Processor().MessageOwner() == this) {
        Processor().SetMessageOwner(nullptr);
    }
}

picture::CImageProcessor& CQVCaptureView::Processor() {
    return document.Processor();
}

QSize CQVCaptureView::ClientSize() const {
    return QSize(width() - (vertical->isVisible() ? vertical->width() : 0),
                 height() - (horizontal->isVisible() ? horizontal->height() : 0));
}

QPoint CQVCaptureView::ScrollPosition() const {
    return QPoint(horizontal->isVisible() ? horizontal->value() : 0,
                  vertical->isVisible() ? vertical->value() : 0);
}

void CQVCaptureView::SetScrollPosition(const QPoint& position) {
    // A scroll bar limits the value to its range, so a position beyond the picture's edge ends at
    // that edge. The bars' change signal does the repaint.
    horizontal->setValue(position.x());
    vertical->setValue(position.y());
}

void CQVCaptureView::SetPanCursor() {
    setCursor(Qt::SizeAllCursor);
}

void CQVCaptureView::SetScrollSizes(const QSize& size) {
    scrollSize = size;
    LayoutScrollBars();
}

// A bar shows when the picture is larger than the client area that is left beside the other bar.
void CQVCaptureView::LayoutScrollBars() {
    const int barWidth = vertical->sizeHint().width();
    const int barHeight = horizontal->sizeHint().height();
    bool needH = scrollSize.width() > width();
    bool needV = scrollSize.height() > height();
    // One bar can force the other. With a view of 800 by 600, bars 16 thick and a picture of 790
    // by 700, the height needs the vertical bar; that leaves 784 of width, so the horizontal bar
    // is needed too. One round is enough, since the second line already sees the result of the
    // first.
    needH = needH || (needV && scrollSize.width() > width() - barWidth);
    needV = needV || (needH && scrollSize.height() > height() - barHeight);
    const int clientW = width() - (needV ? barWidth : 0);
    const int clientH = height() - (needH ? barHeight : 0);
    horizontal->setGeometry(0, clientH, clientW, barHeight);
    vertical->setGeometry(clientW, 0, barWidth, clientH);
    // The largest value puts the picture's far edge at the client area's edge: 790 in a client
    // width of 784 gives a range of 0 to 6. A picture that fits gets the range 0 to 0, which also
    // pulls an old position back to the start.
    horizontal->setRange(0, std::max(0, scrollSize.width() - clientW));
    horizontal->setPageStep(std::max(1, clientW));
    horizontal->setSingleStep(kLineStep);
    vertical->setRange(0, std::max(0, scrollSize.height() - clientH));
    vertical->setPageStep(std::max(1, clientH));
    vertical->setSingleStep(kLineStep);
    horizontal->setVisible(needH);
    vertical->setVisible(needV);
    // The signal of the bars is no substitute here: a new size can leave both values as they were.
    update();
}

void CQVCaptureView::RefreshPictureView() {
    OnUpdate();
    Q_EMIT ZoomChanged(Processor().GetZoom());
}

void CQVCaptureView::OnUpdate() {
    // Zero unless the processor fills them in; a size of zero hides both bars.
    int width = 0;
    int height = 0;
    Processor().GetImageSize(&width, &height);
    const float zoom = Processor().GetZoom();
    // The scaled size is cut to whole pixels: 1001 at a zoom of 0.5 gives 500.
    SetScrollSizes(QSize(static_cast<int>(static_cast<float>(width) * zoom),
                         static_cast<int>(static_cast<float>(height) * zoom)));
}

void CQVCaptureView::CropToSelection() {
    // Without a selection nothing happens and crop mode goes on.
    if (!Processor().CropToSelection()) {
        return;
    }
    // The crop changed the picture's size, so the scroll ranges are renewed before the signals
    // tell others about it.
    RefreshPictureView();
    Q_EMIT Cropped();
    Q_EMIT document.MeasureReset();
    update();
}

bool CQVCaptureView::PreviewWorkerRunning() const {
    return worker && worker->Running();
}

platform::LResult CQVCaptureView::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgAdjustRepaint) {
        // The preview worker has recomputed the picture and waits until it is painted.
        Q_EMIT ZoomChanged(Processor().GetZoom());
        // The worker numbers its recomputations from 1, which leaves zero free to mean that no
        // paint is owed.
        if (wParam != 0) {
            previewDue = wParam;
        }
        // A view nobody sees gets no paint: the worker must not wait for one.
        if (!isVisible() || visibleRegion().isEmpty()) {
            // This clears `previewDue`, so a paint that comes later does not report the same
            // number again.
            PreviewPainted();
        }
        update();
        return 0;
    }
    return platform::Window::OnMessage(msg, wParam, lParam);
}

void CQVCaptureView::OnCommand(int controlId, int notifyCode) {
    if (controlId == kCropCommand) {
        CropToSelection();
        return;
    }
    if (controlId == picture::CImageProcessor::kPrintCommand ||
        controlId == picture::CImageProcessor::kPrintDirectCommand ||
        controlId == picture::CImageProcessor::kPrintPreviewCommand) {
        Processor().RunPrintCommand(controlId, this);
        return;
    }
    platform::Window::OnCommand(controlId, notifyCode);
}

void CQVCaptureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(QRect(QPoint(0, 0), ClientSize()));
    Processor().Draw(*this, painter);
    // Reported after drawing, since the report lets the worker start on the next recomputation.
    PreviewPainted();
}

void CQVCaptureView::PreviewPainted() {
    // The worker is null until the constructor's last statement and again once the destructor has
    // reset it.
    if (previewDue != 0 && worker) {
        worker->Painted(previewDue);
    }
    previewDue = 0;
}

void CQVCaptureView::resizeEvent(QResizeEvent*) {
    LayoutScrollBars();
}

// Hidden before the paint came: none will, until the view is shown again.
void CQVCaptureView::hideEvent(QHideEvent* e) {
    PreviewPainted();
    platform::Window::hideEvent(e);
}

void CQVCaptureView::mousePressEvent(QMouseEvent* e) {
    const QPoint point = e->position().toPoint();
    // The right button never starts a drag: it opens the crop menu or cancels the unit being
    // measured, and in pan mode it does nothing.
    if (e->button() == Qt::RightButton) {
        if (document.mouseMode == CQVCaptureDoc::kModeCrop) {
            popup->TrackPopupMenu(e->globalPosition().toPoint(), this);
        } else if (document.mouseMode == CQVCaptureDoc::kModeMeasure) {
            CancelMeasureUnit();
        }
        return;
    }
    if (e->button() != Qt::LeftButton) {
        return;
    }
    switch (document.mouseMode) {
        case CQVCaptureDoc::kModePan:
            Processor().BeginPan(*this, point.x(), point.y());
            break;
        case CQVCaptureDoc::kModeCrop:
            Processor().BeginCropTracking(point);
            update();
            break;
        case CQVCaptureDoc::kModeMeasure:
            MeasureMouse(picture::CImageProcessor::MeasureMouse::Down, point);
            break;
    }
}

void CQVCaptureView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint point = e->position().toPoint();
    const bool leftHeld = (e->buttons() & Qt::LeftButton) != 0;
    if (document.mouseMode == CQVCaptureDoc::kModeMeasure) {
        MeasureMouse(picture::CImageProcessor::MeasureMouse::Move, point);
        return;
    }
    // Tracking is asked of the tracker and not of the mouse button, because Escape can end it
    // while the button is still down.
    if (document.mouseMode == CQVCaptureDoc::kModeCrop && Processor().View().CropTracker().IsTracking()) {
        Processor().TrackCropTo(point);
    } else if (leftHeld && document.mouseMode == CQVCaptureDoc::kModePan) {
        // In crop mode the held button belongs to the tracker: once Escape ended its band, the rest of the
        // drag does nothing.
        Processor().PanTo(*this, point.x(), point.y());
    }
    update();
}

void CQVCaptureView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    if (document.mouseMode == CQVCaptureDoc::kModeMeasure) {
        MeasureMouse(picture::CImageProcessor::MeasureMouse::Up, e->position().toPoint());
        Q_EMIT document.MeasureRefresh();
        return;
    }
    if (document.mouseMode == CQVCaptureDoc::kModeCrop && Processor().View().CropTracker().IsTracking()) {
        // Skipped when Escape has already ended the band, so that the late release does not finish
        // it a second time.
        Processor().EndCropTracking(*this);
        OnUpdate();
    }
    // Takes back a cursor set during the drag. Measure mode has returned above and keeps the
    // cursor of its tool.
    unsetCursor();
}

void CQVCaptureView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    // Qt sends the second press of a double click as this event and not as a press, so that press
    // starts no new tracking before the crop.
    if (document.mouseMode == CQVCaptureDoc::kModeCrop) {
        CropToSelection();
    } else if (document.mouseMode == CQVCaptureDoc::kModeMeasure) {
        MeasureMouse(picture::CImageProcessor::MeasureMouse::DoubleClick, e->position().toPoint());
        update();
        Q_EMIT document.MeasureRefresh();
    }
}

// The measurement object repaints the view itself while a unit is drawn; the cursor shows its tool.
void CQVCaptureView::MeasureMouse(picture::CImageProcessor::MeasureMouse event, const QPoint& point) {
    Processor().MeasureMouseEvent(event, *this, point);
    // Asked after the event, so that the cursor matches the state the event left behind. There may
    // be no measurement object.
    if (Processor().Measure().Object()) {
        setCursor(Processor().Measure().Object()->Cursor());
    }
}

void CQVCaptureView::CancelMeasureUnit() {
    if (Processor().Measure().Object()) {
        Processor().Measure().Object()->CancelUnit();
    }
}

void CQVCaptureView::keyPressEvent(QKeyEvent* e) {
    // Escape is taken only while a band is being dragged; a finished selection stays, and the key
    // goes on to the base class.
    if (e->key() == Qt::Key_Escape && document.mouseMode == CQVCaptureDoc::kModeCrop &&
        Processor().View().CropTracker().IsTracking()) {
        Processor().CancelCropTracking();
        update();
        return;
    }
    if (document.mouseMode == CQVCaptureDoc::kModeMeasure && Processor().Measure().Object()) {
        if (e->key() == Qt::Key_Escape) {
            CancelMeasureUnit();
            return;
        }
        if (e->key() == Qt::Key_Delete) {
            Processor().Measure().Object()->DeleteSelectedUnit();
            return;
        }
    }
    platform::Window::keyPressEvent(e);
}

void CQVCaptureView::wheelEvent(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    // Zero has to stop here, because the action below would take it for a step up.
    if (delta == 0) {
        return;
    }
    // One line for every notch plus the usual wheel scroll of the bar.
    vertical->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                      : QAbstractSlider::SliderSingleStepSub);
    // A delta of -120 scrolls down 16 by the action and 3 times 16 here, 64 in all. A delta of 60
    // divides to zero, which leaves the single step of 16 up. The bar keeps the result within its
    // range.
    vertical->setValue(vertical->value() - delta / 120 * 3 * vertical->singleStep());
    e->accept();
}

}  // namespace pictureview
