// A popup menu drawn in the skin's colours with items 30 pixels high and at least 100 wide, wider where
// an item's text needs it (the menu takes the width of its widest item). The window that shows it
// receives the chosen item as a command.
#pragma once

#include <QMenu>

namespace platform {
class Window;
}

namespace ui {

class CSkinMenu : public QMenu {
    Q_OBJECT
public:
    // Item flags as the owner passes them.
    enum ItemFlag : unsigned { kGrayed = 0x1, kDisabled = 0x2, kSeparator = 0x800 };
    static constexpr QSize kItemSize{100, 30};
    static constexpr int kMaxTextBytes = 31;

    explicit CSkinMenu(QWidget* parent = nullptr);

    // Appends an item; the menu keeps at most 31 bytes of its text (whole characters).
    QAction* AppendItem(unsigned flags, int commandId, const QString& text);
    // Shows the menu at `globalPos` and hands the chosen item to `owner` as a command; the chosen
    // command id, or 0 when the menu was dismissed.
    int TrackPopupMenu(const QPoint& globalPos, platform::Window* owner);

    static QString LimitText(const QString& text);
    QSize MeasureItem(const QString& text) const;
    // Where an item's text is drawn inside the item's rectangle, and in which font.
    static QRect TextRect(const QRect& itemRect);
    const QFont& ItemFont() const { return itemFont; }
    void DrawItem(QPainter& painter, const QRect& rect, const QString& text, bool selected,
                  bool grayed) const;

    static int CommandOf(const QAction* action);

private:
    QFont itemFont;
    // The skin's menu colours.
    const QColor textColor;
    const QColor backColor;
    const QColor highlightColor;
    const QColor highlightTextColor;
};

}  // namespace ui
