/*
 * Lets the user choose the library folder: the box starts from the camera library's record, and
 * Browse passes a chosen folder first to the box, then to the strip.
 */
#include "saving/PathDlg.h"

#include <QCoreApplication>

#include "camera/ZORIzided.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace saving {

using namespace res::ids::path;

CPathDlg::CPathDlg(thumbstrip::CThumbStripDlg& strip, QWidget* parent)
    : CSkinPanel(kDialog, parent), strip(strip) {
    SkinButton(kBrowse, res::kSkinPushButton);
    CameraMgrParameter mgr;
    // When the record can't be read, the box keeps the text it already has.
    if (ZORIzidedGetMgrParameter(&mgr) == 1) {
        SetItemText(kFolder, QString::fromStdString(mgr.folderPath));
    }
}

QString CPathDlg::FolderPath() const {
    return ItemText(kFolder);
}

void CPathDlg::ShowFolder(const QString& folder) {
    SetItemText(kFolder, folder);
}

QString CPathDlg::WithTrailingSlash(const QString& folder) {
    // "D:/pics" becomes "D:/pics/", while "D:/" stays as it is.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void CPathDlg::Browse() {
    const QString chosen = platform::Prompts().BrowseForFolder(
        QCoreApplication::translate("saving", "Choose a folder"), FolderPath().trimmed(), window());
    // An empty answer means no folder was chosen, so the box and the strip keep theirs; it would
    // otherwise become "/".
    if (chosen.isEmpty()) {
        return;
    }
    const QString folder = WithTrailingSlash(chosen);
    ShowFolder(folder);
    strip.ShowFolderAndOpenFirst(folder);
}

void CPathDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kBrowse) {
        Browse();
        return;
    }
    CSkinPanel::OnCommand(controlId, notifyCode);
}

}  // namespace saving
