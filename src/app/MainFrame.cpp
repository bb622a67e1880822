#include "app/MainFrame.h"

#include <QCloseEvent>
#include <QFileInfo>

#include "app/AppCommands.h"
#include "app/FillerPanel.h"
#include "app/LanguageChoice.h"
#include "app/NetworkCameraPrompt.h"
#include "app/TopBar.h"
#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "live/LiveMeasure.h"
#include "live/LivePreviewDlg.h"
#include "live/OverlayState.h"
#include "measurelib/QVMeasure.h"
#include "pages/CapturePage.h"
#include "pages/CaptureToolBar.h"
#include "pages/ManagePage.h"
#include "pages/ManageView.h"
#include "pages/ProcessPage.h"
#include "panels/BasicControlDlg.h"
#include "panels/FluorescenceDlg.h"
#include "panels/RegionPicker.h"
#include "picture/ImageProcessor.h"
#include "picture/PrinterSettings.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "platform/Environment.h"
#include "platform/ListControl.h"
#include "platform/Panel.h"
#include "platform/Prompts.h"
#include "platform/Settings.h"
#include "processing/ChannelPanel.h"
#include "processing/HdrPanel.h"
#include "processing/ImageToolBar.h"
#include "processing/ImageToolView.h"
#include "processing/MergeSources.h"
#include "processing/PicturePane.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "saving/PathDlg.h"
#include "saving/RecordDlg.h"
#include "thumbstrip/ImageListView.h"
#include "thumbstrip/PictureInfoDlg.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/FixedSplitter.h"
#include "ui/SkinTabCtrl.h"

namespace app {

namespace {

constexpr int kSplitLayoutFourPanes = 2;

// Folders go to the strip with their trailing '/', as the program folder does.
QString AsFolder(QString path) {
    if (!path.isEmpty() && !path.endsWith(u'/')) {
        path += u'/';
    }
    return path;
}

void Place(QWidget* window, const std::optional<QRect>& rect) {
    if (rect) {
        window->setGeometry(*rect);
    }
}

}  // namespace

CMainFrame::CMainFrame()
    : platform::Window(nullptr, Qt::Window | Qt::FramelessWindowHint),
      processor(std::make_unique<picture::CImageProcessor>()),
      document(std::make_unique<pictureview::CQVCaptureDoc>(*processor)),
      overlayStore(OpenProgramSettings()),
      overlays(std::make_unique<live::OverlayState>(overlayStore.get(), [this] {
          // The table's calibration, as captures carry it: not a scale the open picture brought.
          const measurelib::CQVMeasure* measure = processor->Measure().Object();
          return measure ? measure->Calibrations().Current() : measurelib::PixelCalibration();
      })) {
    setWindowTitle(res::LoadString(res::kStrAppTitle));
    topBar = new CTopBar(*this, this);
    CreateClient();
    CreateOverlayWindows();
    QVCReflashCamera();
    RefreshCameraList();
    deviceListener = std::make_unique<CCameraListener>();
    deviceListener->Register(*this);
}

CMainFrame::~CMainFrame() {
    if (deviceListener) {  // a frame destroyed without the close request
        deviceListener->Unregister();
    }
    // The views hold the document: they go before it does.
    delete mainSplitter;
}

// Windows are made in the order their users need them: the strip, the picture view and the live panel
// before the pages whose panels act on them, the pages before the picture tool bar.
void CMainFrame::CreateClient() {
    mainSplitter = new ui::CFixedSplitter(1, 2, this);
    rightSplitter = new ui::CFixedSplitter(2, 1, mainSplitter);
    mainSplitter->SetPane(0, 1, rightSplitter);
    imageListView = new thumbstrip::CImageListView(*document, *this, rightSplitter);
    rightSplitter->SetPane(1, 0, imageListView, {100, 100});
    viewSplitter = new ui::CFixedSplitter(1, 2, rightSplitter);
    rightSplitter->SetPane(0, 0, viewSplitter);
    pictureView = new pictureview::CQVCaptureView(*document, viewSplitter);
    viewSplitter->SetPane(0, 0, pictureView, {900, 100});
    // The picture view made the pictures' measurement, whose calibrations the live image's shares.
    liveMeasure = std::make_unique<live::LiveMeasure>(overlayStore.get(), *processor->Measure().Object());
    // Laid over the picture area, above the splitters.
    livePreview = new live::CLivePreviewDlg(*this, *overlays, *liveMeasure, this);
    compareWindow = new processing::CPicturePane(this);
    compareWindow->hide();
    splitWindow = new processing::CSplitWindow(kSplitLayoutFourPanes, this);
    splitWindow->hide();

    manageView = new pages::CManageView(
        {preview, *livePreview, *document, *Strip(),
         [this](const QRect& allowed) { return panels::PickScreenRegion(allowed, this); }, *pictureView,
         *splitWindow, *this, *overlays, *liveMeasure},
        mainSplitter);
    manageView->stackUnder(rightSplitter);
    connect(manageView, &pages::CManageView::TabChanged, this, &CMainFrame::OnTabChanged);
    mainSplitter->SetPane(0, 0, manageView, {100, 100});

    const pages::CManagePage& managePage = *manageView->ManagePage();
    imageToolView =
        new processing::CImageToolView({*document, *pictureView, *Strip(), *managePage.PictureInfoPanel(),
                                        *managePage.PathPanel(), *manageView->ProcessPage()},
                                       viewSplitter);
    viewSplitter->SetPane(0, 1, imageToolView, {100, 100});
    connect(manageView->ProcessPage(), &pages::CProcessPage::LabelSaveRequested, imageToolView->ToolBar(),
            &processing::CImageToolBar::SaveBesideOriginal);
    for (ui::CFixedSplitter* splitter : {mainSplitter, rightSplitter, viewSplitter}) {
        splitter->FixGaps();
    }
}

void CMainFrame::CreateOverlayWindows() {
    captureToolBar = new pages::CCaptureToolBar(
        {*livePreview, *manageView->CapturePage()->BasicPanel(), *this, *compareWindow, *overlays}, this);
    verticalStrip = new app::CFillerPanel(this);
    horizontalStrip = new app::CFillerPanel(this);
    ColourStrips(false);
}

thumbstrip::CThumbStripDlg* CMainFrame::Strip() const {
    return imageListView->Strip();
}

processing::CImageToolBar* CMainFrame::PictureToolBar() const {
    return imageToolView->ToolBar();
}

int CMainFrame::CurrentTab() const {
    return manageView->CurrentTab();
}

void CMainFrame::ShowInCompare(const QString& path) {
    compareWindow->ShowFile(path);
}

void CMainFrame::ShowProcessingPage() {
    manageView->SelectTab(2);
}

bool CMainFrame::HasPicture() const {
    return processor->HasImage();
}

void CMainFrame::MenuCommand(int command) {
    OnCommand(command, platform::kClicked);
}

void CMainFrame::RelayoutFrame() {
    RecalcLayout();
}

// The panels and tool bars follow a newly chosen camera.
void CMainFrame::CameraChosen() {
    pages::CCapturePage* page = manageView->CapturePage();
    page->BasicPanel()->UpdateControlStates();
    page->BasicPanel()->UpdateResolutionLists();
    page->FileSavePanel()->UpdateCaptureButtons();
    page->RecordPanel()->RefreshRecordPanel();
    manageView->ProcessPage()->RefreshProcessPanels();
    captureToolBar->RefreshCameraState();
}

void CMainFrame::RefitLive() {
    if (appcore::ReadMgr().gainMode == 0) {
        return;
    }
    FitLive();
}

void CMainFrame::FitLive() {
    livePreview->FitToWindow();
    livePreview->LayoutImage();
    // Hidden or shown, the compare window keeps the live zoom, so that both halves match when it shows.
    compareWindow->SetPaneZoom(livePreview->GetZoom());
    captureToolBar->ShowZoom(livePreview->GetZoom());
}

void CMainFrame::RefreshCameraList() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraParameterInfo info = appcore::ReadInfo();
    int count = 0;
    QVCGetCameraCount(&count);
    auto* list = topBar->Item(res::ids::toptitle::kCameraList);
    platform::ListControl* cameras = platform::AsListControl(list);
    const QString name = QString::fromStdString(info.cameraName);
    if (count >= 1) {
        topBar->SetItemText(res::ids::toptitle::kCameraName, name);
        if (cameras != nullptr) {
            cameras->ResetContent();
        }
        QVCRegisterCamera(list);
        topBar->ShowItem(res::ids::toptitle::kCameraList, true);
        topBar->ShowItem(res::ids::toptitle::kCameraName, false);
    } else {
        const QString text = info.infoCameraIndex == -1 || mgr.cameraType == -1
                                 ? res::LoadString(res::kStrUnknownDevice)
                                 : name;
        topBar->SetItemText(res::ids::toptitle::kCameraName, text);
        if (cameras != nullptr) {
            cameras->ResetContent();
            cameras->SetCurSel(cameras->AddString(text));
        }
        topBar->ShowItem(res::ids::toptitle::kCameraList, false);
        topBar->ShowItem(res::ids::toptitle::kCameraName, true);
    }
    if (list != nullptr) {
        list->update();
    }
    topBar->update();
    topBar->Refresh();
}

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
    verticalStrip->SetMiddleRect(layout.verticalStripMiddle);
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

// The top bar keeps the maximised state: its button image, its dragging and the window move together.
bool CMainFrame::IsMaximized() const {
    return topBar->IsMaximized();
}

void CMainFrame::ToggleMaximize() {
    topBar->ToggleMaximize();
}

void CMainFrame::SetCompareMode(bool on) {
    compareMode = on ? 1 : 0;
    const QRect live = livePreview->geometry();
    const bool previewing = appcore::IsPreviewing(appcore::ReadMgr());
    if (on) {
        const int half = live.width() / 2;
        livePreview->resize(half, live.height());
        compareWindow->setGeometry(live.left() + half, live.top(), half, live.height());
        compareWindow->LoadFirstSelection(Strip()->SelectedPictures());
        if (previewing) {
            // Both halves show the same zoom.
            FitLive();
        } else {
            compareWindow->FitPane();
            captureToolBar->ShowZoom(compareWindow->PaneZoom());
        }
        compareWindow->show();
        compareWindow->raise();
    } else {
        compareWindow->hide();
        livePreview->resize(2 * live.width() + 1, live.height());
        if (previewing) {
            livePreview->LayoutImage();
            captureToolBar->ShowZoom(livePreview->GetZoom());
        }
    }
    update();
}

void CMainFrame::SetBlackBackground(bool on) {
    blackBackground = on ? 1 : 0;
    captureToolBar->ShowBlackBackground(on);
    const QColor colour = on ? QColor(Qt::black) : QColor(189, 189, 189);
    livePreview->SetBackground(colour.red(), colour.green(), colour.blue());
    processor->SetBackground(colour.red(), colour.green(), colour.blue());
    pictureView->update();
    compareWindow->SetBackground(colour);
    for (processing::CPicturePane* pane : splitWindow->Panes()) {
        pane->SetBackground(colour);
    }
    ColourStrips(on);
}

void CMainFrame::ColourStrips(bool black) {
    if (black) {
        verticalStrip->SetAllColors(0, 0, 0);
        horizontalStrip->SetAllColors(0, 0, 0);
        return;
    }
    verticalStrip->SetAllColors(189, 189, 189);
    verticalStrip->SetMiddleColor(149, 149, 149);
    horizontalStrip->SetAllColors(149, 149, 149);
}

void CMainFrame::ShowSplitWindow(bool on) {
    splitWindow->SetShown(on);
}

bool CMainFrame::IsSplitWindowShown() const {
    return splitWindow->IsShown();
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
    Strip()->RefreshStrip();
    Strip()->HighlightCurrent(false);
    manageView->TabControl()->update();
}

void CMainFrame::FinishStartup(const QString& picturePath) {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    if (picturePath.isEmpty()) {
        Strip()->ShowFolderAndOpenFirst(AsFolder(QString::fromStdString(mgr.folderPath)));
    } else {
        // The picture named on the command line stays open; the strip shows where it lives.
        ShowPictureFolder(picturePath);
    }
    setWindowTitle(res::LoadString(res::kStrAppTitle));
    const measurelib::CQVMeasure* measure = processor->Measure().Object();
    if (measure && !measure->SettingsProblem().isEmpty()) {
        platform::Prompts().MessageBox(measure->SettingsProblem(), platform::MB_OK | platform::MB_ICONWARNING,
                                       this);
    }
    if (mgr.cameraType == -1) {
        platform::Prompts().MessageBox(res::kStrNoCamera, platform::MB_OK, this);
        return;
    }
    preview.Toggle();
}

void CMainFrame::ShowPictureFolder(const QString& picturePath) {
    Strip()->ShowFolder(AsFolder(QFileInfo(picturePath).absolutePath()));
}

bool CMainFrame::OpenHandedPicture(const QString& path) {
    ComeForward();
    if (!document->OnOpenDocument(path)) {
        TellPictureNotOpened(path);
        return false;
    }
    ShowPictureFolder(path);
    ShowProcessingPage();
    return true;
}

void CMainFrame::TellPictureNotOpened(const QString& path) {
    platform::Prompts().MessageBox(
        tr("Cannot open the picture %1: %2").arg(path, document->Processor().LastError()),
        platform::MB_OK | platform::MB_ICONERROR, this);
}

void CMainFrame::ComeForward() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

platform::LResult CMainFrame::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    switch (msg) {
        case camera::kMsgCameraStarted:
            // The lost camera is back: only its preview starts again; the open picture and the page stay.
            if (!appcore::IsPreviewing(appcore::ReadMgr())) {
                preview.Toggle();
            }
            return 0;
        case camera::kMsgCameraLost:
            // A camera pulled out is heard as a removal too, a network camera's lost link is not: either way
            // the panels show the preview stopped, and 开始 connects again. A preview started since stays.
            if (!appcore::IsPreviewing(appcore::ReadMgr())) {
                preview.FollowCameraLoss();
            }
            return 0;
        case platform::kMsgDeviceChange:
            return deviceListener ? deviceListener->OnDeviceChange(wParam, lParam) : 0;
        case appcore::kMsgCameraArrived:
            return OnCameraArrived(wParam, lParam);
        case appcore::kMsgCameraRemoved:
            return OnCameraRemoved(wParam, lParam);
        default:
            break;
    }
    return platform::Window::OnMessage(msg, wParam, lParam);
}

// A camera arrived; the user starts its preview.
platform::LResult CMainFrame::OnCameraArrived(platform::WParam wParam, platform::LParam lParam) {
    if (lParam != 0) {
        RefreshCameraList();
    } else if (wParam != -1) {
        QVCSetCamera(int(wParam));
        RefreshCameraList();
    }
    CameraChosen();
    return 1;
}

// A camera went away: the basic panel releases the one in use, or the list follows. A device the library
// cannot place may have been the one in use, so it is released. A camera the library knew was let go by the
// library when it was the one in use, which remembers a lost preview to restart it when it is back: releasing
// it here would forget that; any other camera only leaves the list.
platform::LResult CMainFrame::OnCameraRemoved(platform::WParam wParam, platform::LParam lParam) {
    platform::Window& basic = *manageView->CapturePage()->BasicPanel();
    if (lParam != 0) {
        if (wParam == -1) {
            basic.PostMessage(appcore::kMsgCameraRemoved, 1, 0);
        } else if (appcore::HasCamera(appcore::ReadMgr())) {
            RefreshCameraList();
        } else {
            preview.FollowCameraLoss();
        }
    } else if (wParam != -1) {
        basic.PostMessage(appcore::kMsgCameraRemoved, 0, 0);
    }
    return 1;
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

// Windows are built in one language: the choice takes effect at the next start, and the person is told so.
void CMainFrame::KeepOfferedLanguage() {
    const platform::Language chosen = OfferedLanguage();
    if (!KeepLanguage(chosen)) {
        platform::Prompts().MessageBox(tr("The language cannot be kept: the settings cannot be written."),
                                       platform::MB_OK | platform::MB_ICONWARNING, this);
        return;
    }
    const QString name = chosen == platform::Language::Chinese ? tr("Chinese") : tr("English");
    platform::Prompts().MessageBox(tr("The interface will be in %1 from the next start.").arg(name),
                                   platform::MB_OK | platform::MB_ICONINFORMATION, this);
}

void CMainFrame::OnCommand(int controlId, int notifyCode) {
    switch (controlId) {
        case kHelpCommand:
            OpenHelp(this);
            break;
        case kAboutCommand:
            ShowAbout(this);
            break;
        case CTopBar::kLanguageCommand:
            KeepOfferedLanguage();
            break;
        case kExitCommand:
            close();
            break;
        case CTopBar::kNetworkCameraCommand:
            if (AskForNetworkCamera(this)) {
                RefreshCameraList();
                CameraChosen();
            }
            break;
        case CTopBar::kPrintSetupCommand:
            picture::RunPrintSetup(this);
            break;
        case CTopBar::kPrintPreviewCommand:
        case CTopBar::kPrintCommand:
            pictureView->Command(controlId, notifyCode);
            break;
        default:
            platform::Window::OnCommand(controlId, notifyCode);
    }
}

void CMainFrame::resizeEvent(QResizeEvent* e) {
    platform::Window::resizeEvent(e);
    RecalcLayout();
    // However the window was resized (window manager, edge drag, snapping), the live image follows it.
    if (livePreview != nullptr && captureToolBar != nullptr && appcore::CameraPreviewing()) {
        RefitLive();
    }
}

bool CMainFrame::ReleaseCameraForClose() {
    // Released on every close, not only while the camera previews: a camera pulled out reads as stopped,
    // yet the library still holds its threads and may be finishing a capture that must end first.
    // Releasing a library that holds nothing is immediate.
    if (ZORIzidedUnInit() == 0) {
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
    if (deviceListener) {
        deviceListener->Unregister();
        deviceListener.reset();
    }
    platform::Window::closeEvent(e);
}

}  // namespace app
