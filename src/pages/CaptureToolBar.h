// The capture tool bar: a 38-pixel column of bitmap buttons right of the live image. It zooms and fits the
// live view, switches full screen and the black background, mirrors the camera, crops the live image and
// opens the compare window, and switches the live overlays.
#pragma once

#include "panels/LiveRegion.h"
#include "ui/SkinPanel.h"

namespace live {
class CLivePreviewDlg;
class OverlayState;
}  // namespace live
namespace panels {
class CBasicControlDlg;
}
namespace processing {
class CPicturePane;
}

namespace pages {

class CCaptureToolBar : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kButtonSize = 24;
    static constexpr int kMaxGap = 30;

    // The window that shows the compare pane beside the live image and owns the backgrounds around it.
    class CompareHost : public panels::BackgroundSwitch {
    public:
        virtual bool IsCompareMode() const = 0;
        virtual void SetCompareMode(bool on) = 0;

    protected:
        ~CompareHost() = default;
    };
    // The windows the buttons act on.
    struct Peers {
        live::CLivePreviewDlg& live;
        panels::CBasicControlDlg& basic;  // mirrors, crop and restore are the basic panel's
        CompareHost& compare;
        processing::CPicturePane& comparePane;  // follows the live zoom, fit and mirrors while shown
        live::OverlayState& overlays;           // switched on and off by the overlay buttons
    };

    CCaptureToolBar(Peers peers, QWidget* parent = nullptr);

    const Peers& GetPeers() const { return peers; }
    // The caption: the zoom as "%.1f%%" of zoom × 100.
    void ShowZoom(float zoom);
    static QString ZoomCaption(float zoom);
    // The mirror boxes show the camera's mirror state while it previews and are cleared otherwise.
    void RefreshCameraState();
    // The black-background box shows the shared setting, whoever switched it.
    void ShowBlackBackground(bool on);
    // The overlay buttons show which overlays are on, whoever switched them.
    void ShowOverlays();

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    bool CompareShown() const;
    void AfterZoom();
    // The hidden "always" buttons mirror without the preview test.
    void Mirror(Qt::Orientation axis, bool onlyWhilePreviewing);

    Peers peers;
};

}  // namespace pages
