/*
 * Shows the processor's picture record in skinned fields and carries edits of the name and note
 * back to it. Each open reported by the document refills the fields through RefreshInfo and resets
 * the adjustment page. The save button runs SaveNoteOrRename, which either writes just the note or
 * renames the file and then brings the processor, the note file, the adjustment page and the
 * thumbnail strip in line with the new path. Processor, strip and adjustment page are held by
 * reference, so they must outlive the panel.
 */
#include "library/PictureInfoDlg.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "appcore/AppMessages.h"
#include "library/PictureRename.h"
#include "library/ThumbListCtrl.h"
#include "library/ThumbStripDlg.h"
#include "live/QVCaptureDoc.h"
#include "picture/ImageProcessor.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/SkinEdit.h"

namespace library {

using namespace res::ids::pictureinfo;

CPictureInfoDlg::CPictureInfoDlg(live::CQVCaptureDoc& document, CThumbStripDlg& strip,
                                 platform::Window& adjustPage, QWidget* parent)
    : CSkinPanel(kDialog, parent), processor(document.Processor()), strip(strip), adjustPage(adjustPage) {
    connect(&document, &live::CQVCaptureDoc::Opened, this, [this] {
        RefreshInfo();
        // Written with this-> because the bare name would mean the constructor's parameter, which
        // the lambda does not capture.
        this->adjustPage.SendMessage(appcore::kMsgAdjustNeutral);
    });
    for (int id : {kName, kTime, kBitDepth, kSize, kFileSize}) {
        if (auto* edit = ItemAs<ui::CSkinEdit>(id)) {
            edit->SetBitmaps(res::kBmpInfoEdit, res::kBmpInfoEditDisabled);
            // The display-only fields hand the focus away, so they cannot be typed into.
            edit->SetFocusAway(id != kName);
        }
    }
    if (auto* note = ItemAs<QPlainTextEdit>(kNote)) {
        // Notes may run over several lines, so the note box is a plain text box styled like the skinned
        // edits.
        note->setFrameShape(QFrame::NoFrame);
        note->setStyleSheet(
            QStringLiteral("QPlainTextEdit { background: white; border: 1px solid rgb(149,149,149); }"
                           "QPlainTextEdit:disabled { background: rgb(236,236,236); }"));
    }
    SkinButton(kSave, res::kSkinPushButton);
    for (int id : {kNameLabel, kTimeLabel, kBitDepthLabel, kSizeLabel, kFileSizeLabel, kNoteLabel}) {
        if (QWidget* label = Item(id)) {
            label->setStyleSheet(QStringLiteral("background: transparent;"));
        }
    }
}

void CPictureInfoDlg::RefreshInfo() {
    picture::PictureInfo info;
    processor.GetPictureInfo(info);
    // With no picture loaded the fields keep their text and just the repaint below is requested.
    if (processor.HasImage()) {
        SetItemText(kName, info.name);
        SetItemText(kTime, info.timeText);
        SetItemText(kBitDepth, QString::number(info.bitDepth));
        SetItemText(kSize, QStringLiteral("%1x%2").arg(info.width).arg(info.height));
        SetItemText(kFileSize, info.sizeText);
        SetItemText(kNote, info.note);
    }
    update();
}

// Changes the processor's text in memory; storing it takes a WriteNote call afterwards.
void CPictureInfoDlg::TakeNoteFromPanel() {
    processor.noteText = ItemText(kNote);
}

void CPictureInfoDlg::SaveNoteOrRename() {
    if (!processor.HasImage()) {
        return;
    }
    // A copy of the old name, path and time, taken before anything changes: the note clean-up and
    // the list update below still need them after the processor has moved to the new path.
    picture::PictureInfo info;
    processor.GetPictureInfo(info);
    const QString base = EditedBaseName(ItemText(kName));
    // An unchanged base name means there is nothing to rename, so the note alone is stored,
    // without a question.
    if (base == SplitFileName(info.name).first) {
        TakeNoteFromPanel();
        processor.WriteNote();
        return;
    }
    if (const QString refusal = RenameRefusal(base); !refusal.isEmpty()) {
        platform::Prompts().MessageBox(refusal, platform::MB_OK | platform::MB_ICONWARNING, window());
        // Each abandoned rename ends in RefreshInfo, which puts the stored name back in the field
        // and also replaces a note typed but not yet taken.
        RefreshInfo();
        return;
    }
    if (platform::Prompts().MessageBox(res::kStrAskRename, platform::MB_YESNO | platform::MB_ICONQUESTION,
                                       window(), res::LoadString(res::kStrAttention)) == platform::IDNO) {
        RefreshInfo();
        return;
    }
    const QString newPath = RenamedPath(info.path, base);
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // as well to find a name that is already taken.
    if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()) {
        platform::Prompts().MessageBox(res::kStrRenameTargetExists, platform::MB_OK, window());
        RefreshInfo();
        return;
    }
    // Up to here neither the disk nor the processor has changed, so a failure needs no undoing
    // beyond refilling the fields.
    if (!QFile::rename(info.path, newPath)) {
        platform::Prompts().MessageBox(res::kStrRenameFailed, platform::MB_OK, window());
        RefreshInfo();
        return;
    }
    // Must come before the final RefreshInfo, which fills the note box from the processor and
    // would overwrite the typed text.
    TakeNoteFromPanel();
    processor.SetPicturePath(newPath);
    // The note under the old name goes only once it stands under the new one.
    if (processor.WriteNote()) {
        processor.DeleteNoteFile(info.name, info.time);
    }
    adjustPage.SendMessage(appcore::kMsgAdjustNeutral);
    strip.thumbList->RenamePicture(info, newPath);
    strip.thumbList->RebuildPage();
    strip.HighlightCurrent(false);
    RefreshInfo();
}

void CPictureInfoDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kSave) {
        SaveNoteOrRename();
        return;
    }
    CSkinPanel::OnCommand(controlId, notifyCode);
}

}  // namespace library
