/*
 * Lays three scrollable pages under one tab strip and reports tab changes. A click or SelectTab
 * only emits TabChanged; the page in view changes when ShowOnlyPage is called, so whoever receives
 * the signal has to make that call.
 */
#include "pages/ManageView.h"

#include <QScrollArea>
#include <QScrollBar>

#include "pages/CapturePage.h"
#include "pages/ManagePage.h"
#include "pages/ProcessPage.h"
#include "res/BitmapIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/SkinTabCtrl.h"

namespace pages {

CManageView::CManageView(const PagePeers& peers, QWidget* parent) : platform::Window(parent) {
    tabs = new ui::CSkinTabCtrl(this);
    platform::SetControlId(tabs, kTabControlId);
    tabs->SetBitmaps(res::kBmpTabs[0], res::kBmpTabs[1], res::kBmpTabs[2]);
    tabs->SetMinTabWidth(kMinTabWidth);
    for (int title : {res::kStrTabCapture, res::kStrTabManage, res::kStrTabProcess}) {
        tabs->addTab(res::LoadString(title));
    }
    tabs->SetCurSel(0);

    // The pages lie over the tab control, below its strip, as its siblings: assistive technology sees
    // a tab bar's tabs only, never its children.
    capturePage = new CCapturePage(peers, this);
    // Made before the manage page, whose constructor takes it as the window to notify.
    processPage = new CProcessPage(peers, this);
    managePage = new CManagePage(peers, *processPage, this);
    // In tab order for keyboard and accessibility navigation, although the manage page is made last.
    pages = {capturePage, managePage, processPage};
    // Must stay in the same order as pages, since both are read with one index.
    const int titles[] = {res::kStrTabCapture, res::kStrTabManage, res::kStrTabProcess};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* scroller = new QScrollArea(this);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidgetResizable(true);
        // The scroll area takes the page over and makes its viewport the page's parent, which
        // CPanelPage::Relayout relies on.
        scroller->setWidget(pages[i]);
        scroller->setAccessibleName(res::LoadString(titles[i]));
        scroller->verticalScrollBar()->setAccessibleName(res::LoadString(titles[i]));
        scrollers[i] = scroller;
    }
    scrollers[1]->stackUnder(scrollers[2]);
    ShowOnlyPage(0);
}

// Emits the signal itself, even if the tab was already current.
void CManageView::SelectTab(int index) {
    tabs->SetCurSel(index);
    Q_EMIT TabChanged(index);
}

int CManageView::CurrentTab() const {
    return tabs->GetCurSel();
}

void CManageView::ShowOnlyPage(int index) {
    for (int i = 0; i < int(pages.size()); ++i) {
        scrollers[i]->setVisible(i == index);
        pages[i]->setVisible(i == index);
    }
}

void CManageView::OnCommand(int controlId, int notifyCode) {
    if (controlId == kTabControlId && notifyCode == platform::kSelChange) {
        Q_EMIT TabChanged(tabs->GetCurSel());
    }
}

void CManageView::resizeEvent(QResizeEvent* e) {
    platform::Window::resizeEvent(e);
    tabs->setGeometry(rect());
    for (QScrollArea* scroller : scrollers) {
        // A 300 by 800 column gives scrollers of 298 by 776 at y 24; qMax keeps a tiny column from
        // producing negative sizes.
        scroller->setGeometry(0, kPageTop, qMax(0, tabs->width() - 2), qMax(0, tabs->height() - kPageTop));
    }
}

}  // namespace pages
