// A splitter whose panes the user cannot resize: rows x columns of panes with 1-pixel gaps, sized by
// the program (ideal sizes, the last row or column takes the rest). Presses and drags over it do nothing
// and the cursor never turns into a resize cursor.
#pragma once

#include <QWidget>
#include <vector>

namespace ui {

class CFixedSplitter : public QWidget {
    Q_OBJECT
public:
    struct Track {
        int ideal = 0;
        int minimum = 0;
    };

    CFixedSplitter(int rows, int columns, QWidget* parent = nullptr);

    // Puts `pane` into a cell; the splitter becomes its parent. Ideal size as the pane's creation size.
    void SetPane(int row, int column, QWidget* pane, QSize idealSize = {});
    QWidget* GetPane(int row, int column) const;
    int RowCount() const { return int(rows.size()); }
    int ColumnCount() const { return int(columns.size()); }

    void SetColumnInfo(int column, int ideal, int minimum = 0);
    void SetRowInfo(int row, int ideal, int minimum = 0);
    // Places the panes for the current size.
    void RecalcLayout();
    // Gaps between panes become 1 pixel (the framework's wider default until then).
    void FixGaps();
    int Gap() const { return gap; }

    // The sizes of tracks with these ideals in `available` pixels with `gap` between them: each takes its
    // ideal while it fits, the last takes what is left, a track below its minimum collapses, none is
    // negative.
    static std::vector<int> TrackSizes(const std::vector<Track>& tracks, int available, int gap);

    QRect PaneRect(int row, int column) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::vector<Track> rows;
    std::vector<Track> columns;
    std::vector<QWidget*> panes;  // row-major; owned through the widget tree
    int gap = 7;
};

}  // namespace ui
