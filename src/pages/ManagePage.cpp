/*
 * Fills the manage page with its two sections and opens both at once, which works because this
 * page is not an accordion.
 */
#include "pages/ManagePage.h"

#include "res/StringIds.h"
#include "saving/PathDlg.h"
#include "thumbstrip/PictureInfoDlg.h"

namespace pages {

CManagePage::CManagePage(const PagePeers& peers, platform::Window& adjustPage, QWidget* parent)
    : CPanelPage(parent) {
    pictureInfo = new thumbstrip::CPictureInfoDlg(peers.document, peers.strip, adjustPage, this);
    path = new saving::CPathDlg(peers.strip, this);
    AddSection(res::kStrSectionPictureInfo, pictureInfo);
    AddSection(res::kStrSectionPath, path);
    // 0 and 1 follow the order of the AddSection calls.
    OpenQuietly({0, 1});
}

}  // namespace pages
