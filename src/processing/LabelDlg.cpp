/*
 * Edits the text, date, time and colour that the processor's label object holds for the picture.
 * User input is written to the labels through OnCommand and ChooseColour, while RefreshLabelPanel
 * copies the other way, from the labels to the controls. The colour swatch is drawn and hit-tested
 * by the panel itself from swatchColor. Saving is left to whoever receives SaveRequested.
 */
#include "processing/LabelDlg.h"

#include <QMouseEvent>
#include <QPainter>

#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"

namespace processing {

using namespace res::ids::label;

CLabelDlg::CLabelDlg(Peers peers, QWidget* parent) : CSkinPanel(kDialog, parent), peers(peers) {
    SkinButton(kSave, res::kSkinPushButton);
    SkinButtons({kDate, kTime}, res::kSkinCheckBox, 0);
    // A click on the swatch reaches the panel, which opens the colour dialog.
    if (QWidget* swatch = Item(kColorSwatch)) {
        swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Changes only what the panel paints; ChooseColour writes the colour to the labels separately.
void CLabelDlg::SetSwatchColor(const QColor& color) {
    swatchColor = color;
    update();
}

void CLabelDlg::ResetLabelPanel() {
    SetChecked(kDate, false);
    SetChecked(kTime, false);
    SetItemText(kText, {});
    peers.document.Processor().Labels().SetText({});
}

void CLabelDlg::RefreshLabelPanel() {
    const picture::CImageProcessor& processor = peers.document.Processor();
    SetChecked(kDate, processor.Labels().ShowDate() != 0);
    SetChecked(kTime, processor.Labels().ShowTime() != 0);
    // Edits are written to the labels as they happen, so a refresh while typing finds both texts
    // equal and leaves the edit box alone.
    if (ItemText(kText) != processor.Labels().Text()) {
        SetItemText(kText, processor.Labels().Text());
    }
    SetSwatchColor(processor.Labels().Colour());
}

void CLabelDlg::ChooseColour() {
    // A cancelled dialog returns no colour, and both the swatch and the labels keep theirs.
    if (const std::optional<QColor> chosen = platform::Prompts().ChooseColor(swatchColor, window())) {
        SetSwatchColor(*chosen);
        peers.document.Processor().Labels().SetColour(*chosen);
    }
}

void CLabelDlg::OnCommand(int controlId, int notifyCode) {
    picture::CImageProcessor& processor = peers.document.Processor();
    // Has to come before the click filter below, which would drop edit notifications.
    if (controlId == kText && notifyCode == platform::kEditChange) {
        processor.Labels().SetText(ItemText(kText));
        peers.view.update();
        return;
    }
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kDate:
            processor.Labels().SetShowDate(IsChecked(kDate) ? 1 : 0);
            peers.view.update();
            break;
        case kTime:
            processor.Labels().SetShowTime(IsChecked(kTime) ? 1 : 0);
            peers.view.update();
            break;
        case kSave:
            // Without a picture the click does nothing and no signal is sent.
            if (processor.HasImage()) {
                Q_EMIT SaveRequested();
            }
            break;
        default:
            CSkinPanel::OnCommand(controlId, notifyCode);
            break;
    }
}

void CLabelDlg::mousePressEvent(QMouseEvent* e) {
    const QWidget* swatch = Item(kColorSwatch);
    // The swatch lets mouse events through, so its rectangle is tested here in the panel's
    // coordinates. Other presses go on to the base class.
    if (e->button() == Qt::LeftButton && swatch != nullptr &&
        swatch->geometry().contains(e->position().toPoint())) {
        ChooseColour();
        return;
    }
    CSkinPanel::mousePressEvent(e);
}

void CLabelDlg::paintEvent(QPaintEvent* e) {
    // The base class paints first; the swatch would otherwise be covered by the panel's own
    // painting.
    CSkinPanel::paintEvent(e);
    if (const QWidget* swatch = Item(kColorSwatch)) {
        QPainter painter(this);
        painter.fillRect(swatch->geometry(), swatchColor);
        painter.setPen(QColor(128, 128, 128));
        // A one-pixel outline drawn by drawRect reaches one pixel past the given width and height.
        // For a 20 by 10 swatch the rectangle is reduced to 19 by 9, and the outline then covers
        // exactly 20 by 10.
        painter.drawRect(swatch->geometry().adjusted(0, 0, -1, -1));
    }
}

}  // namespace processing
