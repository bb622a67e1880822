/*
 * Shows what the processor knows about the open picture and takes the user's edits of its name and
 * note back. RefreshInfo copies from the processor into the controls, and SaveNoteOrRename goes
 * the other way. An unchanged name stores just the note; a changed one passes the checks, moves
 * the file, then the note, then informs the adjust page and the strip. All three partners are held
 * by reference and must outlive the panel.
 */
#include "thumbstrip/PictureInfoDlg.h"
#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "appcore/AppMessages.h"
#include "kit/PictureMetadata.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "thumbstrip/PictureRename.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/SkinEdit.h"

namespace thumbstrip {

using namespace res::ids::pictureinfo;

namespace {

// The record's fields in the section's words, in the documented order.
struct FieldLabel {
    // Compared with the keys that kit::CaptureFields returns; a key without an entry here is not
    // shown.
    const char* key;
    const char* label;
};
// QT_TRANSLATE_NOOP only marks the text for extraction, so the table holds the source strings and
// CaptureText translates them when it builds each line.
constexpr FieldLabel kFieldLabels[] = {
    {"taken", QT_TRANSLATE_NOOP("library", "Time")},
    {"make", QT_TRANSLATE_NOOP("library", "Make")},
    {"model", QT_TRANSLATE_NOOP("library", "Model")},
    {"serial", QT_TRANSLATE_NOOP("library", "Serial number")},
    {"exposure_ms", QT_TRANSLATE_NOOP("library", "Exposure (ms)")},
    {"gain", QT_TRANSLATE_NOOP("library", "Gain")},
    {"bit_depth", QT_TRANSLATE_NOOP("library", "Bit depth")},
    {"resolution", QT_TRANSLATE_NOOP("library", "Resolution")},
    {"binning", QT_TRANSLATE_NOOP("library", "Binning")},
    {"white_balance", QT_TRANSLATE_NOOP("library", "White balance R,G,B")},
    {"black_level", QT_TRANSLATE_NOOP("library", "Black level")},
    {"flat_field", QT_TRANSLATE_NOOP("library", "Flat field")},
    {"software", QT_TRANSLATE_NOOP("library", "Software")},
};

// The number gets six significant digits: 0.12345678 with the unit "um" gives "0.123457 um/px",
// and a scale named "10x" adds " (10x)". An unknown scale with a recorded problem reads "None
// (ignored)", and CaptureText prints the reason.
QString ScaleText(const kit::PictureMetadata& metadata) {
    const kit::PictureScale& scale = metadata.scale;
    if (!scale.Known()) {
        return metadata.scaleProblem.empty() ? QCoreApplication::translate("library", "None")
                                             : QCoreApplication::translate("library", "None (ignored)");
    }
    QString text = QStringLiteral("%1 %2/px")
                       .arg(scale.unitsPerPixel, 0, 'g', 6)
                       .arg(QString::fromStdString(scale.unit));
    return scale.name.empty()
               ? text
               : text +
                     QCoreApplication::translate("library", " (%1)").arg(QString::fromStdString(scale.name));
}

// Gives one line per field, in the order of kit::CaptureFields rather than of the table, with a
// scale problem ahead of them. With no problem and no known field the result is an empty string.
QString CaptureText(const kit::PictureMetadata& metadata) {
    QStringList lines;
    if (!metadata.scaleProblem.empty()) {
        lines << QCoreApplication::translate("library", "Scale ignored: %1")
                     .arg(QString::fromStdString(metadata.scaleProblem));
    }
    for (const auto& [key, value] : kit::CaptureFields(metadata.capture)) {
        for (const FieldLabel& field : kFieldLabels) {
            if (key == field.key) {
                lines << QCoreApplication::translate("library", "%1: %2")
                             .arg(QCoreApplication::translate("library", field.label),
                                  QString::fromStdString(kit::UnescapeValue(value)));
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

CPictureInfoDlg::CPictureInfoDlg(pictureview::CQVCaptureDoc& document, CThumbStripDlg& strip,
                                 platform::Window& adjustPage, QWidget* parent)
    : CSkinPanel(kDialog, parent), processor(document.Processor()), strip(strip), adjustPage(adjustPage) {
    connect(&document, &pictureview::CQVCaptureDoc::Opened, this, [this] {
        RefreshInfo();
        this->adjustPage.SendMessage(appcore::kMsgAdjustNeutral);
    });
    for (int id : {kName, kTime, kBitDepth, kSize, kFileSize, kScale}) {
        if (auto* edit = ItemAs<ui::CSkinEdit>(id)) {
            edit->SetBitmaps(res::kBmpInfoEdit, res::kBmpInfoEditDisabled);
            // The display-only fields hand the focus away, so they cannot be typed into.
            edit->SetFocusAway(id != kName);
        }
    }
    for (int id : {kNote, kCapture}) {
        if (auto* box = ItemAs<QPlainTextEdit>(id)) {
            // Notes and capture settings run over several lines, so their boxes are plain text boxes styled
            // like the skinned edits.
            box->setFrameShape(QFrame::NoFrame);
            box->setStyleSheet(
                QStringLiteral("QPlainTextEdit { background: white; border: 1px solid rgb(149,149,149); }"
                               "QPlainTextEdit:disabled { background: rgb(236,236,236); }"));
        }
    }
    SkinButton(kSave, res::kSkinPushButton);
    for (int id : {kNameLabel, kTimeLabel, kBitDepthLabel, kSizeLabel, kFileSizeLabel, kScaleLabel,
                   kCaptureLabel, kNoteLabel}) {
        if (QWidget* label = Item(id)) {
            label->setStyleSheet(QStringLiteral("background: transparent;"));
        }
    }
}

void CPictureInfoDlg::RefreshInfo() {
    picture::PictureInfo info;
    processor.GetPictureInfo(info);
    if (processor.HasImage()) {
        SetItemText(kName, info.name);
        SetItemText(kTime, info.timeText);
        SetItemText(kBitDepth, QString::number(info.bitDepth));
        SetItemText(kSize, QStringLiteral("%1x%2").arg(info.width).arg(info.height));
        SetItemText(kFileSize, info.sizeText);
        SetItemText(kScale, ScaleText(info.metadata));
        SetItemText(kCapture, CaptureText(info.metadata));
        SetItemText(kNote, info.note);
    }
    update();
}

void CPictureInfoDlg::TakeNoteFromPanel() {
    processor.SetNoteText(ItemText(kNote));
}

// Every exit after the name comparison that does not rename calls RefreshInfo, which puts the
// processor's name and note back into the panel.
void CPictureInfoDlg::SaveNoteOrRename() {
    if (!processor.HasImage()) {
        return;
    }
    // A snapshot from before the rename: its path, name and time still identify the old file when
    // the old note is deleted and the strip is updated.
    picture::PictureInfo info;
    processor.GetPictureInfo(info);
    const QString base = EditedBaseName(ItemText(kName));
    // Only the bases are compared, so typing "shot.png" for a picture called "shot.jpg" counts as
    // unchanged and stores just the note.
    if (base == SplitFileName(info.name).first) {
        TakeNoteFromPanel();
        processor.WriteNote();
        return;
    }
    if (const QString refusal = RenameRefusal(base); !refusal.isEmpty()) {
        platform::Prompts().MessageBox(refusal, platform::MB_OK | platform::MB_ICONWARNING, window());
        RefreshInfo();
        return;
    }
    if (platform::Prompts().MessageBox(res::kStrAskRename, platform::MB_YESNO | platform::MB_ICONQUESTION,
                                       window(), res::LoadString(res::kStrAttention)) == platform::IDNO) {
        RefreshInfo();
        return;
    }
    const QString newPath = RenamedPath(info.path, base);
    // exists() follows links and is false for a link whose target is gone; isSymLink() catches
    // that one, so the name still counts as taken.
    if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()) {
        platform::Prompts().MessageBox(res::kStrRenameTargetExists, platform::MB_OK, window());
        RefreshInfo();
        return;
    }
    // QFile::rename does not overwrite: it also returns false if the target appeared after the
    // check above. Up to here neither the processor nor the strip has changed, so a failure needs
    // no undoing.
    if (!QFile::rename(info.path, newPath)) {
        platform::Prompts().MessageBox(res::kStrRenameFailed, platform::MB_OK, window());
        RefreshInfo();
        return;
    }
    // The note is read from the panel now, because RefreshInfo at the end overwrites the box with
    // the processor's text.
    TakeNoteFromPanel();
    // Has to come before WriteNote, so that the note is stored for the new path.
    processor.SetPicturePath(newPath);
    // The note under the old name goes only once it stands under the new one.
    if (processor.WriteNote()) {
        processor.DeleteNoteFile(info.name, info.time);
    }
    adjustPage.SendMessage(appcore::kMsgAdjustNeutral);
    strip.RenamePicture(info, newPath);
    RefreshInfo();
}

void CPictureInfoDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kSave) {
        SaveNoteOrRename();
        return;
    }
    CSkinPanel::OnCommand(controlId, notifyCode);
}

}  // namespace thumbstrip
