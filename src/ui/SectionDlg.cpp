/*
 * A panel that folds down to its title bar and back, with a toggle button at the right and one
 * content widget below the title. The toggle's click, a delayed click on the title bar and
 * SetExpanded all end in ApplyToggle, which takes the state from the toggle, resizes the section
 * and tells the parent. The children are laid out again by PlaceChildren on each resize.
 */
#include "ui/SectionDlg.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/DialogTemplate.h"
#include "res/BitmapIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinButton.h"
#include "ui/SkinFile.h"

namespace ui {
namespace {

// Dialog 135: 118 x 110 dialog units in Arial 8, its title line one unit high, 10 units from the top.
QRect InPixels(const QRect& dialogUnits) {
    platform::DialogTemplate section;
    section.fontFamily = QStringLiteral("Arial");
    section.fontPointSize = 8;
    return platform::DialogUnitsToPixels(dialogUnits, section);
}

}  // namespace

CSectionDlg::CSectionDlg(QWidget* parent) : platform::Window(parent) {
    resize(InPixels({0, 0, 118, 110}).size());
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    arial.setPointSize(8);
    setFont(arial);
    background = LoadSkinFile(kPanelSmallBackground);

    titleLine = new QWidget(this);
    platform::SetControlId(titleLine, kTitleLineId);
    titleLine->setGeometry(InPixels({0, 10, 118, 1}));
    // Hidden, yet still used for measuring: TitleHeight reads its bottom edge, and PlaceChildren
    // hangs the content from its top.
    titleLine->hide();

    title = new QLabel(this);
    platform::SetControlId(title, kTitleId);
    // Lets clicks on the caption reach the section, whose mousePressEvent does the toggling.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = arial;
    bold.setBold(true);
    title->setFont(bold);

    toggle = new CSkinButton(this, CSkinButton::kCheckBox);
    platform::SetControlId(toggle, kToggleId);
    toggle->SetSkin(res::kBmpSectionCollapsed, res::kBmpSectionExpanded, 0, 0, 0);
    toggle->setFocusPolicy(Qt::NoFocus);
    // Qt holds back resize events until a widget is shown, so the first layout is done by hand,
    // once the three children exist.
    PlaceChildren();
}

void CSectionDlg::SetContent(QWidget* panel) {
    content = panel;
    if (panel != nullptr) {
        panel->setParent(this);
        // setParent hides a widget, so it has to be shown again.
        panel->show();
    }
    PlaceChildren();
}

void CSectionDlg::SetExpanded(bool on) {
    if (on == expanded) {
        return;
    }
    expanded = on;
    // Must come before ApplyToggle, which reads the new state back from the toggle.
    toggle->SetCheck(on);
    ApplyToggle();
}

int CSectionDlg::TitleHeight() const {
    // QRect's bottom is the last row inside it, hence the 1: a line at y 16 that is 2 high has
    // bottom 17, giving a title height of 18.
    return titleLine->geometry().bottom() + 1;
}

void CSectionDlg::SetTitle(const QString& text) {
    title->setText(text);
    // The section and its toggle go by the title for assistive technology.
    setAccessibleName(text);
    toggle->setAccessibleName(text);
}

QString CSectionDlg::Title() const {
    return title->text();
}

void CSectionDlg::ShowToggle(bool on) {
    toggle->setEnabled(on);
    toggle->setVisible(on);
}

void CSectionDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kToggleId && notifyCode == platform::kClicked) {
        ApplyToggle();
    }
}

void CSectionDlg::OnTimer(int id) {
    if (id == kClickTimer) {
        // Makes the timer fire once per click; ApplyToggle then uses whatever state the toggle has
        // by now.
        KillTimer(kClickTimer);
        ApplyToggle();
    }
}

// A click on the section itself (its title bar) flips the toggle at once and acts a moment later, so
// the toggle is seen to change before the page re-stacks.
void CSectionDlg::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (e->button() != Qt::LeftButton || (content != nullptr && content->geometry().contains(at))) {
        return;
    }
    toggle->SetCheck(!toggle->GetCheck());
    SetTimer(kClickTimer, kClickDelayMs);
}

void CSectionDlg::ApplyToggle() {
    expanded = toggle->GetCheck();
    if (fullRect.isEmpty()) {
        // Recorded at the first toggle and reused while it is not empty, so the section must still
        // have its expanded size at that moment.
        fullRect = geometry();
        titleRect = QRect(fullRect.left(), fullRect.top(), fullRect.width(), TitleHeight());
    }
    resize(expanded ? fullRect.size() : titleRect.size());
    update();
    // Sent after the resize, so the parent can re-stack using the new height.
    platform::SendToParent(this, ui::kMsgSectionToggled, sectionIndex, expanded ? 1 : 0);
}

void CSectionDlg::PlaceChildren() {
    titleLine->resize(width(), titleLine->height());
    const QSize toggleSize = toggle->sizeHint();
    const int toggleTop = std::max((TitleHeight() - toggleSize.height()) / 2, 0);
    toggle->setGeometry(width() - toggleSize.width() - 4, toggleTop, toggleSize.width(), toggleSize.height());
    // Depends on the toggle being placed first: the caption starts at 6 and ends 2 pixels before
    // the toggle. With the toggle at x 100 it is 92 wide.
    title->setGeometry(6, 0, std::max(toggle->x() - 8, 0), TitleHeight());
    if (content != nullptr) {
        content->move(titleLine->x(), titleLine->y() + 2);
    }
}

void CSectionDlg::resizeEvent(QResizeEvent*) {
    PlaceChildren();
}

void CSectionDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawStretched(painter, rect(), background);
}

}  // namespace ui
