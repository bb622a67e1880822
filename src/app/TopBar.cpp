#include "app/TopBar.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

#include "camera/ZORIzided.h"
#include "panels/CameraState.h"
#include "platform/ListControl.h"
#include "platform/Messages.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"

namespace app {

using namespace res::ids::toptitle;

namespace {

constexpr int kWindowButton = 20;
constexpr int kSmallerBy = 6;

// The popup menus' look: 100 × 30 items in the skin's greys, the selected one white on darker grey.
constexpr const char* kMenuStyle =
    "QMenu { background: rgb(216,220,227); color: black; font-family: Arial; border: 1px solid "
    "rgb(178,183,190); }"
    "QMenu::item { min-width: 98px; min-height: 30px; max-height: 30px; padding: 0px 0px 0px 2px; }"
    "QMenu::item:selected { background: rgb(178,183,190); color: white; }"
    "QMenu::item:disabled { color: rgb(128,128,128); }";

}  // namespace

CTopBar::CTopBar(QWidget* parent) : CSkinPanel(kDialog, parent, "title_bg.bmp") {
    SkinButton(kMinimize, res::kSkinMinimize, 0);
    SkinButton(kMaximize, res::kSkinMaximize, 0);
    SkinButton(kClose, res::kSkinClose, 0);
    SkinButtons({kHelp, kFile}, res::kSkinMenuButton);
    SkinList(kCameraList, res::kSkinCameraList);
    SkinEdit(kCameraName, res::kBmpTopBarEdit, res::kBmpTopBarEditDisabled);
    fileMenu = BuildMenu({{res::kStrMenuPrintSetup, kPrintSetupCommand},
                          {res::kStrMenuPrintPreview, kPrintPreviewCommand},
                          {res::kStrMenuPrint, kPrintCommand},
                          {res::kStrMenuExit, kExitCommand}});
    helpMenu = BuildMenu({{res::kStrMenuHelp, kHelpCommand}, {res::kStrMenuAbout, kAboutCommand}});
}

QMenu* CTopBar::BuildMenu(std::initializer_list<std::pair<int, int>> items) {
    auto* menu = new QMenu(this);
    menu->setStyleSheet(QString::fromLatin1(kMenuStyle));
    for (const auto& [text, command] : items) {
        QAction* action = menu->addAction(res::LoadString(text));
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command] {
            if (hooks.menuCommand) {
                hooks.menuCommand(command);
            }
        });
    }
    return menu;
}

void CTopBar::UpdateMenuStates() {
    const bool picture = hooks.hasPicture && hooks.hasPicture();
    for (QAction* action : fileMenu->actions()) {
        const int command = action->data().toInt();
        if (command == kPrintPreviewCommand || command == kPrintCommand) {
            action->setEnabled(picture);
        }
    }
}

void CTopBar::OpenMenu(QMenu* menu, int buttonId) {
    const QWidget* button = Item(buttonId);
    if (button == nullptr) {
        return;
    }
    UpdateMenuStates();
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void CTopBar::Refresh() {
    EnableItem(kCameraList, !panels::IsPreviewing(panels::ReadMgr()));
}

void CTopBar::Relayout() {
    if (hooks.relayoutFrame) {
        hooks.relayoutFrame();
    }
}

void CTopBar::ToggleMaximize() {
    if (hooks.isFullScreen && hooks.isFullScreen()) {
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
    if (panels::ReadMgr().gainMode != 0 && hooks.refitLive) {
        hooks.refitLive();
    }
    mainWindow->update();
    maximized = maximized != 0 ? 0 : 1;
}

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
    if (msg == platform::kMsgComboSelChange) {
        if (wParam == kCameraList && !panels::IsPreviewing(panels::ReadMgr())) {
            platform::ListControl* list = platform::AsListControl(Item(kCameraList));
            const int index = list != nullptr ? list->GetCurSel() : -1;
            QVCChoiceCamera(index);
            cameraSelection = index;
            if (hooks.cameraChosen) {
                hooks.cameraChosen();
            }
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
