// Windows that take the program's numbered messages, with per-window timers and control commands.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace platform {

using WParam = std::intptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// A plain number naming a window. Other threads post through it: the dispatcher resolves it on the
// user-interface thread at delivery time, so a message for a window that is gone is dropped and no
// thread ever touches a freed window. 0 names no window.
using WindowHandle = std::uint32_t;

// Notification codes a control passes with its command.
enum NotifyCode : int {
    kClicked = 0,         // button pressed and released
    kSelChange = 1,       // list or tab selection changed
    kEditChange = 0x300,  // edit text changed by the user
    kKillFocus = 0x200,   // control lost the keyboard focus
    kDoubleClick = 5,
};

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Window() override;

    WindowHandle Handle() const { return handle; }

    // Queued behind every message posted before it; safe from any thread.
    void PostMessage(unsigned msg, WParam wParam = 0, LParam lParam = 0);
    // User-interface thread only: handled before it returns.
    LResult SendMessage(unsigned msg, WParam wParam = 0, LParam lParam = 0);

    // A repeating timer; setting an id again restarts it with the new period.
    void SetTimer(int id, int ms);
    void KillTimer(int id);
    bool HasTimer(int id) const;

    // Called by child controls: a click or notification of control `controlId`.
    void Command(int controlId, int notifyCode = kClicked);

protected:
    // This window's message map. The default returns 0.
    virtual LResult OnMessage(unsigned msg, WParam wParam, LParam lParam);
    virtual void OnTimer(int id);
    virtual void OnCommand(int controlId, int notifyCode);

    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    WindowHandle handle = 0;
    struct TimerSlot {
        int id;
        int qtTimerId;
    };
    std::vector<TimerSlot> timers;
};

// Any thread. False when the handle names no living window (the message is then dropped).
bool PostMessage(WindowHandle target, unsigned msg, WParam wParam = 0, LParam lParam = 0);
// User-interface thread only; 0 when the handle names no living window.
LResult SendMessage(WindowHandle target, unsigned msg, WParam wParam = 0, LParam lParam = 0);
// User-interface thread only; nullptr when the window is gone.
Window* FromHandle(WindowHandle handle);

// The control identifier of a child widget (0 when it has none).
int ControlId(const QWidget* control);
void SetControlId(QWidget* control, int id);
// The nearest enclosing Window of a widget (its "parent window" for messages), or nullptr.
Window* ParentWindow(const QWidget* control);
// Sends a message to the parent window of a control; 0 when there is none.
LResult SendToParent(const QWidget* control, unsigned msg, WParam wParam = 0, LParam lParam = 0);
// Posts a message to the parent window of a control; false when there is none.
bool PostToParent(const QWidget* control, unsigned msg, WParam wParam = 0, LParam lParam = 0);
// Hands a command of a control to its parent window at once (clicks, selection changes).
void NotifyParent(const QWidget* control, int notifyCode = kClicked);

}  // namespace platform
