/*
 * Arranges child widgets in a grid whose divisions the user cannot drag. Rows and columns are
 * tracks with an ideal and a minimum size; TrackSizes turns them into pixels, PaneRect adds these
 * up to a cell's rectangle, and RecalcLayout applies it to each pane. SetColumnInfo and SetRowInfo
 * only store their values, which take effect at the next layout, caused by a resize, SetPane or
 * FixGaps.
 */
#include "ui/FixedSplitter.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

// There is at least one row and one column, whatever is asked for. The pane count is taken from
// the two track vectors, so they must be declared before `panes` in the class.
CFixedSplitter::CFixedSplitter(int rowCount, int columnCount, QWidget* parent)
    : QWidget(parent),
      rows(std::max(rowCount, 1)),
      columns(std::max(columnCount, 1)),
      panes(rows.size() * columns.size(), nullptr) {}

void CFixedSplitter::SetPane(int row, int column, QWidget* pane, QSize idealSize) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
        return;
    }
    // Panes are stored row by row: with 3 columns, row 1, column 2 is slot 5.
    panes[row * columns.size() + column] = pane;
    if (pane != nullptr) {
        pane->setParent(this);
        pane->show();
    }
    // The ideal size belongs to the whole row and column, so the last valid size given for any of
    // their panes wins. The minimums are not touched.
    if (idealSize.isValid()) {
        columns[column].ideal = idealSize.width();
        rows[row].ideal = idealSize.height();
    }
    RecalcLayout();
}

QWidget* CFixedSplitter::GetPane(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
        return nullptr;
    }
    return panes[row * columns.size() + column];
}

void CFixedSplitter::SetColumnInfo(int column, int ideal, int minimum) {
    if (column >= 0 && column < ColumnCount()) {
        columns[column] = {std::max(ideal, 0), std::max(minimum, 0)};
    }
}

void CFixedSplitter::SetRowInfo(int row, int ideal, int minimum) {
    if (row >= 0 && row < RowCount()) {
        rows[row] = {std::max(ideal, 0), std::max(minimum, 0)};
    }
}

void CFixedSplitter::FixGaps() {
    gap = 1;
    RecalcLayout();
}

// Tracks take their ideal size in order and the last takes the rest: 300 pixels with ideals 100
// and 80 and a gap of 1 give 100, 80 and 118.
std::vector<int> CFixedSplitter::TrackSizes(const std::vector<Track>& tracks, int available, int gap) {
    std::vector<int> sizes(tracks.size(), 0);
    int left = available;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const bool last = i + 1 == tracks.size();
        int size = last ? left : std::min(tracks[i].ideal, left);
        // A track that cannot reach its minimum collapses, leaving its room to those after it.
        // With 60 pixels, an ideal of 100 and a minimum of 80, the first gets 0 and the last 59,
        // since the gap still counts.
        if (size < tracks[i].minimum && !last) {
            size = 0;
        }
        sizes[i] = std::max(size, 0);
        left = std::max(left - sizes[i] - gap, 0);
    }
    return sizes;
}

QRect CFixedSplitter::PaneRect(int row, int column) const {
    const std::vector<int> widths = TrackSizes(columns, width(), gap);
    const std::vector<int> heights = TrackSizes(rows, height(), gap);
    int x = 0;
    for (int c = 0; c < column; ++c) {
        x += widths[c] + gap;
    }
    int y = 0;
    for (int r = 0; r < row; ++r) {
        y += heights[r] + gap;
    }
    return {x, y, widths[column], heights[row]};
}

void CFixedSplitter::RecalcLayout() {
    for (int r = 0; r < RowCount(); ++r) {
        for (int c = 0; c < ColumnCount(); ++c) {
            if (QWidget* pane = GetPane(r, c)) {
                pane->setGeometry(PaneRect(r, c));
            }
        }
    }
    // Moving panes shifts the gaps, which this widget paints itself.
    update();
}

void CFixedSplitter::resizeEvent(QResizeEvent*) {
    RecalcLayout();
}

// Only the gaps show: in the skin's border grey.
void CFixedSplitter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(189, 189, 189));
}

// Presses and drags are swallowed: nothing in the layout follows the mouse.
void CFixedSplitter::mousePressEvent(QMouseEvent* e) {
    e->accept();
}
void CFixedSplitter::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
}
void CFixedSplitter::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}
void CFixedSplitter::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
}

}  // namespace ui
