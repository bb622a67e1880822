/*
 * Edits the two level points of an open picture in a frameless modal window. The image processor
 * holds the points in force and the histogram, and the controls only display them. Slider and edit
 * messages and the automatic button change the processor first and refresh the controls after it,
 * while painting reads the processor again. The points found at construction are kept, so that
 * cancelling or rejecting the dialog can put them back.
 */
#include "processing/LevelsDlg.h"
#include <QCoreApplication>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>
#include <algorithm>

#include "picture/ImageProcessor.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"

namespace processing {

using namespace res::ids::levels;

int CLevelsDlg::Run(picture::CImageProcessor& processor, QWidget* owner) {
    // The host lives on the stack and owns the panel as its child, so both are gone when Run
    // returns and no pointer from Of may be kept beyond that.
    QDialog host(owner, Qt::Dialog | Qt::FramelessWindowHint);
    auto* dialog = new CLevelsDlg(processor, host);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialog);
    host.setWindowTitle(QCoreApplication::translate("processing", "Levels"));
    host.setFixedSize(dialog->size());
    // A rounded rectangle with corners of an 18 × 15 ellipse.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(dialog->size())), 9.0, 7.5);
    host.setMask(QRegion(outline.toFillPolygon().toPolygon()));
    return platform::Prompts().RunModal(kDialog, host);
}

CLevelsDlg* CLevelsDlg::Of(QDialog& dialog) {
    return dialog.findChild<CLevelsDlg*>();
}

CLevelsDlg::CLevelsDlg(picture::CImageProcessor& processor, QDialog& host)
    : CSkinPanel(kDialog, &host), processor(processor), host(host) {
    SkinButtons({kAuto, kOk, kCancel}, res::kSkinPushButton);
    // The template's item only marks the place: the slider takes over its geometry, id and
    // accessible name. Without the item range stays null, which is why later uses test it.
    if (QWidget* place = Item(kRangePlace)) {
        range = new ui::CSkinRangeSlider(this);
        range->Create(this, place->geometry(), kRangePlace, res::kBmpRangeBarLevels, res::kBmpRangeThumbLower,
                      res::kBmpRangeThumbUpper);
        range->SetRange(0, 255);
        range->setAccessibleName(place->accessibleName());
        place->hide();
    }
    for (int id : {kBlack, kWhite}) {
        if (auto* edit = ItemAs<ui::CSkinNumberEdit>(id)) {
            edit->SetRange(0, 255);
        }
    }
    if (QWidget* title = Item(kTitle)) {
        title->setAttribute(Qt::WA_TranslucentBackground);
    }
    // The bins must be counted before the first paint draws them, and the restore points read
    // before a control can change the levels.
    processor.ComputeHistogram();
    restoreBlack = processor.Adjust().LevelsBlack();
    restoreWhite = processor.Adjust().LevelsWhite();
    ShowPoints(restoreBlack, restoreWhite);
    // Escape and the window's close rejects the dialog: that is Cancel too.
    connect(&host, &QDialog::rejected, this, [this] { RestorePoints(); });
}

void CLevelsDlg::ShowPoints(int black, int white) {
    SetItemInt(kBlack, black);
    SetItemInt(kWhite, white);
    ShowThumbs(black, white);
}

// Leaves the edits alone, so it can run while the user is typing in one. The markers are drawn
// from the processor's levels, not from these arguments, so the two must agree.
void CLevelsDlg::ShowThumbs(int black, int white) {
    if (range != nullptr) {
        range->SetValues(black, white);
    }
    update(HistogramArea().adjusted(-1, -1, 1, 1));
}

void CLevelsDlg::RestorePoints() {
    processor.SetLevels(restoreBlack, restoreWhite);
}

void CLevelsDlg::SetPoints(int black, int white) {
    processor.SetLevels(black, white);
    ShowPoints(black, white);
}

QRect CLevelsDlg::HistogramArea() const {
    const QWidget* area = Item(kHistogram);
    return area != nullptr ? area->geometry() : QRect();
}

// The bar is full at four times the average and cut there, so one huge bin cannot flatten the
// rest. With an average of 100, a count of 100 gives 100 * 110 / 400 = 27, a count of 3 gives 0,
// and 400 or more gives 110. An average of 0 (fewer than 256 counts in all) gives a non-empty bin
// the full bar without dividing by zero.
int CLevelsDlg::BarHeight(int count, int average) {
    if (average <= 0 || count >= 4 * average) {
        return average <= 0 && count == 0 ? 0 : kBarAreaHeight;
    }
    return std::min(kBarAreaHeight,
                    static_cast<int>(static_cast<long long>(count) * kBarAreaHeight / (4LL * average)));
}

// Starts one pixel in, as the bars do. At width 257 the value 128 lands on left + 129, exactly on
// the bar of bin 128.
int CLevelsDlg::MarkerX(int left, int width, int value) {
    return left + 1 + value * (width - 1) / 256;
}

platform::LResult CLevelsDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == ui::kMsgRangeSliderMoved && range != nullptr) {
        SetPoints(range->GetLower(), range->GetUpper());
        return 0;
    }
    if (msg == ui::kMsgEditTextUpdate && (wParam == kBlack || wParam == kWhite)) {
        const int black = GetItemInt(kBlack);
        const int white = GetItemInt(kWhite);
        // Black above white is not taken (the thumbs cannot cross): the levels and the thumbs stay, and the
        // edits show them again when the typing ends. Typing "150" over a black of 100 passes through 1 and
        // 15 on the way.
        if (black <= white) {
            processor.SetLevels(black, white);
            // Only the thumbs and markers follow here; writing the edits would replace the text
            // the user is still typing.
            ShowThumbs(black, white);
        }
        return 0;
    }
    if (msg == ui::kMsgKillFocus && (wParam == kBlack || wParam == kWhite)) {
        ShowPoints(processor.Adjust().LevelsBlack(), processor.Adjust().LevelsWhite());
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CLevelsDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kAuto:
            SetPoints(processor.Adjust().AutoBlack(), processor.Adjust().AutoWhite());
            break;
        case kOk:
            host.done(kOk);
            break;
        case kCancel:
            // done() emits rejected only when its code is QDialog::Rejected, and kCancel is a
            // button id, so the points are restored here rather than left to that signal.
            RestorePoints();
            host.done(kCancel);
            break;
        default:
            break;
    }
}

void CLevelsDlg::paintEvent(QPaintEvent* e) {
    CSkinPanel::paintEvent(e);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 20), QColor(250, 250, 250));
    const QRect area = HistogramArea();
    painter.fillRect(area, QColor(191, 191, 191));
    long long sum = 0;
    for (int count : processor.Adjust().Histogram()) {
        sum += count;
    }
    const int average = static_cast<int>(sum / 256);
    painter.setPen(QColor(0, 0, 222));
    // One pixel in from the area's left and bottom edges.
    const int base = area.top() + area.height() - 2;
    for (int i = 0; i < 256; ++i) {
        const int bar = BarHeight(processor.Adjust().Histogram()[i], average);
        if (bar > 0) {
            const int x = area.left() + 1 + i;
            // Both ends are drawn, so the + 1 makes the line exactly bar pixels long: a bar of 27
            // runs from base up to base - 26.
            painter.drawLine(x, base, x, base - bar + 1);
        }
    }
    const int top = area.top() + 1;
    const int bottom = area.top() + area.height() - 2;
    painter.setPen(Qt::black);
    const int blackX = MarkerX(area.left(), area.width(), processor.Adjust().LevelsBlack());
    painter.drawLine(blackX, top, blackX, bottom);
    painter.setPen(Qt::white);
    const int whiteX = MarkerX(area.left(), area.width(), processor.Adjust().LevelsWhite());
    painter.drawLine(whiteX, top, whiteX, bottom);
}

// A press anywhere on the dialog's own surface drags the window.
void CLevelsDlg::mousePressEvent(QMouseEvent* e) {
    // A press at (500, 300) on a window at (420, 260) stores (80, 40); moving the mouse to (510,
    // 300) then puts the window at (430, 260).
    dragOffset = e->globalPosition().toPoint() - host.frameGeometry().topLeft();
}

void CLevelsDlg::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) != 0) {
        host.move(e->globalPosition().toPoint() - dragOffset);
    }
}

}  // namespace processing
