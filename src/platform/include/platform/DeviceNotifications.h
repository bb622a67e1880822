// Device-interface notifications: a window registers for a class of devices and receives message 0x219
// (device change) with the event (arrival 0x8000, removal complete 0x8004) and a pointer to the broadcast
// header, valid during the call. Sources are the udev monitor (USB and video4linux devices, watched in the
// event loop) and whoever calls BroadcastDeviceChange: the simulated cameras and tests. No Qt here, so the
// camera library's core can announce its simulated devices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// As in platform/Window.h, which this header leaves out to stay free of Qt.
using WindowHandle = std::uint32_t;
using WParam = std::intptr_t;

inline constexpr unsigned kMsgDeviceChange = 0x0219;
inline constexpr WParam kDeviceArrival = 0x8000;
inline constexpr WParam kDeviceRemoveComplete = 0x8004;
inline constexpr int kDeviceTypeInterface = 5;

using DeviceClassId = std::array<std::uint8_t, 16>;

// The header handed with each event. For USB devices the name carries "VID_vvvv&PID_pppp".
struct DeviceBroadcast {
    int size = 32;
    int deviceType = kDeviceTypeInterface;
    DeviceClassId classId{};
    std::string name;
};

using DeviceNotifyHandle = std::uint32_t;

// Registers `recipient` for devices of `classId`; 0 when the system's device monitor cannot be opened
// (`error` then says why). Devices from udev count as every registered class: on Linux the watch is
// "cameras" (USB devices and video capture nodes), the program has no other class.
DeviceNotifyHandle RegisterDeviceNotification(WindowHandle recipient, const DeviceClassId& classId,
                                              std::string* error);
bool UnregisterDeviceNotification(DeviceNotifyHandle handle);

// Any thread: every registration of the broadcast's class receives the event on the user-interface thread.
void BroadcastDeviceChange(WParam event, const DeviceBroadcast& broadcast);

// Whether a USB device with these interfaces (udev's ID_USB_INTERFACES, ":ccsspp:" per interface) is a camera
// of its own: a USB3 Vision (ef/05) or vendor-specific (ff) interface. UVC cameras count through their video
// node instead; mice, keyboards and memory sticks never count.
bool IsCameraUsbInterfaceList(const std::string& interfaces);

// The name a USB device is known by: `prefix` followed by "#VID_vvvv&PID_pppp" (upper-case hexadecimal).
std::string UsbDeviceName(const std::string& prefix, unsigned vendorId, unsigned productId);

}  // namespace platform
