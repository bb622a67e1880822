// A picture pane (dialog 597) with its own image processor: the compare window beside the live image and
// each pane of the split window. Grey around the picture, scroll bars in units of 10 pixels, dragging
// with the left button scrolls faster the farther the mouse is from where it was pressed.
#pragma once

#include <QBrush>
#include <QStringList>
#include <memory>

#include "platform/Panel.h"

class QScrollBar;

namespace picture {
class CImageProcessor;
}

namespace processing {

class CPicturePane : public platform::Panel {
    Q_OBJECT
public:
    static constexpr int kScrollUnit = 10;
    static constexpr int kPageUnits = 5;
    static constexpr int kDragUnitPixels = 50;

    // A bar in the units of the scroll bars: range 0 … max, `page` units shown, position `pos`.
    struct ScrollAxis {
        int max = -1;
        int page = 0;
        int pos = 0;
        // The last position the view can start at.
        int End() const { return std::max(0, max - page + 1); }
    };
    enum class ScrollRequest { kLineBack, kLineForward, kPageBack, kPageForward, kToStart, kToEnd };

    explicit CPicturePane(QWidget* parent = nullptr);
    ~CPicturePane() override;

    picture::CImageProcessor& Processor() { return *processor; }

    // Opens the file without its note; an empty path clears the picture. The open's result.
    bool ShowFile(const QString& path);
    bool SavePicture(const QString& path);
    // Channel i (0 red, 1 green, 2 blue; any other a full copy) of `source`'s picture as 8-bit grey, at
    // zoom 1, without stamp or file path. False when `source` has no picture.
    bool ShowChannel(picture::CImageProcessor& source, int channel);
    void SetPaneZoom(float zoom);
    void FitPane();
    float PaneZoom() const;
    void MirrorPane();
    void FlipPane();
    // The first of the strip's selected pictures unless it is a video or raw frame; else the pane is empty.
    void LoadFirstSelection(const QStringList& selection);
    void SetBackground(const QColor& colour);

    // Size of the picture control and the scroll bars, both back at 0.
    void Relayout();
    void Scroll(Qt::Orientation axis, ScrollRequest request);
    QPoint ScrollOffset() const { return QPoint(horizontal.pos, vertical.pos) * kScrollUnit; }
    const ScrollAxis& Axis(Qt::Orientation axis) const {
        return axis == Qt::Horizontal ? horizontal : vertical;
    }
    QScrollBar* Bar(Qt::Orientation axis) const {
        return axis == Qt::Horizontal ? horizontalBar : verticalBar;
    }
    // The picture control: at the pane's origin with the zoomed picture's size.
    QWidget* PictureControl() const;
    // Where the picture is drawn in the pane's client area.
    QRect PicturePlacement() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QSize ClientSize() const;
    void SetPosition(Qt::Orientation axis, int pos);
    void SyncBars();
    void DragAxis(Qt::Orientation axis, int distance);

    std::unique_ptr<picture::CImageProcessor> processor;
    float paneZoom = 1.0f;
    ScrollAxis horizontal;
    ScrollAxis vertical;
    QPoint dragStart;
    QBrush backgroundBrush{QColor(189, 189, 189)};
    QScrollBar* horizontalBar = nullptr;
    QScrollBar* verticalBar = nullptr;
    bool syncing = false;
};

}  // namespace processing
