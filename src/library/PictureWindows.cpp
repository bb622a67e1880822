/*
 * Links the picture windows in one pass: the tool bar gets its partners and callbacks, the panels
 * get the strip, and the document gets a hook for later opens. Absent windows are skipped.
 */
#include "library/PictureWindows.h"

#include "capture/PathDlg.h"
#include "library/PictureInfoDlg.h"
#include "library/ThumbStripDlg.h"
#include "live/QVCaptureDoc.h"
#include "processing/ImageToolBar.h"

namespace library {

void ConnectPictureWindows(const PictureWindows& w) {
    if (w.toolBar != nullptr) {
        processing::CImageToolBar::Targets targets;
        targets.document = w.document;
        targets.view = w.view;
        targets.strip = w.strip;
        if (w.info != nullptr) {
            targets.takeNoteFromPanel = [info = w.info] { info->TakeNoteFromPanel(); };
        }
        targets.adjustNeutral = w.adjustNeutral;
        targets.measureSelect = w.measureSelect;
        if (w.path != nullptr) {
            targets.showFolder = [path = w.path](const QString& folder) { path->ShowFolder(folder); };
        }
        w.toolBar->SetTargets(std::move(targets));
    }
    if (w.info != nullptr) {
        w.info->SetStrip(w.strip);
        w.info->SetAdjustNeutral(w.adjustNeutral);
    }
    if (w.path != nullptr) {
        w.path->SetStrip(w.strip);
    }
    if (w.document != nullptr) {
        // Captures copies of the panel pointer and the callback, not w, which may be gone when the
        // hook runs. The information panel must therefore outlive the hook; it is refreshed before
        // pictureOpened is called.
        w.document->SetOpenedHook([info = w.info, opened = w.pictureOpened] {
            if (info != nullptr) {
                info->RefreshInfo();
            }
            if (opened) {
                opened();
            }
        });
    }
}

}  // namespace library
