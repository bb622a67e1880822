#include "platform/Window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/ThreadHandOver.h"

namespace platform {
namespace {

const char* const kControlIdProperty = "platform.controlId";

// Windows never accept a period below this; a zero period would spin the event loop.
constexpr int kMinimumTimerMs = 10;

QEvent::Type MessageEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// A posted message; it names its target by handle and is resolved on delivery.
class MessageEvent : public QEvent {
public:
    MessageEvent(WindowHandle target, unsigned msg, WParam wParam, LParam lParam)
        : QEvent(MessageEventType()), target(target), msg(msg), wParam(wParam), lParam(lParam) {}

    const WindowHandle target;
    const unsigned msg;
    const WParam wParam;
    const LParam lParam;
};

// Receives every posted message on the user-interface thread (one receiver keeps the order of all
// posts) and hands it to the window its handle names, if that window still exists.
class Dispatcher : public QObject {
protected:
    void customEvent(QEvent* e) override {
        TakenOver(e);
        if (e->type() != MessageEventType()) {
            return;
        }
        if (Window* window = FromHandle(static_cast<MessageEvent*>(e)->target)) {
            QCoreApplication::sendEvent(window, e);
        }
    }
};

// The handle table. Created once and never destroyed, so that threads still posting while the
// program shuts down find it intact.
class Registry {
public:
    static Registry& Instance() {
        static Registry* registry = new Registry;
        return *registry;
    }

    WindowHandle Add(Window* window) {
        EnsureDispatcher();
        std::lock_guard lock(mutex);
        const WindowHandle handle = ++lastHandle;
        windows.emplace(handle, window);
        return handle;
    }

    void Remove(WindowHandle handle) {
        std::lock_guard lock(mutex);
        windows.erase(handle);
    }

    Window* Find(WindowHandle handle) {
        std::lock_guard lock(mutex);
        const auto it = windows.find(handle);
        return it == windows.end() ? nullptr : it->second;
    }

    // Holding the lock while posting: a window removed after the check still gets the event, which
    // is then dropped on delivery, but a message is never posted for a handle that never existed.
    bool Post(WindowHandle handle, unsigned msg, WParam wParam, LParam lParam) {
        std::lock_guard lock(mutex);
        if (dispatcher == nullptr || windows.find(handle) == windows.end()) {
            return false;
        }
        auto* event = new MessageEvent(handle, msg, wParam, lParam);
        HandingOver(event);
        QCoreApplication::postEvent(dispatcher, event);
        return true;
    }

private:
    // Windows are made on the user-interface thread, so the dispatcher is born there too.
    void EnsureDispatcher() {
        std::lock_guard lock(mutex);
        if (dispatcher == nullptr) {
            dispatcher = new Dispatcher;
            dispatcher->moveToThread(QCoreApplication::instance()->thread());
        }
    }

    std::mutex mutex;
    std::unordered_map<WindowHandle, Window*> windows;
    WindowHandle lastHandle = 0;  // 32 bits: handles run out after four thousand million windows
    Dispatcher* dispatcher = nullptr;
};

}  // namespace

Window::Window(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    handle = Registry::Instance().Add(this);
}

Window::~Window() {
    Registry::Instance().Remove(handle);
}

void Window::PostMessage(unsigned msg, WParam wParam, LParam lParam) {
    platform::PostMessage(handle, msg, wParam, lParam);
}

LResult Window::SendMessage(unsigned msg, WParam wParam, LParam lParam) {
    Q_ASSERT(QThread::currentThread() == thread());
    return OnMessage(msg, wParam, lParam);
}

void Window::SetTimer(int id, int ms) {
    KillTimer(id);
    timers.push_back({id, startTimer(std::max(ms, kMinimumTimerMs))});
}

void Window::KillTimer(int id) {
    const auto it =
        std::find_if(timers.begin(), timers.end(), [id](const TimerSlot& t) { return t.id == id; });
    if (it != timers.end()) {
        killTimer(it->qtTimerId);
        timers.erase(it);
    }
}

bool Window::HasTimer(int id) const {
    return std::any_of(timers.begin(), timers.end(), [id](const TimerSlot& t) { return t.id == id; });
}

void Window::Command(int controlId, int notifyCode) {
    OnCommand(controlId, notifyCode);
}

LResult Window::OnMessage(unsigned, WParam, LParam) {
    return 0;
}

void Window::OnTimer(int) {}

void Window::OnCommand(int, int) {}

bool Window::event(QEvent* e) {
    if (e->type() == MessageEventType()) {
        const auto* message = static_cast<MessageEvent*>(e);
        OnMessage(message->msg, message->wParam, message->lParam);
        return true;
    }
    return QWidget::event(e);
}

void Window::timerEvent(QTimerEvent* e) {
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [e](const TimerSlot& t) { return t.qtTimerId == e->timerId(); });
    if (it == timers.end()) {
        QWidget::timerEvent(e);
        return;
    }
    OnTimer(it->id);
}

bool PostMessage(WindowHandle target, unsigned msg, WParam wParam, LParam lParam) {
    return Registry::Instance().Post(target, msg, wParam, lParam);
}

LResult SendMessage(WindowHandle target, unsigned msg, WParam wParam, LParam lParam) {
    Window* window = FromHandle(target);
    return window == nullptr ? 0 : window->SendMessage(msg, wParam, lParam);
}

Window* FromHandle(WindowHandle handle) {
    return handle == 0 ? nullptr : Registry::Instance().Find(handle);
}

int ControlId(const QWidget* control) {
    return control == nullptr ? 0 : control->property(kControlIdProperty).toInt();
}

void SetControlId(QWidget* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

Window* ParentWindow(const QWidget* control) {
    for (QWidget* w = control == nullptr ? nullptr : control->parentWidget(); w != nullptr;
         w = w->parentWidget()) {
        if (auto* window = qobject_cast<Window*>(w)) {
            return window;
        }
    }
    return nullptr;
}

LResult SendToParent(const QWidget* control, unsigned msg, WParam wParam, LParam lParam) {
    Window* window = ParentWindow(control);
    return window == nullptr ? 0 : window->SendMessage(msg, wParam, lParam);
}

bool PostToParent(const QWidget* control, unsigned msg, WParam wParam, LParam lParam) {
    const Window* window = ParentWindow(control);
    return window != nullptr && PostMessage(window->Handle(), msg, wParam, lParam);
}

void NotifyParent(const QWidget* control, int notifyCode) {
    if (Window* window = ParentWindow(control)) {
        window->Command(ControlId(control), notifyCode);
    }
}

}  // namespace platform
