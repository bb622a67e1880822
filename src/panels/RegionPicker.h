// The screen region picker: a modal overlay over a frozen, darkened copy of the screen on which the user
// drags a rectangle inside an allowed area. Coordinates given and returned are screen coordinates.
#pragma once

#include <QPixmap>
#include <QRect>
#include <optional>

#include "picture/Tracker.h"
#include "platform/ModalDialog.h"

namespace panels {

class CRegionPicker : public platform::ModalDialog {
    Q_OBJECT
public:
    static constexpr int kInitialHalfSize = 40;  // a new selection starts 80 pixels square
    static constexpr int kMinDragDistance = 25;  // a dragged corner keeps this far from the start
    static constexpr int kNearCornerOffset = 4;
    static constexpr int kMinConfirmSize = 6;  // smaller selections get no OK and Cancel buttons

    // The screen as the picker shows it: its rectangle in points and its pixels, whose device pixel ratio
    // says how many pixels a point has on a scaled screen.
    struct ScreenCopy {
        QRect rect;
        QPixmap pixels;
    };
    static ScreenCopy CopyScreen();

    // Over the screen as it is now.
    explicit CRegionPicker(QWidget* owner = nullptr);
    explicit CRegionPicker(const ScreenCopy& copy, QWidget* owner = nullptr);

    bool SetAllowedArea(const QRect& area);
    // The chosen rectangle; false when there is none.
    bool GetSelection(QRect* rect) const;
    // The selection in the overlay's own coordinates, for drawing and tests.
    const picture::CRectTracker& Tracker() const { return tracker; }

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ShowButtons(bool show);
    void ClearSelection();
    void UpdateCursor(const QPoint& point);

    QPoint origin;  // the screen's top-left corner: overlay coordinates are screen coordinates minus it
    QRect allowed;  // in overlay coordinates
    QPixmap screen;
    QPixmap dark;
    bool selection = false;
    bool dragging = false;
    QPoint dragStart;
    picture::CRectTracker tracker;
};

// Runs a picker over `allowed` (screen coordinates) through the prompt service; nothing when cancelled.
std::optional<QRect> PickScreenRegion(const QRect& allowed, QWidget* owner);

}  // namespace panels
