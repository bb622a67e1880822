// The program's only top-level window: the top bar, the three fixed splitters with the control column,
// the picture view, its tool column and the thumbnail row, and the windows laid over the picture area (live
// image, capture tool bar, compare and split windows, filler strips).
#pragma once

#include <QString>
#include <memory>

#include "app/CameraListener.h"
#include "app/FrameLayout.h"
#include "app/PreviewSwitch.h"
#include "app/TopBar.h"
#include "live/FullScreenHost.h"
#include "pages/CaptureToolBar.h"
#include "platform/Window.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace ui {
class CFixedSplitter;
}
namespace live {
class CLivePreviewDlg;
class LiveMeasure;
class OverlayState;
}  // namespace live
namespace picture {
class CImageProcessor;
}
namespace pictureview {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace pictureview
namespace platform {
class Settings;
}
namespace thumbstrip {
class CImageListView;
}
namespace pages {
class CManageView;
}
namespace processing {
class CImageToolBar;
class CImageToolView;
class CPicturePane;
class CSplitWindow;
}  // namespace processing

namespace app {

class CFillerPanel;

// The frame is the host its windows ask about full screen, the page shown and compare mode.
class CMainFrame : public platform::Window,
                   public live::FullScreenHost,
                   public CTopBar::Host,
                   public thumbstrip::CThumbStripDlg::Host,
                   public pages::CCaptureToolBar::CompareHost {
    Q_OBJECT
public:
    static constexpr int kCloseRetryTimer = 18;  // 100 ms while the camera refuses to stop on close
    static constexpr int kCloseRetryMs = 100;
    static constexpr int kHelpCommand = 32772;
    static constexpr int kAboutCommand = 57664;
    static constexpr int kExitCommand = 57665;

    CMainFrame();
    ~CMainFrame() override;

    void SetFullScreen(bool on) override;
    bool IsFullScreen() const override { return fullScreen != 0; }
    bool IsMaximized() const override;
    void ToggleMaximize() override;
    void SetCompareMode(bool on) override;
    bool IsCompareMode() const override { return compareMode != 0; }
    bool IsBlackBackground() const override { return blackBackground != 0; }
    void SetBlackBackground(bool on) override;
    void ShowSplitWindow(bool on);
    bool IsSplitWindowShown() const;

    // Fills the top bar's camera list from the camera library.
    void RefreshCameraList();
    // Places every window for the current size.
    void RecalcLayout();
    // The end of start-up: the strip shows the camera's folder (or the folder of `picturePath`, which
    // stays open), the title is set, the user learns of a measurement settings file that could not be used
    // whole, and the camera starts, or the user learns that there is none.
    void FinishStartup(const QString& picturePath = {});
    // A picture a later start handed over (one opened from the file manager): opened on the process page
    // with its folder in the strip, the window brought forward. False, with the user told, when the
    // picture cannot be opened.
    bool OpenHandedPicture(const QString& path);
    // Tells the user that the picture at `path` could not be opened, and why.
    void TellPictureNotOpened(const QString& path);
    // Brings the window to the front, out of the task bar if it was minimised.
    void ComeForward();
    // The rules of a tab change: which windows the picked page goes with.
    void OnTabChanged(int index);

    // Hosts of the top bar and the strip.
    bool HasPicture() const override;
    void MenuCommand(int command) override;
    void RelayoutFrame() override;
    // After a maximise or restore: the live image fits its panel again (FitLive).
    void RefitLive() override;
    // The live image fits its panel; the compare window and the capture tool bar's caption take its zoom.
    void FitLive();
    void CameraChosen() override;
    int CurrentTab() const override;
    void ShowInCompare(const QString& path) override;
    void ShowProcessingPage() override;

    PreviewSwitch& Preview() { return preview; }
    pages::CManageView* ManageView() const { return manageView; }
    CTopBar* TopBar() const { return topBar; }
    live::CLivePreviewDlg* LivePreview() const { return livePreview; }
    pages::CCaptureToolBar* CaptureToolBar() const { return captureToolBar; }
    processing::CPicturePane* CompareWindow() const { return compareWindow; }
    processing::CSplitWindow* SplitWindow() const { return splitWindow; }
    app::CFillerPanel* VerticalStrip() const { return verticalStrip; }
    app::CFillerPanel* HorizontalStrip() const { return horizontalStrip; }
    pictureview::CQVCaptureDoc& Document() const { return *document; }
    live::OverlayState& Overlays() const { return *overlays; }
    live::LiveMeasure& LiveMeasurement() const { return *liveMeasure; }
    pictureview::CQVCaptureView* PictureView() const { return pictureView; }
    thumbstrip::CThumbStripDlg* Strip() const;
    thumbstrip::CImageListView* ThumbnailRow() const { return imageListView; }
    processing::CImageToolBar* PictureToolBar() const;
    ui::CFixedSplitter* MainSplitter() const { return mainSplitter; }
    ui::CFixedSplitter* ViewSplitter() const { return viewSplitter; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnTimer(int id) override;
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void KeepOfferedLanguage();
    void CreateClient();
    void CreateOverlayWindows();
    // False while the camera refuses to stop; the close is then retried from timer 18.
    bool ReleaseCameraForClose();
    // The side strips' grey zones, or black all over.
    void ColourStrips(bool black);
    // The strip shows the folder of the open picture, highlighted.
    void ShowPictureFolder(const QString& picturePath);
    platform::LResult OnCameraArrived(platform::WParam wParam, platform::LParam lParam);
    platform::LResult OnCameraRemoved(platform::WParam wParam, platform::LParam lParam);

    ui::CFixedSplitter* mainSplitter = nullptr;
    ui::CFixedSplitter* rightSplitter = nullptr;
    ui::CFixedSplitter* viewSplitter = nullptr;
    app::CFillerPanel* verticalStrip = nullptr;
    app::CFillerPanel* horizontalStrip = nullptr;
    live::CLivePreviewDlg* livePreview = nullptr;
    pages::CCaptureToolBar* captureToolBar = nullptr;
    processing::CPicturePane* compareWindow = nullptr;
    processing::CSplitWindow* splitWindow = nullptr;
    CTopBar* topBar = nullptr;
    // The picture of the picture view, and the document over it; the views go before either.
    std::unique_ptr<picture::CImageProcessor> processor;
    std::unique_ptr<pictureview::CQVCaptureDoc> document;
    std::unique_ptr<platform::Settings> overlayStore;
    std::unique_ptr<live::OverlayState>
        overlays;  // drawn over the live image, burnt into captures on request
    std::unique_ptr<live::LiveMeasure>
        liveMeasure;  // units on the live image, sharing the pictures' calibrations
    pages::CManageView* manageView = nullptr;
    pictureview::CQVCaptureView* pictureView = nullptr;
    processing::CImageToolView* imageToolView = nullptr;
    thumbstrip::CImageListView* imageListView = nullptr;
    int fullScreen = 0;
    int compareMode = 0;
    int blackBackground = 0;
    PreviewSwitch preview{*this};
    std::unique_ptr<CCameraListener> deviceListener;  // from creation until the close request
};

}  // namespace app
