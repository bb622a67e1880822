// What the live panel asks of the main window when it switches to and from full screen.
#pragma once

namespace live {

class FullScreenHost {
public:
    virtual ~FullScreenHost() = default;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    // The top bar's maximised state; full screen starts from a maximised window.
    virtual bool IsMaximized() const = 0;
    virtual void ToggleMaximize() = 0;
};

}  // namespace live
