/*
 * Carries out the picture tool bar's buttons on the document's processor and keeps the view, the
 * strip and the neighbouring panels in step. Clicks enter through OnCommand, which refuses
 * everything except opening while no picture is loaded. Many actions first leave crop mode, then
 * change the picture, then refresh the view. Saving and deleting go through the strip, which takes
 * in the new file or gives up the old one. The view reports back by signals: zoom changes update
 * the caption and a finished crop releases the crop button.
 */
#include "processing/ImageToolBar.h"

#include <QFileInfo>
#include <algorithm>

#include "appcore/AppMessages.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/PathDlg.h"
#include "thumbstrip/PictureInfoDlg.h"
#include "thumbstrip/PictureList.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/SkinButton.h"

namespace processing {

using namespace res::ids::imagetools;

namespace {

// Top to bottom.
constexpr int kColumn[] = {kRotateRight, kRotateLeft, kZoomIn, kZoomOut, kZoomActual, kZoomFit, kMove,
                           kCrop,        kUndo,       kDelete, kPrint,   kOpen,       kSave,    kSaveAs};

}  // namespace

CImageToolBar::CImageToolBar(Peers peers, QWidget* parent)
    : CSkinPanel(kDialog, parent, ui::kToolSkin), peers(peers) {
    SkinToolButtons({
        {kRotateRight, res::kSkinRotateRight, res::kStrTipRotateRight},
        {kRotateLeft, res::kSkinRotateLeft, res::kStrTipRotateLeft},
        {kZoomIn, res::kSkinZoomIn, res::kStrTipZoomIn},
        {kZoomOut, res::kSkinZoomOut, res::kStrTipZoomOut},
        {kZoomActual, res::kSkinZoomActual, res::kStrTipZoomActual},
        {kZoomFit, res::kSkinZoomFit, res::kStrTipZoomFit},
        {kMove, res::kSkinMove, res::kStrTipMove},
        {kCrop, res::kSkinCrop, res::kStrTipCrop},
        {kUndo, res::kSkinUndo, res::kStrTipUndo},
        {kDelete, res::kSkinDelete, res::kStrTipDelete},
        {kPrint, res::kSkinPrint, res::kStrTipPrint},
        {kOpen, res::kSkinOpen, res::kStrTipOpen},
        {kSave, res::kSkinSave, res::kStrTipSave},
        {kSaveAs, res::kSkinSaveAs, res::kStrTipSaveAs},
    });
    if (QWidget* caption = Item(kZoomCaption)) {
        caption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    // Gives the caption a value until the view's first ZoomChanged signal.
    ShowZoom(1.0f);
    connect(&peers.view, &pictureview::CQVCaptureView::ZoomChanged, this, &CImageToolBar::ShowZoom);
    connect(&peers.view, &pictureview::CQVCaptureView::Cropped, this, &CImageToolBar::LeaveCropMode);
}

picture::CImageProcessor& CImageToolBar::Processor() const {
    return peers.document.Processor();
}

// From 10 on the fraction is cut off, not rounded: 12.5 gives "1250%" and 10.129 gives "1012%".
// Below that one decimal is kept, so 0.333 gives "33.3%".
QString CImageToolBar::ZoomCaption(float zoom) {
    if (zoom >= 10.0f) {
        return QString::asprintf("%d%%", static_cast<int>(zoom * 100.0f));
    }
    return QString::asprintf("%.1f%%", static_cast<double>(zoom) * 100.0);
}

void CImageToolBar::ShowZoom(float zoom) {
    SetItemText(kZoomCaption, ZoomCaption(zoom));
    update();
}

void CImageToolBar::RefreshView(bool repaint) {
    peers.view.RefreshPictureView();
    if (repaint) {
        peers.view.update();
    }
}

// Entering only switches the mouse mode, as there is nothing to redraw yet. Leaving drops the
// selection before the refresh, so the repainted view no longer shows it.
void CImageToolBar::SetCropMode(bool on) {
    if (on) {
        peers.document.mouseMode = pictureview::CQVCaptureDoc::kModeCrop;
        return;
    }
    Processor().ClearCropSelection();
    peers.document.mouseMode = pictureview::CQVCaptureDoc::kModePan;
    RefreshView(true);
}

// The box is unchecked here because SetCropMode does not touch it; when the user clicks the box,
// it already has its new state. Calling this outside crop mode also puts the mouse back to
// panning.
void CImageToolBar::LeaveCropMode() {
    SetChecked(kCrop, false);
    SetCropMode(false);
}

void CImageToolBar::OpenInDocument(const QString& path) {
    // The document opens first, so that the strip's outline is set for the new picture and not the
    // previous one.
    peers.document.OnOpenDocument(path);
    peers.strip.HighlightCurrent(true);
}

void CImageToolBar::OnCommand(int controlId, int notifyCode) {
    if (!Processor().HasImage() && controlId != kOpen) {
        // Without a picture the buttons are inert; the crop box must not stay pressed either.
        SetChecked(kCrop, false);
        return;
    }
    switch (controlId) {
        case kRotateRight:
        case kRotateLeft:
            LeaveCropMode();
            // Crop mode has ended by now, so no selection made on the unrotated picture remains.
            controlId == kRotateRight ? Processor().RotateRight() : Processor().RotateLeft();
            RefreshView(true);
            break;
        case kZoomIn:
        case kZoomOut:
        case kZoomActual:
        case kZoomFit:
            LeaveCropMode();
            if (controlId == kZoomIn) {
                Processor().ZoomIn();
            } else if (controlId == kZoomOut) {
                Processor().ZoomOut();
            } else if (controlId == kZoomActual) {
                Processor().ZoomActual();
            } else {
                // Fitting is the one zoom action that depends on the view's current size.
                Processor().ZoomToFit(peers.view.rect());
            }
            RefreshView(true);
            break;
        case kMove:
            // Leaves measurement: the measurement object goes back to selecting.
            peers.document.mouseMode = pictureview::CQVCaptureDoc::kModePan;
            Processor().MeasureSelect();
            Q_EMIT peers.document.MeasureRefresh();
            break;
        case kCrop:
            // The box has already toggled when the command arrives, so its state is the wanted
            // mode.
            SetCropMode(IsChecked(kCrop));
            break;
        case kDelete:
            DeletePicture();
            break;
        case kUndo:
            Processor().Revert();
            RefreshView(true);
            // The adjustment sliders would otherwise keep showing values that the revert has
            // discarded.
            peers.adjustPage.SendMessage(appcore::kMsgAdjustNeutral);
            break;
        case kPrint:
            LeaveCropMode();
            peers.view.Command(picture::CImageProcessor::kPrintCommand);
            break;
        case kSave:
            SaveBesideOriginal();
            break;
        case kSaveAs:
            SaveAs();
            break;
        case kOpen:
            OpenPicture();
            break;
        default:
            CSkinPanel::OnCommand(controlId, notifyCode);
            break;
    }
}

// Asks, moves the file to the trash, removes the note and then picks what to show next. The
// picture test is repeated because this method is public and can be called without passing through
// OnCommand.
void CImageToolBar::DeletePicture() {
    if (!Processor().HasImage()) {
        return;
    }
    if (platform::Prompts().MessageBox(res::LoadString(res::kStrConfirmDelete),
                                       platform::MB_YESNO | platform::MB_ICONQUESTION, window(),
                                       res::LoadString(res::kStrAttention)) == platform::IDNO) {
        return;
    }
    LeaveCropMode();
    picture::PictureInfo info;
    // Name and time are read while the picture is still open; they identify the note file once the
    // picture is gone.
    Processor().GetPictureInfo(info);
    QString error;
    // The picture leaves the list only once it is really in the trash; its note goes with it.
    if (!peers.strip.TrashPicture(info, &error)) {
        platform::Prompts().MessageBox(error, platform::MB_OK | platform::MB_ICONWARNING, window());
        return;
    }
    Processor().DeleteNoteFile(info.name, info.time);
    // The next picture to show is the list's first one that the view can show.
    const QString next = peers.strip.FirstPicture();
    // An empty strip, or a first entry that is a video or raw frame, leaves the document without a
    // file.
    if (!next.isEmpty() && !thumbstrip::IsVideoOrRawFrame(next)) {
        OpenInDocument(next);
    } else {
        peers.document.OpenNoFile();
    }
}

// The order matters: the note is taken from the panel and pending adjustments are committed before
// SavePicture writes the file, so both are in the processor by then. An empty target path or a
// failed write ends the method without touching the strip.
void CImageToolBar::SaveBesideOriginal() {
    LeaveCropMode();
    peers.infoPanel.TakeNoteFromPanel();
    Processor().Commit();
    const QString target = picture::CImageProcessor::BakPathFor(Processor().Identity().path);
    if (target.isEmpty() || !Processor().SavePicture(target)) {
        return;
    }
    peers.strip.AddPictureAndOpen(target);
}

void CImageToolBar::SaveAs() {
    LeaveCropMode();
    Processor().Commit();
    QString written;
    if (!Processor().SaveAsWithDialog(written, true)) {
        return;
    }
    // The written path comes from the dialog call, so the strip receives the file under the name
    // it was really saved as.
    peers.strip.AddPictureAndOpen(written);
}

// Starts the file prompt in the strip's folder. Nothing changes unless the prompt succeeds.
void CImageToolBar::OpenPicture() {
    const QString folder = peers.strip.Folder();
    QString chosen;
    if (!Processor().PromptForImageFile(chosen, folder, true, 0, window())) {
        return;
    }
    // The folder is passed on with a closing slash: choosing /data/a.png gives /data/.
    const QString chosenFolder = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
    // The strip lists the folder before the picture opens, so the picture has an entry to
    // highlight.
    peers.strip.ShowFolder(chosenFolder);
    peers.pathPanel.ShowFolder(chosenFolder);
    OpenInDocument(chosen);
    // The folder's listing refreshed the strip already; only the outline moves to the opened picture.
    peers.strip.HighlightCurrent(true);
}

void CImageToolBar::resizeEvent(QResizeEvent* e) {
    CSkinPanel::resizeEvent(e);
    if (QWidget* caption = Item(kZoomCaption)) {
        caption->setGeometry(0, 1, width(), 19);
    }
    // The gap is measured in the room below the caption, so the last button never runs off the bottom.
    constexpr int kCount = int(std::size(kColumn));
    // The buttons need 26 + 14 × 24 = 362 pixels. At height 500 the room is 138, the gap 138 / 13
    // = 10 and the top 26 + (138 - 130) / 2 = 30, so the last button ends at 496. At height 800
    // the gap is capped at 20 and the column starts at 115. Below 362 the room is negative, the
    // gap is 0 and the column starts at 26.
    const int room = height() - kCaptionBottom - kCount * kButtonSize;
    const int gap = std::clamp(room / (kCount - 1), 0, kMaxGap);
    int top = kCaptionBottom + std::max(0, (room - (kCount - 1) * gap) / 2);
    for (int id : kColumn) {
        if (QWidget* button = Item(id)) {
            button->setGeometry(8, top, kButtonSize, kButtonSize);
        }
        // Advances even when a button is missing, so the others keep their places.
        top += kButtonSize + gap;
    }
}

}  // namespace processing
