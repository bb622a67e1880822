// Watches cameras being plugged in and pulled out. Each device-change message of the main frame comes here;
// a camera of the fixed models (vendor 0547) or one the library places is announced to the main frame with
// 0x4F6 (arrival) or 0x4F7 (removal), posted so that the frame handles it after the notification returned.
#pragma once

#include <string>

#include "platform/DeviceNotifications.h"
#include "platform/Window.h"

namespace app {

// The model code of a device path's "VID_xxxx"/"PID_xxxx" in the fixed model table, any case; -1 when
// the path names no such device.
int FixedModelCode(const std::string& devicePath);

class CCameraListener {
public:
    // A failure is told to the user; the program then goes on without hot-plug.
    void Register(platform::Window& window);
    void Unregister();
    // `data` points to the device broadcast header. Returns 0.
    platform::LResult OnDeviceChange(platform::WParam event, platform::LParam data);

private:
    platform::Window* window = nullptr;  // registered for the notifications; receives the results
    platform::DeviceNotifyHandle handle = 0;
};

}  // namespace app
