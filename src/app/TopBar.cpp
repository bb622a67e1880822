/*
 * Builds the skinned bar, places its window buttons and turns clicks, menu choices and mouse drags
 * into calls on the main window and the Host. A click on a menu button brings the menu's enabled
 * items up to date and opens it; the chosen item comes back through OnCommand, which passes listed
 * commands on to the Host. A camera choice arrives through OnMessage instead. The `maximized` flag
 * is kept here rather than read from the window, and it decides which way a toggle goes, the
 * button's name and whether a drag moves the window.
 */
#include "app/TopBar.h"

#include <QAction>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

#include "app/LanguageChoice.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "platform/ListControl.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/KitMessages.h"
#include "ui/SkinMenu.h"

namespace app {

using namespace res::ids::toptitle;

namespace {

constexpr int kWindowButton = 20;
constexpr int kSmallerBy = 6;

// A command needs an entry here as well as in a menu: OnCommand drops ids that are not listed, so
// choosing the item would do nothing.
constexpr int kMenuCommands[] = {CTopBar::kPrintSetupCommand, CTopBar::kPrintPreviewCommand,
                                 CTopBar::kPrintCommand,      CTopBar::kExitCommand,
                                 CTopBar::kHelpCommand,       CTopBar::kAboutCommand,
                                 CTopBar::kLanguageCommand,   CTopBar::kNetworkCameraCommand};

}  // namespace

CTopBar::CTopBar(Host& host, QWidget* parent) : CSkinPanel(kDialog, parent, "title_bg.bmp"), host(host) {
    SkinButton(kMinimize, res::kSkinMinimize, 0);
    SkinButton(kMaximize, res::kSkinMaximize, 0);
    SkinButton(kClose, res::kSkinClose, 0);
    // With `maximized` still at its initial 1, the button is first named for restoring.
    NameMaximizeButton();
    SkinButtons({kHelp, kFile}, res::kSkinMenuButton);
    SkinList(kCameraList, res::kSkinCameraList);
    SkinEdit(kCameraName, res::kBmpTopBarEdit, res::kBmpTopBarEditDisabled);
    fileMenu = BuildMenu({{res::kStrMenuPrintSetup, kPrintSetupCommand},
                          {res::kStrMenuPrintPreview, kPrintPreviewCommand},
                          {res::kStrMenuPrint, kPrintCommand},
                          {res::kStrMenuExit, kExitCommand}});
    // The file button is hidden, as the bar was designed: the network camera is asked for from the help menu,
    // the one menu a user can open.
    helpMenu = BuildMenu({{res::kStrMenuHelp, kHelpCommand},
                          {res::kStrMenuAbout, kAboutCommand},
                          {res::kStrMenuNetworkCamera, kNetworkCameraCommand}});
    // Appended on its own because BuildMenu takes string ids, while this text comes from a
    // function.
    helpMenu->AppendItem(0, kLanguageCommand, LanguageMenuText());
}

// Each pair holds the string id first and the command second, the reverse of the order AppendItem
// takes.
ui::CSkinMenu* CTopBar::BuildMenu(std::initializer_list<std::pair<int, int>> items) {
    auto* menu = new ui::CSkinMenu(this);
    for (const auto& [text, command] : items) {
        menu->AppendItem(0, command, res::LoadString(text));
    }
    return menu;
}

bool CTopBar::IsMenuCommand(int command) {
    return std::find(std::begin(kMenuCommands), std::end(kMenuCommands), command) != std::end(kMenuCommands);
}

// Covers both menus in one pass; commands not tested here keep the state they have. OpenMenu calls
// it just before showing a menu, so a picture opened or a preview started since the last time is
// taken into account.
void CTopBar::UpdateMenuStates() {
    const bool picture = host.HasPicture();
    for (QAction* action : fileMenu->actions() + helpMenu->actions()) {
        const int command = ui::CSkinMenu::CommandOf(action);
        if (command == kPrintPreviewCommand || command == kPrintCommand) {
            action->setEnabled(picture);
        } else if (command == kNetworkCameraCommand) {
            action->setEnabled(!appcore::IsPreviewing(appcore::ReadMgr()));
        }
    }
}

void CTopBar::OpenMenu(ui::CSkinMenu* menu, int buttonId) {
    const QWidget* button = Item(buttonId);
    if (button == nullptr) {
        return;
    }
    UpdateMenuStates();
    // The chosen item comes back to this bar as a command.
    menu->TrackPopupMenu(button->mapToGlobal(QPoint(0, button->height())), this);
}

void CTopBar::Refresh() {
    EnableItem(kCameraList, !appcore::IsPreviewing(appcore::ReadMgr()));
}

void CTopBar::Relayout() {
    host.RelayoutFrame();
}

// Leaves the flag and the window untouched in full screen, so both still agree when it ends.
void CTopBar::ToggleMaximize() {
    if (host.IsFullScreen()) {
        return;
    }
    QWidget* mainWindow = window();
    if (maximized != 0) {
        SkinButton(kMaximize, res::kSkinRestore, 0);
        mainWindow->showNormal();
    } else {
        SkinButton(kMaximize, res::kSkinMaximize, 0);
        mainWindow->showMaximized();
    }
    Relayout();
    if (appcore::ReadMgr().gainMode != 0) {
        host.RefitLive();
    }
    mainWindow->update();
    // Flipped only after the Host calls above, so IsMaximized() gives the old state during
    // RelayoutFrame and RefitLive. The naming below needs the new one.
    maximized = maximized != 0 ? 0 : 1;
    NameMaximizeButton();
}

// Named by what a click does.
void CTopBar::NameMaximizeButton() {
    if (QWidget* button = Item(kMaximize)) {
        button->setAccessibleName(
            res::LoadString(maximized != 0 ? res::kStrNameRestore : res::kStrNameMaximize));
    }
}

// Example for a 1000 × 30 bar: close is 20 × 20 at (980, 8), maximise 14 × 14 at (960, 8) and
// minimise 14 × 14 at (940, 8). The smaller two keep the 20 pixel step and share the top edge of
// close.
std::array<QRect, 3> CTopBar::WindowButtonRects(int width, int height) {
    const QRect close(width - kWindowButton, (height - kWindowButton) / 2 + 3, kWindowButton, kWindowButton);
    const int small = kWindowButton - kSmallerBy;
    const QRect maximize(close.left() - kWindowButton, close.top(), small, small);
    const QRect minimize(maximize.left() - kWindowButton, close.top(), small, small);
    return {close, maximize, minimize};
}

void CTopBar::resizeEvent(QResizeEvent* e) {
    CSkinPanel::resizeEvent(e);
    QWidget* close = Item(kClose);
    QWidget* minimize = Item(kMinimize);
    // Without close or minimise nothing is placed; a missing maximise button is merely skipped.
    if (close == nullptr || minimize == nullptr) {
        return;
    }
    const auto rects = WindowButtonRects(width(), height());
    close->setGeometry(rects[0]);
    if (QWidget* maximize = Item(kMaximize)) {
        maximize->setGeometry(rects[1]);
    }
    minimize->setGeometry(rects[2]);
}

platform::LResult CTopBar::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == ui::kMsgComboSelChange) {
        // The preview is checked again here, so a selection message that arrives while it runs
        // does not switch the camera.
        if (wParam == kCameraList && !appcore::IsPreviewing(appcore::ReadMgr())) {
            platform::ListControl* list = platform::AsListControl(Item(kCameraList));
            const int index = list != nullptr ? list->GetCurSel() : -1;
            QVCChoiceCamera(index);
            cameraSelection = index;
            // Comes last, so that the Host finds the new camera chosen and CameraSelection()
            // already giving its index.
            host.CameraChosen();
        }
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CTopBar::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kClose:
            // Queued, as a posted close: the bar's click handling ends before the window goes.
            QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
            break;
        case kMinimize:
            window()->showMinimized();
            break;
        case kMaximize:
            ToggleMaximize();
            break;
        case kHelp:
            OpenMenu(helpMenu, kHelp);
            break;
        case kFile:
            OpenMenu(fileMenu, kFile);
            break;
        default:
            // Chosen menu items land here beside clicks on other controls; the check keeps the
            // latter from reaching the Host.
            if (IsMenuCommand(controlId)) {
                host.MenuCommand(controlId);
            }
            break;
    }
}

void CTopBar::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        ToggleMaximize();
    }
    CSkinPanel::mouseDoubleClickEvent(e);
}

void CTopBar::mouseMoveEvent(QMouseEvent* e) {
    // A maximised window is not dragged; it has to be restored first. The window system carries
    // out the move, which needs a native window handle.
    if ((e->buttons() & Qt::LeftButton) && maximized == 0) {
        // The bar acts as the caption of the frameless window.
        if (QWindow* handle = window()->windowHandle()) {
            handle->startSystemMove();
        }
    }
    Relayout();
    CSkinPanel::mouseMoveEvent(e);
}

void CTopBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        Relayout();
    }
    CSkinPanel::mouseReleaseEvent(e);
}

}  // namespace app
