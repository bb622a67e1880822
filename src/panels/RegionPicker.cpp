/*
 * Shows a dimmed copy of the screen and lets the user drag, move and resize a rectangle that
 * appears at full brightness. A press starts a selection or hands the mouse to the tracker, moves
 * reshape it, and the release normalises it and decides whether the buttons appear. OK or a
 * double-click ends the dialog with the selection; Escape or the right button first drops the
 * selection and, with none left, cancels. The rectangle is kept in overlay coordinates, and origin
 * converts it from and to screen coordinates at the public calls.
 */
#include "panels/RegionPicker.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/Prompts.h"
#include "res/BitmapIds.h"
#include "res/Bitmaps.h"
#include "res/ControlIds.h"
#include "res/Templates.h"

namespace panels {

using namespace res::ids::regionpicker;

namespace {

constexpr QRect kDefaultAllowed(300, 100, 600, 500);
constexpr QSize kOkSize(39, 18);
constexpr QSize kCancelSize(69, 18);
constexpr int kOkFromRight = 40;
constexpr int kCancelFromRight = 110;
constexpr int kButtonGap = 2;

// Right and bottom one past the last pixel, as the picker's arithmetic counts them.
int RightOf(const QRect& r) {
    // QRect::right() is one less: for kDefaultAllowed this gives 300 + 600 = 900, where right()
    // gives 899.
    return r.left() + r.width();
}
int BottomOf(const QRect& r) {
    return r.top() + r.height();
}

int CursorFor(picture::CRectTracker::Hit hit) {
    using T = picture::CRectTracker;
    switch (hit) {
        case T::kHitTopLeft:
        case T::kHitBottomRight:
            return res::kCurSizeNwse;
        case T::kHitTopRight:
        case T::kHitBottomLeft:
            return res::kCurSizeNesw;
        case T::kHitTop:
        case T::kHitBottom:
            return res::kCurSizeNs;
        case T::kHitLeft:
        case T::kHitRight:
            return res::kCurSizeWe;
        default:
            return res::kCurMove;
    }
}

}  // namespace

// The screen is copied while the arguments are evaluated, before the dialog exists, so the overlay
// cannot appear in its own picture.
CRegionPicker::CRegionPicker(QWidget* owner) : CRegionPicker(CopyScreen(), owner) {}

CRegionPicker::ScreenCopy CRegionPicker::CopyScreen() {
    QScreen* primary = QGuiApplication::primaryScreen();
    ScreenCopy copy;
    copy.rect = primary != nullptr ? primary->geometry() : QRect(0, 0, 1024, 768);
    if (primary != nullptr) {
        copy.pixels = primary->grabWindow(0);
    }
    // Without a primary screen, or when the grab yields nothing, a black picture of the same size
    // keeps the picker usable.
    if (copy.pixels.isNull()) {
        copy.pixels = QPixmap(copy.rect.size());
        copy.pixels.fill(Qt::black);
    }
    return copy;
}

CRegionPicker::CRegionPicker(const ScreenCopy& copy, QWidget* owner)
    : ModalDialog(res::DialogTemplateById(kDialog), owner), origin(copy.rect.topLeft()), screen(copy.pixels) {
    allowed = kDefaultAllowed;
    tracker.limit = allowed;
    tracker.handleColor = QColor(255, 0, 50);
    // The constant background: the screen at half brightness, pixel for pixel (a scaled screen has more
    // pixels than points).
    dark = QPixmap(screen.size());
    // With the same ratio as the copy, both pixmaps cover the same area in points. It must be set
    // before the painter opens on dark.
    dark.setDevicePixelRatio(screen.devicePixelRatio());
    dark.fill(Qt::black);
    {
        QPainter painter(&dark);
        // Half opacity over black halves each channel: 200 becomes 100.
        painter.setOpacity(0.5);
        painter.drawPixmap(0, 0, screen);
    }
    QDialog& host = Dialog();
    host.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const QSize size(copy.rect.width(), copy.rect.height() + 2);
    resize(size);
    host.setFixedSize(size);
    host.move(origin);
    // Without tracking, Qt reports moves only while a button is down, and the cursor would not
    // change over the handles.
    setMouseTracking(true);
    setCursor(res::LoadCursor(res::kCurRegionOverlay));
    setFocusPolicy(Qt::StrongFocus);
    ShowButtons(false);
}

bool CRegionPicker::SetAllowedArea(const QRect& area) {
    // For a screen whose origin is (1920, 0), an area starting at x 2000 starts at x 80 in the
    // overlay. The tracker needs the same limit, or moving and resizing would follow the old area.
    allowed = area.translated(-origin);
    tracker.limit = allowed;
    return true;
}

bool CRegionPicker::GetSelection(QRect* rect) const {
    *rect = tracker.rect.translated(origin);
    return !tracker.rect.isEmpty();
}

// The buttons hang below the selection's right end. With RightOf at 500, Cancel covers x 390 to
// 458 and OK x 460 to 498. The rectangle has to be normalised by then, as the release does.
void CRegionPicker::ShowButtons(bool show) {
    if (show) {
        const QRect& r = tracker.rect;
        if (QWidget* cancel = Item(kCancel)) {
            cancel->setGeometry(
                QRect(QPoint(RightOf(r) - kCancelFromRight, BottomOf(r) + kButtonGap), kCancelSize));
        }
        if (QWidget* ok = Item(kOk)) {
            ok->setGeometry(QRect(QPoint(RightOf(r) - kOkFromRight, BottomOf(r) + kButtonGap), kOkSize));
        }
    }
    ShowItem(kOk, show);
    ShowItem(kCancel, show);
}

void CRegionPicker::ClearSelection() {
    tracker.rect = QRect();
    selection = false;
    ShowButtons(false);
    update();
}

void CRegionPicker::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    if (controlId == kOk) {
        EndDialog(platform::IDOK);
    } else if (controlId == kCancel) {
        ClearSelection();
        EndDialog(platform::IDCANCEL);
    }
}

void CRegionPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, dark);
    // During tracking the moving rectangle is drawn; otherwise the stored one, which may have a
    // negative size in the middle of a drag.
    const QRect shown = tracker.IsTracking() ? tracker.TrackedRect().normalized() : tracker.rect.normalized();
    if (!shown.isEmpty()) {
        // The source is in the copy's pixels, the target in points.
        const qreal ratio = screen.devicePixelRatio();
        // At ratio 2, a selection at (100, 50) of 80 by 80 points takes its pixels from (200,
        // 100), 160 by 160.
        painter.drawPixmap(QRectF(shown), screen,
                           QRectF(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio));
    }
    if (selection) {
        tracker.Draw(painter);
    }
}

void CRegionPicker::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    // Hidden for the length of any left press; the release shows them again if the selection is
    // large enough.
    ShowButtons(false);
    const QPoint point = e->position().toPoint();
    if (!allowed.contains(point)) {
        return;
    }
    const bool onTracker = tracker.HitTest(point) != picture::CRectTracker::kHitNothing;
    if (!onTracker && !selection) {
        dragStart = point;
        dragging = true;
        selection = true;
        const QPoint half(kInitialHalfSize, kInitialHalfSize);
        // A press at (400, 300) selects x 360 to 439 and y 260 to 339, 80 pixels each way, cut off
        // at the allowed area.
        tracker.rect = QRect(point - half, point + half - QPoint(1, 1)) & allowed;
    } else if (onTracker && selection) {
        tracker.BeginTrack(point);
    }
    update();
}

void CRegionPicker::mouseMoveEvent(QMouseEvent* e) {
    // Keyboard focus is needed for Escape to reach keyPressEvent.
    setFocus();
    const QPoint point = e->position().toPoint();
    if (tracker.IsTracking()) {
        tracker.TrackTo(point);
        update();
    } else if (dragging) {
        QPoint corner = point;
        // The far corner keeps its distance from the start, on the side where the mouse is.
        if (std::abs(corner.x() - dragStart.x()) < kMinDragDistance) {
            corner.setX(dragStart.x() + (corner.x() >= dragStart.x() ? kMinDragDistance : -kMinDragDistance));
        }
        if (std::abs(corner.y() - dragStart.y()) < kMinDragDistance) {
            corner.setY(dragStart.y() + (corner.y() >= dragStart.y() ? kMinDragDistance : -kMinDragDistance));
        }
        // Clamping follows the minimum distance, which can push the corner out of the allowed
        // area.
        corner.setX(std::max(corner.x(), allowed.left()));
        corner.setY(std::max(corner.y(), allowed.top()));
        const int left = dragStart.x() + kNearCornerOffset;
        const int top = dragStart.y() + kNearCornerOffset;
        const int right = std::min(RightOf(allowed), corner.x());
        const int bottom = std::min(BottomOf(allowed), corner.y());
        // Not normalised while dragging: the button-up normalises it.
        tracker.rect = QRect(left, top, right - left, bottom - top);
        update();
    }
    UpdateCursor(point);
}

void CRegionPicker::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        if (selection) {
            ClearSelection();
        } else {
            EndDialog(platform::IDCANCEL);
        }
        return;
    }
    if (e->button() != Qt::LeftButton) {
        return;
    }
    if (tracker.IsTracking()) {
        tracker.EndTrack();
    }
    dragging = false;
    // A drag up or to the left leaves negative sizes, which would fail the size test below.
    tracker.rect = tracker.rect.normalized();
    const bool confirmable =
        selection && tracker.rect.width() >= kMinConfirmSize && tracker.rect.height() >= kMinConfirmSize;
    ShowButtons(confirmable);
    update();
}

void CRegionPicker::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends the second press of a double-click here instead of to mousePressEvent, so no new
    // tracking begins.
    if (e->button() == Qt::LeftButton && selection &&
        tracker.HitTest(e->position().toPoint()) != picture::CRectTracker::kHitNothing) {
        tracker.rect = tracker.rect.normalized();
        EndDialog(platform::IDOK);
    }
}

void CRegionPicker::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) {
        ModalDialog::keyPressEvent(e);
        return;
    }
    if (selection) {
        ClearSelection();
    } else {
        EndDialog(platform::IDCANCEL);
    }
}

void CRegionPicker::UpdateCursor(const QPoint& point) {
    const picture::CRectTracker::Hit hit = tracker.HitTest(point);
    // While a new selection is being dragged the overlay cursor stays, even when the mouse passes
    // over a handle.
    if (selection && !dragging && hit != picture::CRectTracker::kHitNothing) {
        setCursor(res::LoadCursor(CursorFor(hit)));
    } else {
        setCursor(res::LoadCursor(res::kCurRegionOverlay));
    }
}

std::optional<QRect> PickScreenRegion(const QRect& allowed, QWidget* owner) {
    CRegionPicker picker(owner);
    picker.SetAllowedArea(allowed);
    QRect chosen;
    // Both tests count: the dialog can end with OK only for GetSelection to find an empty
    // rectangle.
    if (picker.DoModal() != platform::IDOK || !picker.GetSelection(&chosen)) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace panels
