// The top bar: the band that takes the place of the caption and the menu of the frameless main window. It
// holds the camera list, the file and help menus and the window buttons, and the window is dragged by it.
#pragma once

#include <QRect>
#include <array>
#include <functional>

#include "ui/SkinPanel.h"

namespace ui {
class CSkinMenu;
}

namespace app {

class CTopBar : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kPrintSetupCommand = 57606;
    static constexpr int kPrintPreviewCommand = 57609;
    static constexpr int kPrintCommand = 57607;
    static constexpr int kExitCommand = 57665;
    static constexpr int kHelpCommand = 32772;
    static constexpr int kAboutCommand = 57664;
    static constexpr int kLanguageCommand = 32790;  // the other interface language, from the next start
    static constexpr int kNetworkCameraCommand = 32791;

    // What the bar asks of the main window.
    class Host {
    public:
        virtual bool IsFullScreen() const = 0;
        // Print preview and print are offered only while a picture is open.
        virtual bool HasPicture() const = 0;
        virtual void MenuCommand(int command) = 0;
        // The main window lays everything out again for its current size.
        virtual void RelayoutFrame() = 0;
        // After a maximise or restore with a camera whose gain mode is set: fit the live image and show
        // its zoom on the compare window and the capture tool bar.
        virtual void RefitLive() = 0;
        // A camera was chosen: the panels and tool bars follow it.
        virtual void CameraChosen() = 0;

    protected:
        ~Host() = default;
    };

    explicit CTopBar(Host& host, QWidget* parent = nullptr);

    Host& GetHost() const { return host; }

    // The camera can be changed only while the preview is stopped.
    void Refresh();
    // Nothing while the live image fills the screen.
    void ToggleMaximize();
    bool IsMaximized() const { return maximized != 0; }
    int CameraSelection() const { return cameraSelection; }

    ui::CSkinMenu* FileMenu() const { return fileMenu; }
    ui::CSkinMenu* HelpMenu() const { return helpMenu; }
    // Print preview and print enabled exactly while a picture is open; a network camera (help menu) can be
    // added only while the preview is stopped.
    void UpdateMenuStates();

    // The close, maximise/restore and minimise buttons for a bar of `width` × `height` pixels.
    static std::array<QRect, 3> WindowButtonRects(int width, int height);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ui::CSkinMenu* BuildMenu(std::initializer_list<std::pair<int, int>> items);
    void OpenMenu(ui::CSkinMenu* menu, int buttonId);
    static bool IsMenuCommand(int command);
    void Relayout();
    void NameMaximizeButton();

    Host& host;
    int maximized = 1;  // the window starts maximised
    int cameraSelection = 0;
    ui::CSkinMenu* fileMenu = nullptr;
    ui::CSkinMenu* helpMenu = nullptr;
};

}  // namespace app
