// Messages from a control to the window it belongs to.
#pragma once

#include "platform/Window.h"

namespace ui {

// Queued behind earlier messages; dropped when the control has no parent window.
inline void PostToParent(const QWidget* control, unsigned msg, platform::WParam wParam,
                         platform::LParam lParam) {
    if (platform::Window* parent = platform::ParentWindow(control)) {
        parent->PostMessage(msg, wParam, lParam);
    }
}

}  // namespace ui
