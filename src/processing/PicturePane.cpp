/*
 * Shows one picture in a pane that scrolls and zooms, with an image processor of its own. Changes
 * of picture, zoom or size end in Relayout, which recomputes the scroll axes, puts them back to
 * the start and places the bars. Scrolling by a bar or by dragging ends in SetPosition, which
 * clamps the position and copies it to the bars through SyncBars. The axes hold the position in
 * force, in scroll units; the bars only display it, and painting shifts the picture by the scroll
 * offset.
 */
#include "processing/PicturePane.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cstdlib>

#include "picture/ImageProcessor.h"
#include "res/ControlIds.h"
#include "res/Templates.h"

namespace processing {

using res::ids::compare::kPicture;

CPicturePane::CPicturePane(QWidget* parent)
    : platform::Panel(res::DialogTemplateById(res::ids::compare::kDialog), parent),
      processor(std::make_unique<picture::CImageProcessor>()) {
    horizontalBar = new QScrollBar(Qt::Horizontal, this);
    verticalBar = new QScrollBar(Qt::Vertical, this);
    horizontalBar->setAccessibleName(QCoreApplication::translate("processing", "Horizontal scroll"));
    verticalBar->setAccessibleName(QCoreApplication::translate("processing", "Vertical scroll"));
    for (QScrollBar* bar : {horizontalBar, verticalBar}) {
        const Qt::Orientation axis = bar->orientation();
        // Handling the actions rather than the value changes lets the pane apply its own step and
        // page lengths.
        connect(bar, &QScrollBar::actionTriggered, this, [this, axis, bar](int action) {
            if (syncing) {
                return;
            }
            switch (action) {
                case QAbstractSlider::SliderSingleStepSub:
                    Scroll(axis, ScrollRequest::kLineBack);
                    break;
                case QAbstractSlider::SliderSingleStepAdd:
                    Scroll(axis, ScrollRequest::kLineForward);
                    break;
                case QAbstractSlider::SliderPageStepSub:
                    Scroll(axis, ScrollRequest::kPageBack);
                    break;
                case QAbstractSlider::SliderPageStepAdd:
                    Scroll(axis, ScrollRequest::kPageForward);
                    break;
                case QAbstractSlider::SliderToMinimum:
                    Scroll(axis, ScrollRequest::kToStart);
                    break;
                case QAbstractSlider::SliderToMaximum:
                    Scroll(axis, ScrollRequest::kToEnd);
                    break;
                case QAbstractSlider::SliderMove:
                    SetPosition(axis, bar->sliderPosition());
                    return;
                default:
                    return;
            }
            // When this handler returns, Qt sets the bar's value from its slider position, so the
            // slider must stand at the pane's position, not at the one Qt worked out for the
            // action.
            bar->setSliderPosition(Axis(axis).pos);
        });
    }
    if (QWidget* control = PictureControl()) {
        // The control covers the picture's place from the pane's corner; with mouse events passing
        // through it, presses reach the pane and dragging works.
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Relayout();
}

CPicturePane::~CPicturePane() = default;

QWidget* CPicturePane::PictureControl() const {
    return Item(kPicture);
}

QSize CPicturePane::ClientSize() const {
    // Room for both bars is taken off even when nothing scrolls, since they stay visible. A pane
    // smaller than a bar gives 0, not a negative size.
    return QSize(std::max(0, width() - verticalBar->sizeHint().width()),
                 std::max(0, height() - horizontalBar->sizeHint().height()));
}

// An empty path clears the pane and also returns false, so false alone does not mean a failed
// open.
bool CPicturePane::ShowFile(const QString& path) {
    bool shown = false;
    if (path.isEmpty()) {
        processor->CloseImage();
    } else {
        shown = processor->OpenPicture(path, false);
    }
    Relayout();
    return shown;
}

// Quietly: the panel that saves the panes reports one failure for all of them.
bool CPicturePane::SavePicture(const QString& path) {
    return processor->SaveShownAs(path);
}

bool CPicturePane::ShowChannel(picture::CImageProcessor& source, int channel) {
    kit::CxImage copy;
    {
        // The lock covers the test and the copy together, so that code taking the same lock cannot
        // replace the source's picture in between. It is released before the pane works on its own
        // copy.
        std::lock_guard guard(source.Picture().Lock());
        if (!source.HasImage()) {
            return false;
        }
        // Numbers 0 to 2 pick one channel; any other number copies the whole picture. Returning
        // false leaves the pane's earlier picture in place.
        if (channel >= 0 && channel <= 2) {
            if (!source.Picture().Current()->SplitChannel(channel, copy)) {
                return false;
            }
        } else {
            copy.Copy(*source.Picture().Current());
        }
    }
    processor->ShowCopy(copy);
    Relayout();
    return true;
}

void CPicturePane::SetPaneZoom(float zoom) {
    paneZoom = zoom;
    if (processor->HasImage()) {
        processor->View().SetZoom(zoom);
    }
    Relayout();
}

void CPicturePane::FitPane() {
    processor->ZoomToFit(QRect(QPoint(0, 0), ClientSize()));
    Relayout();
}

float CPicturePane::PaneZoom() const {
    // Asks the processor instead of returning paneZoom, because FitPane does not update paneZoom.
    return processor->GetZoom();
}

void CPicturePane::MirrorPane() {
    // Mirroring keeps the size, so a repaint is enough; Relayout would throw the scroll position
    // back to the start.
    processor->MirrorImage();
    update();
}

void CPicturePane::FlipPane() {
    processor->FlipImage();
    update();
}

void CPicturePane::LoadFirstSelection(const QStringList& selection) {
    const QString first = selection.isEmpty() ? QString() : selection.first();
    const bool playable = !first.isEmpty() && !first.contains(QStringLiteral(".avi")) &&
                          !first.contains(QStringLiteral(".raw"));
    // ShowFile is not tried for an .avi or .raw path; then, or when opening fails, the pane is
    // emptied so that an earlier picture does not stay on show.
    if (!playable || !ShowFile(first)) {
        processor->CloseImage();
        Relayout();
    }
}

void CPicturePane::SetBackground(const QColor& colour) {
    backgroundBrush = QBrush(colour);
    update();
}

void CPicturePane::Relayout() {
    int pictureWidth = 0;
    int pictureHeight = 0;
    processor->GetImageSize(&pictureWidth, &pictureHeight);
    const float zoom = processor->GetZoom();
    const QSize shown(static_cast<int>(static_cast<float>(pictureWidth) * zoom),
                      static_cast<int>(static_cast<float>(pictureHeight) * zoom));
    if (QWidget* control = PictureControl()) {
        control->setGeometry(QRect(QPoint(0, 0), shown));
        control->setVisible(!shown.isEmpty());
    }
    const QSize client = ClientSize();
    // Counted in whole scroll units, with the last index as the maximum. The 0 sends the axis to
    // its start, so after a resize or a zoom the view begins at the top left again.
    horizontal = {shown.width() / kScrollUnit - 1, client.width() / kScrollUnit, 0};
    vertical = {shown.height() / kScrollUnit - 1, client.height() / kScrollUnit, 0};
    horizontalBar->setGeometry(0, client.height(), client.width(), height() - client.height());
    verticalBar->setGeometry(client.width(), 0, width() - client.width(), client.height());
    SyncBars();
    update();
}

// The bars show the axes; one that cannot scroll stays visible and disabled.
void CPicturePane::SyncBars() {
    // Makes the bars' action handler return at once, so writing to the bars cannot scroll the pane
    // again.
    syncing = true;
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        const ScrollAxis& state = Axis(axis);
        QScrollBar* bar = Bar(axis);
        // The range goes first because setValue clamps to the range in force.
        bar->setRange(0, state.End());
        bar->setPageStep(std::max(1, state.page));
        bar->setSingleStep(1);
        bar->setValue(state.pos);
        bar->setEnabled(state.max >= state.page && state.End() > 0);
        bar->show();
    }
    syncing = false;
}

void CPicturePane::SetPosition(Qt::Orientation axis, int pos) {
    ScrollAxis& state = axis == Qt::Horizontal ? horizontal : vertical;
    state.pos = std::clamp(pos, 0, state.End());
    SyncBars();
    update();
}

void CPicturePane::Scroll(Qt::Orientation axis, ScrollRequest request) {
    const ScrollAxis& state = Axis(axis);
    const int end = state.End();
    int pos = state.pos;
    switch (request) {
        case ScrollRequest::kLineBack:
            pos = pos - 1 >= 0 ? pos - 1 : pos;
            break;
        case ScrollRequest::kLineForward:
            pos = pos + 1 <= end ? pos + 1 : pos;
            break;
        case ScrollRequest::kPageBack:
            // Steps back no more than the units left, so a page near the start stops at 0.
            pos -= std::min(kPageUnits, pos);
            break;
        case ScrollRequest::kPageForward:
            pos += std::max(0, std::min(kPageUnits, end - pos));
            break;
        case ScrollRequest::kToStart:
            pos = 0;
            break;
        case ScrollRequest::kToEnd:
            pos = end;
            break;
    }
    SetPosition(axis, pos);
}

QRect CPicturePane::PicturePlacement() const {
    return processor->PictureRect(ClientSize()).translated(-ScrollOffset());
}

void CPicturePane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundBrush);
    const QSize client = ClientSize();
    painter.setClipRect(QRect(QPoint(0, 0), client));
    // A picture smaller than the pane is centred in it; a larger one starts at the origin and scrolls.
    processor->DrawIntoWindow(painter, QRect(-ScrollOffset(), client));
}

void CPicturePane::resizeEvent(QResizeEvent* e) {
    platform::Panel::resizeEvent(e);
    Relayout();
}

void CPicturePane::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        dragStart = e->position().toPoint();
    }
}

// Whole units by the distance from where the button went down: right of it scrolls toward the start (the
// picture follows the mouse), left of it toward the end.
void CPicturePane::DragAxis(Qt::Orientation axis, int distance) {
    // Whole division ignores a movement shorter than one drag unit; two and a half units count as
    // 2.
    const int units = std::abs(distance) / kDragUnitPixels;
    if (units == 0) {
        return;
    }
    const int pos = Axis(axis).pos;
    SetPosition(axis, distance > 0 ? pos - units : pos + units);
}

void CPicturePane::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) == 0) {
        return;
    }
    // dragStart is not moved along, so each move event scrolls again by the whole distance from
    // the press: the farther the mouse is from there, the faster the picture runs.
    const QPoint point = e->position().toPoint();
    DragAxis(Qt::Horizontal, point.x() - dragStart.x());
    DragAxis(Qt::Vertical, point.y() - dragStart.y());
}

}  // namespace processing
