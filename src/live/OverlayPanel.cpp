/*
 * Binds the dialog's controls to the shared overlay settings in both directions, driven by one
 * table of rows. A control's notification makes the panel build a changed copy of the settings and
 * hand it to the state; the state's Changed signal then comes back and refills the controls. The
 * `showing` flag breaks that circle while the controls are being filled. Colours take another
 * path: the swatches let the mouse through, so the panel itself hit-tests, paints and edits them.
 */
#include "live/OverlayPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "live/OverlayState.h"
#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "res/BitmapIds.h"
#include "res/ControlIds.h"
#include "ui/SkinNumberEdit.h"

namespace live {

using namespace res::ids::overlays;
using measurelib::OverlayKind;

namespace {

// The controls of each overlay's row; 0 where it has none.
struct Row {
    OverlayKind kind;
    int shown;
    int colour;
    // Zero for the scale bar and the text, so it is tested before each use; the switch and the
    // colour are present in every row.
    int width;
};
constexpr Row kRows[] = {
    {OverlayKind::Crosshair, kCrosshairShown, kCrosshairColour, kCrosshairWidth},
    {OverlayKind::Grid, kGridShown, kGridColour, kGridWidth},
    {OverlayKind::ScaleBar, kScaleBarShown, kScaleBarColour, 0},
    {OverlayKind::Reticle, kReticleShown, kReticleColour, kReticleWidth},
    {OverlayKind::Text, kTextShown, kTextColour, 0},
};
// Limits both what the width fields accept and what ShowOverlays puts into them.
constexpr int kMaxLineWidth = 10;
constexpr int kMaxGridDivisions = 50;
constexpr int kMaxRings = 20;

// The corners in the order the list shows them.
constexpr Qt::Corner kCorners[] = {Qt::BottomRightCorner, Qt::BottomLeftCorner, Qt::TopRightCorner,
                                   Qt::TopLeftCorner};
// Must stay in the order of kCorners: a list index found with one array is used with the other.
// The names are only marked for translation here and are translated when the list is filled.
const char* const kCornerNames[] = {
    QT_TRANSLATE_NOOP("live", "Lower right"), QT_TRANSLATE_NOOP("live", "Lower left"),
    QT_TRANSLATE_NOOP("live", "Upper right"), QT_TRANSLATE_NOOP("live", "Upper left")};

}  // namespace

COverlayPanel::COverlayPanel(OverlayState& state, QWidget* parent)
    : CSkinPanel(kDialog, parent), state(state) {
    SkinButtons({kCrosshairShown, kGridShown, kScaleBarShown, kReticleShown, kTextShown, kBurnIn},
                res::kSkinCheckBox, 0);
    SkinButton(kCentre, res::kSkinPushButton);
    SkinList(kBarCorner, res::kSkinComboBoxNarrow);
    // Leaves a control alone when it is absent or is not a number edit.
    const auto range = [this](int id, int minimum, int maximum) {
        if (auto* edit = ItemAs<ui::CSkinNumberEdit>(id)) {
            edit->SetRange(minimum, maximum);
        }
    };
    for (const Row& row : kRows) {
        if (row.width != 0) {
            range(row.width, 1, kMaxLineWidth);
        }
        // A click on a swatch reaches the panel, which opens the colour dialog.
        if (QWidget* swatch = Item(row.colour)) {
            swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    range(kGridRows, 1, kMaxGridDivisions);
    range(kGridColumns, 1, kMaxGridDivisions);
    range(kRings, 1, kMaxRings);
    // The list needs its entries before the first ShowOverlays selects one of them.
    if (platform::ListControl* corners = platform::AsListControl(Item(kBarCorner))) {
        for (const char* name : kCornerNames) {
            corners->AddString(QCoreApplication::translate("live", name));
        }
    }
    connect(&state, &OverlayState::Changed, this, &COverlayPanel::ShowOverlays);
    // Changed comes only with a later change, so the first filling is done by hand.
    ShowOverlays();
}

void COverlayPanel::ShowOverlays() {
    const measurelib::Overlays& overlays = state.Overlays();
    // Without this, a notification from a half-filled dialog would let TakeControls write a
    // mixture of old and new values back to the state.
    showing = true;
    for (const Row& row : kRows) {
        SetChecked(row.shown, overlays.Shown(row.kind));
        if (row.width != 0) {
            // The field holds whole numbers within its range: a width of 2.6 shows as 3, and 0.3
            // rounds to 0 and is raised to 1.
            SetItemInt(row.width,
                       std::clamp(int(std::lround(overlays.Look(row.kind).width)), 1, kMaxLineWidth));
        }
    }
    // Written only when different, so that a keystroke coming back through Changed does not
    // rewrite the field being typed in.
    if (ItemText(kText) != overlays.text) {
        SetItemText(kText, overlays.text);
    }
    SetItemInt(kGridRows, overlays.gridRows);
    SetItemInt(kGridColumns, overlays.gridColumns);
    // Compares numbers, not text: with a spacing of 2.5, a typed "2.50" stays as it is. Text that
    // does not parse is replaced, by an empty field when the spacing is 0.
    if (bool ok = false; ItemText(kGridSpacing).toDouble(&ok) != overlays.gridSpacing || !ok) {
        SetItemText(kGridSpacing,
                    overlays.gridSpacing > 0 ? QString::number(overlays.gridSpacing) : QString());
    }
    if (platform::ListControl* corners = platform::AsListControl(Item(kBarCorner))) {
        // The position in kCorners is the list index, so the top right corner selects entry 2.
        corners->SetCurSel(int(std::find(std::begin(kCorners), std::end(kCorners), overlays.barCorner) -
                               std::begin(kCorners)));
    }
    SetItemInt(kRings, overlays.reticleRings);
    SetChecked(kBurnIn, state.BurnIn());
    showing = false;
    // The swatches are painted by the panel, so a changed colour appears only with a repaint.
    update();
}

void COverlayPanel::TakeControls() {
    if (showing) {
        return;
    }
    // Starts from the present settings, so what no control here holds, such as the colours and the
    // crosshair's position, is carried over.
    measurelib::Overlays overlays = state.Overlays();
    // A field that is empty, unreadable, zero or negative keeps the former value, as happens
    // halfway through typing a new number.
    const auto number = [this](int id, int fallback) {
        bool ok = false;
        const int value = GetItemInt(id, &ok);
        return ok && value > 0 ? value : fallback;
    };
    for (const Row& row : kRows) {
        overlays.Look(row.kind).shown = IsChecked(row.shown);
        if (row.width != 0) {
            overlays.Look(row.kind).width = number(row.width, int(overlays.Look(row.kind).width));
        }
    }
    overlays.text = ItemText(kText);
    overlays.gridRows = number(kGridRows, overlays.gridRows);
    overlays.gridColumns = number(kGridColumns, overlays.gridColumns);
    // A spacing that is not a positive number divides the picture into rows and columns.
    bool ok = false;
    const double spacing = ItemText(kGridSpacing).trimmed().toDouble(&ok);
    overlays.gridSpacing = ok && spacing > 0 ? spacing : 0;
    if (const platform::ListControl* corners = platform::AsListControl(Item(kBarCorner))) {
        // Without a selection the index is out of range and the corner stays as it was.
        if (const int index = corners->GetCurSel(); index >= 0 && index < int(std::size(kCorners))) {
            overlays.barCorner = kCorners[index];
        }
    }
    overlays.reticleRings = number(kRings, overlays.reticleRings);
    state.SetOverlays(overlays);
    state.SetBurnIn(IsChecked(kBurnIn));
}

// An id that belongs to no row does nothing, and a cancelled dialog leaves the settings untouched.
void COverlayPanel::ChooseColour(int swatchId) {
    for (const Row& row : kRows) {
        if (row.colour != swatchId) {
            continue;
        }
        const QColor current = state.Overlays().Look(row.kind).colour;
        if (const std::optional<QColor> chosen = platform::Prompts().ChooseColor(current, window())) {
            // Copied after the dialog closes, so changes made to the state while it was open are
            // not overwritten.
            measurelib::Overlays overlays = state.Overlays();
            overlays.Look(row.kind).colour = *chosen;
            state.SetOverlays(overlays);
        }
    }
}

void COverlayPanel::OnCommand(int controlId, int notifyCode) {
    // Tested before the general click below, because TakeControls does not touch the crosshair's
    // position.
    if (controlId == kCentre && notifyCode == platform::kClicked) {
        measurelib::Overlays overlays = state.Overlays();
        overlays.crosshairAt = {0.5, 0.5};
        state.SetOverlays(overlays);
        return;
    }
    // Whichever control reports, all of them are read again; the state ignores the result if
    // nothing differs.
    if (notifyCode == platform::kClicked || notifyCode == platform::kEditChange ||
        notifyCode == platform::kSelChange) {
        TakeControls();
        return;
    }
    CSkinPanel::OnCommand(controlId, notifyCode);
}

void COverlayPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        for (const Row& row : kRows) {
            const QWidget* swatch = Item(row.colour);
            if (swatch != nullptr && swatch->geometry().contains(e->position().toPoint())) {
                ChooseColour(row.colour);
                return;
            }
        }
    }
    CSkinPanel::mousePressEvent(e);
}

void COverlayPanel::paintEvent(QPaintEvent* e) {
    CSkinPanel::paintEvent(e);
    QPainter painter(this);
    for (const Row& row : kRows) {
        if (const QWidget* swatch = Item(row.colour)) {
            painter.fillRect(swatch->geometry(), state.Overlays().Look(row.kind).colour);
            painter.setPen(QColor(128, 128, 128));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
            // outline is shrunk to stay on the swatch: 19 by 11 for a swatch of 20 by 12.
            painter.drawRect(swatch->geometry().adjusted(0, 0, -1, -1));
        }
    }
}

}  // namespace live
