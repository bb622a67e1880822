#include "app/MainFrame.h"

#include <QCloseEvent>

#include "app/AppCommands.h"
#include "app/CapturePage.h"
#include "app/ManageView.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "platform/Messages.h"
#include "platform/Panel.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "res/Templates.h"
#include "ui/FixedSplitter.h"
#include "ui/SkinTabCtrl.h"

namespace app {

namespace {

platform::Panel* MakePanel(int dialogId, QWidget* parent) {
    return new platform::Panel(res::DialogTemplateById(dialogId), parent);
}

CameraMgrParameter ReadMgr() {
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    return mgr;
}

void Place(QWidget* window, const std::optional<QRect>& rect) {
    if (rect) {
        window->setGeometry(*rect);
    }
}

}  // namespace

CMainFrame::CMainFrame() : platform::Window(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(res::LoadString(res::kStrAppTitle));
    topBar = MakePanel(res::ids::toptitle::kDialog, this);
    CreateClient();
    CreateOverlayWindows();
    RefreshCameraList();
}

CMainFrame::~CMainFrame() = default;

CMainFrame* CMainFrame::Of(const QWidget* widget) {
    return widget != nullptr ? qobject_cast<CMainFrame*>(widget->window()) : nullptr;
}

void CMainFrame::CreateClient() {
    mainSplitter = new ui::CFixedSplitter(1, 2, this);
    manageView = new CManageView(mainSplitter);
    manageView->SetTabChangedHandler([this](int index) { OnTabChanged(index); });
    mainSplitter->SetPane(0, 0, manageView, {100, 100});
    rightSplitter = new ui::CFixedSplitter(2, 1, mainSplitter);
    mainSplitter->SetPane(0, 1, rightSplitter);
    imageListView = new QWidget(rightSplitter);
    rightSplitter->SetPane(1, 0, imageListView, {100, 100});
    viewSplitter = new ui::CFixedSplitter(1, 2, rightSplitter);
    rightSplitter->SetPane(0, 0, viewSplitter);
    pictureView = new QWidget(viewSplitter);
    viewSplitter->SetPane(0, 0, pictureView, {900, 100});
    imageToolView = new QWidget(viewSplitter);
    viewSplitter->SetPane(0, 1, imageToolView, {100, 100});
    for (ui::CFixedSplitter* splitter : {mainSplitter, rightSplitter, viewSplitter}) {
        splitter->FixGaps();
    }
}

void CMainFrame::CreateOverlayWindows() {
    livePreview = new live::CLivePreviewDlg(this);
    livePreview->SetFullScreenHost(this);
    const CCapturePage* page = manageView->CapturePage();
    livePreview->SetFrameReportTargets(page->RecordPanel(), page->FluorescencePanel());
    captureToolBar = MakePanel(res::ids::capturetools::kDialog, this);
    compareWindow = MakePanel(res::ids::compare::kDialog, this);
    compareWindow->hide();
    splitWindow = MakePanel(res::ids::split::kDialog, this);
    splitWindow->hide();
    verticalStrip = MakePanel(res::ids::filler::kDialog, this);
    horizontalStrip = MakePanel(res::ids::filler::kDialog, this);
}

void CMainFrame::RefreshCameraList() {}

void CMainFrame::RecalcLayout() {
    if (mainSplitter == nullptr || rightSplitter == nullptr || viewSplitter == nullptr) {
        return;
    }
    const FrameLayout layout =
        ComputeFrameLayout({size(), topBar->height(), IsFullScreen(), IsCompareMode()});
    topBar->setGeometry(0, 0, width(), topBar->height());
    mainSplitter->setGeometry(layout.mainSplitter);
    mainSplitter->SetColumnInfo(0, layout.mainColumn0);
    mainSplitter->SetColumnInfo(1, layout.mainColumn1);
    viewSplitter->SetColumnInfo(0, layout.viewColumn0);
    viewSplitter->SetColumnInfo(1, layout.viewColumn1);
    rightSplitter->SetRowInfo(0, layout.rightRow0);
    rightSplitter->SetRowInfo(1, layout.rightRow1);
    for (ui::CFixedSplitter* splitter : {mainSplitter, rightSplitter, viewSplitter}) {
        splitter->RecalcLayout();
    }

    if (IsFullScreen()) {
        captureToolBar->hide();
        compareWindow->hide();
        splitWindow->hide();
        livePreview->setGeometry(layout.livePreview);
        return;
    }
    Place(verticalStrip, layout.verticalStrip);
    verticalStrip->update();
    Place(horizontalStrip, layout.horizontalStrip);
    Place(compareWindow, layout.compareWindow);
    livePreview->setGeometry(layout.livePreview);
    Place(splitWindow, layout.splitWindow);
    Place(captureToolBar, layout.captureToolBar);
}

void CMainFrame::SetFullScreen(bool on) {
    fullScreen = on ? 1 : 0;
    if (on) {
        mainSplitter->hide();
        captureToolBar->hide();
        compareWindow->hide();
        splitWindow->hide();
        livePreview->setGeometry(rect());
        livePreview->raise();
        return;
    }
    mainSplitter->show();
    captureToolBar->show();
    compareWindow->setVisible(IsCompareMode());
    RecalcLayout();
}

bool CMainFrame::IsMaximized() const {
    return isMaximized();
}

void CMainFrame::ToggleMaximize() {
    if (isMaximized()) {
        showNormal();
    } else {
        showMaximized();
    }
}

void CMainFrame::SetCompareMode(bool on) {
    compareMode = on ? 1 : 0;
    const QRect live = livePreview->geometry();
    if (on) {
        const int half = live.width() / 2;
        livePreview->resize(half, live.height());
        compareWindow->setGeometry(live.left() + half, live.top(), half, live.height());
        compareWindow->show();
    } else {
        compareWindow->hide();
        livePreview->resize(2 * live.width() + 1, live.height());
    }
    update();
}

void CMainFrame::ShowSplitWindow(bool on) {
    splitWindowShown = on ? 1 : 0;
    splitWindow->setVisible(on);
    splitWindow->update();
}

void CMainFrame::OnTabChanged(int index) {
    viewSplitter->show();
    if (index == 0) {
        livePreview->show();
        captureToolBar->show();
        compareWindow->setVisible(IsCompareMode());
        splitWindow->hide();
        imageToolView->hide();
    } else {
        if (index == 1 || index == 2) {
            splitWindow->setVisible(IsSplitWindowShown());
        }
        livePreview->hide();
        captureToolBar->hide();
        compareWindow->hide();
        imageToolView->show();
    }
    manageView->ShowOnlyPage(index == 0 ? 0 : index == 2 ? 2 : 1);
    manageView->TabControl()->update();
}

void CMainFrame::FinishStartup(const QString& picturePath) {
    Q_UNUSED(picturePath);
    setWindowTitle(res::LoadString(res::kStrAppTitle));
    if (ReadMgr().cameraType == -1) {
        platform::Prompts().MessageBox(res::kStrNoCamera, platform::MB_OK, this);
        return;
    }
    preview.Toggle();
}

void CMainFrame::ShowLiveWindows() {
    livePreview->show();
    captureToolBar->show();
    verticalStrip->show();
    horizontalStrip->show();
}

platform::LResult CMainFrame::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == platform::kMsgCameraStarted) {
        FinishStartup();
        ShowLiveWindows();
        return 0;
    }
    return platform::Window::OnMessage(msg, wParam, lParam);
}

void CMainFrame::OnTimer(int id) {
    switch (id) {
        case PreviewSwitch::kStopRetryTimer:
            preview.RetryStop();
            break;
        case kCloseRetryTimer:
            close();
            break;
        default:
            platform::Window::OnTimer(id);
    }
}

void CMainFrame::OnCommand(int controlId, int notifyCode) {
    switch (controlId) {
        case kHelpCommand:
            OpenHelp(this);
            break;
        case kAboutCommand:
            ShowAbout(this);
            break;
        case kExitCommand:
            close();
            break;
        default:
            platform::Window::OnCommand(controlId, notifyCode);
    }
}

void CMainFrame::resizeEvent(QResizeEvent* e) {
    platform::Window::resizeEvent(e);
    RecalcLayout();
}

bool CMainFrame::ReleaseCameraForClose() {
    if (ReadMgr().previewStopped == 0 && ZORIzidedUnInit() == 0) {
        SetTimer(kCloseRetryTimer, kCloseRetryMs);
        return false;
    }
    KillTimer(kCloseRetryTimer);
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    if (!ReleaseCameraForClose()) {
        e->ignore();
        return;
    }
    platform::Window::closeEvent(e);
}

}  // namespace app
