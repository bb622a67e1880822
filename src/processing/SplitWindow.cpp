/*
 * Arranges two or four picture panes in halves of the window and uses the first three to show,
 * save and clear colour channels. The panes are child widgets, so Qt deletes them with the window.
 * Channel work needs the four-pane layout; resizing or showing the window lays the panes out
 * again.
 */
#include "processing/SplitWindow.h"

#include <QCoreApplication>

#include "picture/ImageProcessor.h"
#include "processing/PicturePane.h"
#include "res/ControlIds.h"
#include "res/Templates.h"

namespace processing {

namespace {
constexpr int kFourPanes = 2;
}

// Any number other than 1 gives the four panes. The body reads `this->layout` because the
// parameter of the same name holds the unchecked number.
CSplitWindow::CSplitWindow(int layout, QWidget* parent)
    : platform::Panel(res::DialogTemplateById(res::ids::split::kDialog), parent),
      layout(layout == 1 ? 1 : kFourPanes) {
    const int count = this->layout == 1 ? 2 : 4;
    for (int i = 0; i < count; ++i) {
        panes.push_back(new CPicturePane(this));
    }
    Layout();
}

void CSplitWindow::Layout() {
    const int halfWidth = width() / 2;
    if (layout == 1) {
        panes[0]->setGeometry(0, 0, halfWidth, height());
        panes[1]->setGeometry(halfWidth, 0, halfWidth, height());
    } else {
        const int halfHeight = height() / 2;
        for (int i = 0; i < 4; ++i) {
            // Pane 2 goes to column 0, row 1: bottom left. Halves are whole numbers, so an odd
            // last pixel stays uncovered: width 801 gives 400 and 400.
            panes[i]->setGeometry((i % 2) * halfWidth, (i / 2) * halfHeight, halfWidth, halfHeight);
        }
    }
    for (CPicturePane* pane : panes) {
        pane->Relayout();
    }
    update();
}

bool CSplitWindow::ShowChannels(picture::CImageProcessor& source) {
    if (layout != kFourPanes) {
        return false;
    }
    bool shown = false;
    for (int i = 0; i < kChannelPanes; ++i) {
        shown = panes[i]->ShowChannel(source, i);
    }
    return shown;
}

// Paths beyond the third pane, and all paths in the two-pane layout, get no pane and end in
// `failures`.
QStringList CSplitWindow::SaveChannels(const QStringList& paths, QStringList& failures) {
    QStringList saved;
    const int count = layout == kFourPanes ? std::min<int>(kChannelPanes, static_cast<int>(paths.size())) : 0;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        CPicturePane* pane = i < count ? panes[i] : nullptr;
        if (pane != nullptr && pane->SavePicture(paths[i])) {
            saved.append(paths[i]);
        } else if (pane != nullptr && pane->Processor().HasImage()) {
            failures.append(pane->Processor().LastError());
        } else {
            failures.append(
                QCoreApplication::translate("processing", "Cannot save \"%1\": no channel is shown.")
                    .arg(paths[i]));
        }
    }
    return saved;
}

bool CSplitWindow::ClearPanes() {
    if (layout != kFourPanes) {
        return false;
    }
    for (int i = 0; i < kChannelPanes; ++i) {
        panes[i]->ShowFile({});
    }
    return true;
}

void CSplitWindow::SetShown(bool on) {
    shown = on;
    setVisible(on);
    if (on) {
        raise();
        Layout();
    }
}

void CSplitWindow::resizeEvent(QResizeEvent* e) {
    platform::Panel::resizeEvent(e);
    Layout();
}

}  // namespace processing
