#include "processing/ImageToolBar.h"

#include <QFileInfo>
#include <algorithm>

#include "library/PictureList.h"
#include "library/ThumbListCtrl.h"
#include "library/ThumbStripDlg.h"
#include "live/QVCaptureDoc.h"
#include "live/QVCaptureView.h"
#include "platform/Prompts.h"
#include "processing/ImageProcessor.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/SkinButton.h"

namespace processing {

using namespace res::ids::imagetools;

namespace {

// Top to bottom.
constexpr int kColumn[] = {kRotateRight, kRotateLeft, kZoomIn, kZoomOut, kZoomActual, kZoomFit, kMove,
                           kCrop,        kUndo,       kDelete, kPrint,   kOpen,       kSave,    kSaveAs};

}  // namespace

CImageToolBar::CImageToolBar(QWidget* parent) : CSkinPanel(kDialog, parent, panels::kToolSkin) {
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
    ShowZoom(1.0f);
}

void CImageToolBar::SetTargets(Targets newTargets) {
    targets = std::move(newTargets);
    if (targets.view != nullptr) {
        targets.view->SetToolBar(this);
    }
}

CImageProcessor& CImageToolBar::Processor() const {
    return targets.document != nullptr ? targets.document->Processor() : CImageProcessor::Main();
}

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
    if (targets.view != nullptr) {
        targets.view->RefreshPictureView();
        if (repaint) {
            targets.view->update();
        }
    }
}

void CImageToolBar::SetCropMode(bool on) {
    if (targets.document == nullptr) {
        return;
    }
    if (on) {
        targets.document->mouseMode = live::CQVCaptureDoc::kModeCrop;
        return;
    }
    Processor().ClearCropSelection();
    targets.document->mouseMode = live::CQVCaptureDoc::kModePan;
    RefreshView(true);
}

void CImageToolBar::LeaveCropMode() {
    SetChecked(kCrop, false);
    SetCropMode(false);
}

void CImageToolBar::OpenInDocument(const QString& path) {
    if (targets.document != nullptr) {
        targets.document->OnOpenDocument(path);
    }
    if (targets.strip != nullptr) {
        targets.strip->HighlightCurrent(true);
    }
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
            } else if (targets.view != nullptr) {
                Processor().ZoomToFit(targets.view->rect());
            }
            RefreshView(true);
            break;
        case kMove:
            if (targets.document != nullptr) {
                targets.document->mouseMode = live::CQVCaptureDoc::kModePan;
            }
            if (targets.measureSelect) {
                targets.measureSelect();
            }
            break;
        case kCrop:
            SetCropMode(IsChecked(kCrop));
            break;
        case kDelete:
            DeletePicture();
            break;
        case kUndo:
            Processor().Revert();
            RefreshView(true);
            if (targets.adjustNeutral) {
                targets.adjustNeutral();
            }
            break;
        case kPrint:
            LeaveCropMode();
            if (targets.view != nullptr) {
                targets.view->Command(CImageProcessor::kPrintCommand);
            }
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
    PictureInfo info;
    Processor().GetPictureInfo(info);
    QString error;
    const bool listed = targets.strip != nullptr && targets.strip->thumbList != nullptr &&
                        !targets.strip->thumbList->Model().IndicesOf(info.path).empty();
    // The picture leaves the list only once it is really in the trash; its note goes with it.
    const bool deleted = listed ? targets.strip->thumbList->RemovePictureByPath(info, true, &error)
                                : library::CThumbListCtrl::DeleteToRecycleBin(info.path, &error);
    if (!deleted) {
        platform::Prompts().MessageBox(error, platform::MB_OK | platform::MB_ICONWARNING, window());
        return;
    }
    Processor().DeleteNoteFile(info.name, info.time);
    if (targets.strip == nullptr || targets.strip->thumbList == nullptr) {
        if (targets.document != nullptr) {
            targets.document->OpenNoFile();
        }
        return;
    }
    library::CThumbListCtrl& list = *targets.strip->thumbList;
    list.SetPageStart(list.GetPageStart());
    targets.strip->RefreshStrip();
    // The next picture to show is the list's first one that the view can show.
    const QString next = list.GetPathAt(0);
    if (!next.isEmpty() && !library::IsVideoOrRawFrame(next)) {
        OpenInDocument(next);
    } else if (targets.document != nullptr) {
        targets.document->OpenNoFile();
    }
}

void CImageToolBar::SaveBesideOriginal() {
    LeaveCropMode();
    if (targets.takeNoteFromPanel) {
        targets.takeNoteFromPanel();
    }
    Processor().Commit();
    const QString target = CImageProcessor::BakPathFor(Processor().filePath);
    if (target.isEmpty() || !Processor().SavePicture(target)) {
        return;
    }
    if (targets.strip != nullptr && targets.strip->thumbList != nullptr) {
        targets.strip->thumbList->AddOrReplacePicture(target, true);
        targets.strip->RefreshStrip();
    }
    OpenInDocument(target);
}

void CImageToolBar::SaveAs() {
    LeaveCropMode();
    Processor().Commit();
    QString written;
    if (!Processor().SaveAsWithDialog(written, true)) {
        return;
    }
    if (targets.strip != nullptr && targets.strip->thumbList != nullptr) {
        targets.strip->thumbList->AddOrReplacePicture(written, true);
        targets.strip->RefreshStrip();
    }
    OpenInDocument(written);
}

void CImageToolBar::OpenPicture() {
    const QString folder = targets.strip != nullptr && targets.strip->thumbList != nullptr
                               ? targets.strip->thumbList->Folder()
                               : QString();
    QString chosen;
    if (!Processor().PromptForImageFile(chosen, folder, true, 0, window())) {
        return;
    }
    const QString chosenFolder = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
    if (targets.strip != nullptr && targets.strip->thumbList != nullptr) {
        targets.strip->thumbList->ShowFolder(chosenFolder);
    }
    if (targets.showFolder) {
        targets.showFolder(chosenFolder);
    }
    OpenInDocument(chosen);
    if (targets.strip != nullptr) {
        targets.strip->RefreshStrip();
    }
}

void CImageToolBar::resizeEvent(QResizeEvent* e) {
    CSkinPanel::resizeEvent(e);
    if (QWidget* caption = Item(kZoomCaption)) {
        caption->setGeometry(1, 1, width() - 2, 19);
    }
    // The gap is measured in the room below the caption, so the last button never runs off the bottom.
    constexpr int kCount = int(std::size(kColumn));
    const int room = height() - kCaptionBottom - kCount * kButtonSize;
    const int gap = std::clamp(room / (kCount - 1), 0, kMaxGap);
    int top = kCaptionBottom + std::max(0, (room - (kCount - 1) * gap) / 2);
    for (int id : kColumn) {
        if (QWidget* button = Item(id)) {
            button->setGeometry(8, top, kButtonSize, kButtonSize);
        }
        top += kButtonSize + gap;
    }
}

}  // namespace processing
