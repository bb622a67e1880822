/*
 * Turns clicks on the capture tool column into calls on the live view, the basic panel, the
 * compare window and the live overlays. OnCommand dispatches by control id, and the checkable
 * buttons are then kept in step with the state they stand for by RefreshCameraState, ShowOverlays
 * and ShowBlackBackground. While the compare pane is shown, zoom, fit and mirror actions are
 * applied to it as well, and crop and restore do nothing.
 */
#include "pages/CaptureToolBar.h"

#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "live/OverlayState.h"
#include "panels/BasicControlDlg.h"
#include "processing/PicturePane.h"
#include "processing/ToolColumn.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/SkinButton.h"

namespace pages {

using namespace res::ids::capturetools;

namespace {

// Top to bottom.
constexpr int kColumn[] = {kMirrorHorizontal,
                           kMirrorVertical,
                           kZoomIn,
                           kZoomOut,
                           kZoomActual,
                           kZoomFit,
                           kFullScreen,
                           kCrop,
                           kRestore,
                           kCompare,
                           kBlackBackground,
                           kCrosshair,
                           kGrid,
                           kScaleBar,
                           kReticle,
                           kText};

// The overlay each switch shows or hides.
struct OverlaySwitch {
    int id;
    measurelib::OverlayKind kind;
};
// Read in both directions: ShowOverlays goes from kind to button, OnCommand from button to kind. A
// new overlay button needs a row here, a skin entry in the constructor and a place in kColumn.
constexpr OverlaySwitch kOverlaySwitches[] = {
    {kCrosshair, measurelib::OverlayKind::Crosshair}, {kGrid, measurelib::OverlayKind::Grid},
    {kScaleBar, measurelib::OverlayKind::ScaleBar},   {kReticle, measurelib::OverlayKind::Reticle},
    {kText, measurelib::OverlayKind::Text},
};

}  // namespace

CCaptureToolBar::CCaptureToolBar(Peers peers, QWidget* parent)
    : CSkinPanel(kDialog, parent, ui::kToolSkin), peers(peers) {
    // The two "always" buttons share skins and tips with the plain mirror buttons, but they have
    // no place in kColumn, so resizeEvent never positions them.
    SkinToolButtons({
        {kMirrorHorizontal, res::kSkinMirrorHorizontal, res::kStrTipMirrorHorizontal},
        {kMirrorVertical, res::kSkinMirrorVertical, res::kStrTipMirrorVertical},
        {kMirrorHorizontalAlways, res::kSkinMirrorHorizontal, res::kStrTipMirrorHorizontal},
        {kMirrorVerticalAlways, res::kSkinMirrorVertical, res::kStrTipMirrorVertical},
        {kZoomIn, res::kSkinZoomIn, res::kStrTipZoomIn},
        {kZoomOut, res::kSkinZoomOut, res::kStrTipZoomOut},
        {kZoomActual, res::kSkinZoomActual, res::kStrTipZoomActual},
        {kZoomFit, res::kSkinZoomFit, res::kStrTipZoomFit},
        {kFullScreen, res::kSkinFullScreen, res::kStrTipFullScreen},
        {kCrop, res::kSkinCrop, res::kStrTipCrop},
        {kRestore, res::kSkinRestoreCrop, res::kStrTipRestore},
        {kCompare, res::kSkinCompare, res::kStrTipCompare},
        {kBlackBackground, res::kSkinBlackBackground, res::kStrTipBlackBackground},
        {kCrosshair, res::kSkinCrosshair, res::kStrTipCrosshair},
        {kGrid, res::kSkinGrid, res::kStrTipGrid},
        {kScaleBar, res::kSkinLiveScaleBar, res::kStrTipScaleBar},
        {kReticle, res::kSkinReticle, res::kStrTipReticle},
        {kText, res::kSkinOverlayText, res::kStrTipOverlayText},
    });
    connect(&peers.overlays, &live::OverlayState::Changed, this, &CCaptureToolBar::ShowOverlays);
    // The signal tells of later changes only, so the buttons are set once here to the overlays
    // already on.
    ShowOverlays();
    if (QWidget* caption = Item(kZoomCaption)) {
        caption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    ShowZoom(1.0f);
}

// A zoom of 0.25 gives "25.0%" and 1.0 gives "100.0%"; the doubled percent sign prints a single
// one.
QString CCaptureToolBar::ZoomCaption(float zoom) {
    return QString::asprintf("%.1f%%", double(zoom) * 100.0);
}

void CCaptureToolBar::ShowZoom(float zoom) {
    SetItemText(kZoomCaption, ZoomCaption(zoom));
    update();
}

void CCaptureToolBar::RefreshCameraState() {
    CameraCurParameter current;
    // The order of the tests matters: the library is asked only while previewing, and current is
    // read below only if the call returned 1. In any other case both boxes are cleared.
    const bool previewing = appcore::CameraPreviewing() && ZORIzidedGetCurParameter(&current) == 1;
    SetChecked(kMirrorHorizontal, previewing && current.mirrorHorizontal != 0);
    SetChecked(kMirrorVertical, previewing && current.mirrorVertical != 0);
}

void CCaptureToolBar::ShowOverlays() {
    for (const OverlaySwitch& overlay : kOverlaySwitches) {
        SetChecked(overlay.id, peers.overlays.Overlays().Shown(overlay.kind));
    }
}

void CCaptureToolBar::ShowBlackBackground(bool on) {
    SetChecked(kBlackBackground, on);
}

bool CCaptureToolBar::CompareShown() const {
    return peers.compare.IsCompareMode();
}

// The zoom is read back from the live view after its step, so the caption and the compare pane
// show what the view really took.
void CCaptureToolBar::AfterZoom() {
    ShowZoom(peers.live.GetZoom());
    if (CompareShown()) {
        peers.comparePane.SetPaneZoom(peers.live.GetZoom());
    }
}

// Left-right (Qt::Horizontal) or top-bottom: the compare picture while shown, and the camera.
void CCaptureToolBar::Mirror(Qt::Orientation axis, bool onlyWhilePreviewing) {
    // With the camera stopped, a plain mirror button still turns the compare picture if it is
    // shown but leaves the camera alone; an "always" button passes false and reaches the camera
    // regardless.
    const bool toCamera = !onlyWhilePreviewing || appcore::CameraPreviewing();
    if (axis == Qt::Horizontal) {
        if (CompareShown()) {
            peers.comparePane.MirrorPane();
        }
        if (toCamera) {
            peers.basic.ToggleMirrorHorizontal();
        }
    } else {
        if (CompareShown()) {
            peers.comparePane.FlipPane();
        }
        if (toCamera) {
            peers.basic.ToggleMirrorVertical();
        }
    }
    // A click on a stopped camera toggled its box: the box goes back to what the camera has.
    RefreshCameraState();
}

// Only clicks count; other notifications are dropped before the dispatch.
void CCaptureToolBar::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    live::CLivePreviewDlg& live = peers.live;
    switch (controlId) {
        case kMirrorHorizontal:
        case kMirrorHorizontalAlways:
            // The comparison yields true for the plain button and false for its "always" twin,
            // which is how the twin skips the preview test.
            Mirror(Qt::Horizontal, controlId == kMirrorHorizontal);
            break;
        case kMirrorVertical:
        case kMirrorVerticalAlways:
            Mirror(Qt::Vertical, controlId == kMirrorVertical);
            break;
        case kZoomIn:
        case kZoomOut:
        case kZoomActual:
            if (controlId == kZoomIn) {
                live.ZoomIn();
            } else if (controlId == kZoomOut) {
                live.ZoomOut();
            } else {
                live.ZoomActual();
            }
            AfterZoom();
            break;
        // Fit differs from the zoom steps: the compare pane fits its own picture instead of
        // copying the live zoom.
        case kZoomFit:
            live.FitToWindow();
            ShowZoom(live.GetZoom());
            if (CompareShown()) {
                peers.comparePane.FitPane();
            }
            break;
        case kFullScreen:
            live.ToggleFullScreen();
            break;
        // Crop acts only on an uncropped image and restore only on a cropped one, so repeated
        // clicks on either have no further effect.
        case kCrop:
            if (!CompareShown() && !peers.basic.IsCropped()) {
                peers.basic.CropPreview();
            }
            break;
        case kRestore:
            if (!CompareShown() && peers.basic.IsCropped()) {
                peers.basic.RestorePreview();
            }
            break;
        case kCompare:
            // The button's checked state after the click is the wanted mode, so the box and the
            // compare window agree.
            peers.compare.SetCompareMode(IsChecked(kCompare));
            break;
        case kBlackBackground:
            peers.compare.SetBlackBackground(IsChecked(kBlackBackground));
            break;
        default:
            // Ids without a case above are looked up among the overlay switches; an id found in
            // neither is ignored.
            for (const OverlaySwitch& overlay : kOverlaySwitches) {
                if (overlay.id == controlId) {
                    peers.overlays.SetShown(overlay.kind, IsChecked(controlId));
                }
            }
            break;
    }
}

void CCaptureToolBar::resizeEvent(QResizeEvent* e) {
    CSkinPanel::resizeEvent(e);
    if (QWidget* caption = Item(kZoomCaption)) {
        caption->setGeometry(0, 1, width(), 20);
    }
    // The tops are computed afresh from the current height. Each entry pairs with the id at the
    // same index of kColumn, so reordering that array reorders the buttons on screen.
    const std::vector<int> tops =
        processing::ToolColumnTops(height(), kButtonSize, int(std::size(kColumn)), kMaxGap);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        // A button missing from the dialog is skipped and its slot stays empty; the others keep
        // their places.
        if (QWidget* button = Item(kColumn[i])) {
            button->setGeometry(8, tops[i], kButtonSize, kButtonSize);
        }
    }
}

void CCaptureToolBar::enterEvent(QEnterEvent* e) {
    // Focus moves here as soon as the pointer enters, without a click, and so leaves whichever
    // widget had it.
    setFocus(Qt::MouseFocusReason);
    CSkinPanel::enterEvent(e);
}

}  // namespace pages
