/*
 * Fills the page with two sections and opens both from the start; the indices 0 and 1 follow the
 * order of the AddSection calls.
 */
#include "app/ManagePage.h"

#include "capture/PathDlg.h"
#include "library/PictureInfoDlg.h"
#include "processing/ImageProcessor.h"
#include "res/StringIds.h"

namespace app {

CManagePage::CManagePage(QWidget* parent) : CPanelPage(parent) {
    pictureInfo = new library::CPictureInfoDlg(processing::CImageProcessor::Main(), this);
    path = new capture::CPathDlg(this);
    AddSection(res::kStrSectionPictureInfo, pictureInfo);
    AddSection(res::kStrSectionPath, path);
    OpenQuietly({0, 1});
}

}  // namespace app
