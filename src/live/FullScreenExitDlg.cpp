/*
 * Turns a click on the exit button into a call of the handler given at construction; with an empty
 * handler the click does nothing.
 */
#include "live/FullScreenExitDlg.h"

#include "res/ControlIds.h"

namespace live {

using namespace res::ids::fullscreenexit;

CFullScreenExitDlg::CFullScreenExitDlg(QWidget* parent, std::function<void()> onExit)
    : CSkinPanel(kDialog, parent), onExit(std::move(onExit)) {
    SkinButton(kExit, res::kSkinPushButton);
}

void CFullScreenExitDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kExit && notifyCode == platform::kClicked && onExit) {
        onExit();
    }
}

}  // namespace live
