/*
 * Builds the folder section's panel and skins its browse button.
 */
#include "capture/PathDlg.h"

#include "res/ControlIds.h"

namespace capture {

CPathDlg::CPathDlg(QWidget* parent) : CSkinPanel(res::ids::path::kDialog, parent) {
    SkinButton(res::ids::path::kBrowse, res::kSkinPushButton);
}

}  // namespace capture
