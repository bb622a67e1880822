/*
 * Tells registered windows when devices arrive or go. Events come either from udev, for USB
 * devices and video nodes, or from callers of the broadcast function. Both end in the hub, which
 * copies the matching registrations under its lock and queues one delivery to the application's
 * thread, where each recipient is sent the device change message. The udev monitor is opened by
 * the first registration and closed with the last one.
 */
#include "platform/DeviceNotifications.h"

#include <libudev.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Window.h"

namespace platform {
namespace {

// One window may hold several registrations, and it is sent one message for each that matches.
struct Registration {
    DeviceNotifyHandle handle;
    WindowHandle recipient;
    DeviceClassId classId;
};

// The udev monitor on the usb and video4linux subsystems, read in the event loop when its socket has data.
class UdevMonitor {
public:
    ~UdevMonitor() {
        // The notifier watches the monitor's socket, so it goes before the monitor. The null
        // checks serve an object whose opening failed halfway.
        notifier.reset();
        if (monitor != nullptr) {
            udev_monitor_unref(monitor);
        }
        if (context != nullptr) {
            udev_unref(context);
        }
    }

    // On failure the object stays partly open and its destructor releases what was obtained. The
    // notifier works through the event loop of the thread that creates it, so the first
    // registration must come from a thread that runs one.
    bool Open(std::string* error) {
        context = udev_new();
        if (context == nullptr) {
            return Failed("udev_new", error);
        }
        monitor = udev_monitor_new_from_netlink(context, "udev");
        if (monitor == nullptr) {
            return Failed("udev_monitor_new_from_netlink", error);
        }
        // The filters are set before receiving is switched on, so that events of other subsystems
        // do not get through. The USB filter takes whole devices and leaves out their interfaces.
        if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device") < 0 ||
            udev_monitor_filter_add_match_subsystem_devtype(monitor, "video4linux", nullptr) < 0 ||
            udev_monitor_enable_receiving(monitor) < 0) {
            return Failed("udev_monitor_enable_receiving", error);
        }
        notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(monitor), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { Receive(); });
        return true;
    }

private:
    static bool Failed(const char* call, std::string* error) {
        // Saved first, because building the text could change errno.
        const int code = errno;
        if (error != nullptr) {
            *error = std::string("udev device monitor: ") + call + " failed: " + std::strerror(code);
        }
        return false;
    }

    void Receive();

    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
};

class Hub {
public:
    static Hub& Instance() {
        static Hub* hub = new Hub;  // never destroyed: threads may broadcast while the program ends
        return *hub;
    }

    // Returns 0 and registers nothing when the monitor cannot be opened. Real handles start at 1
    // and are not reused after an unregistration.
    DeviceNotifyHandle Register(WindowHandle recipient, const DeviceClassId& classId, std::string* error) {
        std::lock_guard<std::mutex> guard(lock);
        if (!udev) {
            // Held locally until it is open, so a failed attempt leaves `udev` null and the next
            // registration tries again.
            auto opened = std::make_unique<UdevMonitor>();
            if (!opened->Open(error)) {
                return 0;
            }
            udev = std::move(opened);
        }
        registrations.push_back({++lastHandle, recipient, classId});
        return lastHandle;
    }

    bool Unregister(DeviceNotifyHandle handle) {
        std::lock_guard<std::mutex> guard(lock);
        const auto before = registrations.size();
        std::erase_if(registrations, [handle](const Registration& r) { return r.handle == handle; });
        if (registrations.empty()) {
            udev.reset();
        }
        // False for a handle that is unknown or already removed.
        return registrations.size() != before;
    }

    // `anyClass`: a udev device, which belongs to every registered class.
    void Broadcast(WParam event, const DeviceBroadcast& broadcast, bool anyClass) {
        // Copied so that the lock is free during delivery: a recipient can register or unregister
        // from its message handler without a deadlock.
        std::vector<Registration> recipients;
        {
            std::lock_guard<std::mutex> guard(lock);
            std::copy_if(registrations.begin(), registrations.end(), std::back_inserter(recipients),
                         [&](const Registration& r) { return anyClass || r.classId == broadcast.classId; });
        }
        QCoreApplication* app = QCoreApplication::instance();
        // Without an application object there is no thread to deliver on, and the event is
        // dropped.
        if (recipients.empty() || app == nullptr) {
            return;
        }
        // Delivered as a message on the user-interface thread, after the source has returned.
        QMetaObject::invokeMethod(
            app,
            [recipients, event, header = DeviceBroadcast(broadcast)]() mutable {
                for (const Registration& r : recipients) {
                    // Each recipient sees the class it registered for, also for a udev event,
                    // which carries none. The pointer leads to the queued call's own copy and is
                    // valid only during that call, so a recipient that needs the data later must
                    // copy it.
                    header.classId = r.classId;
                    SendMessage(r.recipient, kMsgDeviceChange, event, reinterpret_cast<LParam>(&header));
                }
            },
            Qt::QueuedConnection);
    }

private:
    std::mutex lock;  // guards the members below
    std::vector<Registration> registrations;
    DeviceNotifyHandle lastHandle = 0;
    std::unique_ptr<UdevMonitor> udev;
};

unsigned HexProperty(udev_device* device, const char* sysattr, const char* property) {
    // The sysfs attribute is tried first. It may be gone once the device is removed, and then the
    // property that came with the event serves instead. Text of "1a2b" gives 0x1A2B; with neither
    // source the result is 0.
    const char* text = udev_device_get_sysattr_value(device, sysattr);
    if (text == nullptr) {
        text = udev_device_get_property_value(device, property);
    }
    return text == nullptr ? 0 : unsigned(std::strtoul(text, nullptr, 16));
}

bool IsCameraUsbDevice(udev_device* device) {
    const char* interfaces = udev_device_get_property_value(device, "ID_USB_INTERFACES");
    return interfaces != nullptr && IsCameraUsbInterfaceList(interfaces);
}

// Only video capture nodes: a UVC camera also has a metadata node, which is no camera of its own.
bool IsCaptureNode(udev_device* device) {
    const char* capabilities = udev_device_get_property_value(device, "ID_V4L_CAPABILITIES");
    // The colons on both sides make this match a whole entry and not part of a longer one.
    return capabilities != nullptr && std::strstr(capabilities, ":capture:") != nullptr;
}

void UdevMonitor::Receive() {
    udev_device* device = udev_monitor_receive_device(monitor);
    if (device == nullptr) {
        return;
    }
    const char* action = udev_device_get_action(device);
    // Other actions, such as "change" or "bind", set neither flag and are passed over.
    const bool added = action != nullptr && std::strcmp(action, "add") == 0;
    const bool removed = action != nullptr && std::strcmp(action, "remove") == 0;
    const char* node = udev_device_get_devnode(device);
    const char* syspath = udev_device_get_syspath(device);
    const bool video = std::strcmp(udev_device_get_subsystem(device), "video4linux") == 0;
    if ((added || removed) && (node != nullptr || syspath != nullptr) &&
        (video ? IsCaptureNode(device) : IsCameraUsbDevice(device))) {
        // A video node takes the ids of the USB device it belongs to.
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
        udev_device* ids = usb != nullptr ? usb : device;
        const unsigned vendor = HexProperty(ids, "idVendor", "ID_VENDOR_ID");
        const unsigned product = HexProperty(ids, "idProduct", "ID_MODEL_ID");
        DeviceBroadcast broadcast;
        broadcast.name = UsbDeviceName(
            (video ? "v4l2:" : "usb:") + std::string(node != nullptr ? node : syspath), vendor, product);
        // No class is set on this broadcast, so it goes to all registrations.
        Hub::Instance().Broadcast(added ? kDeviceArrival : kDeviceRemoveComplete, broadcast, true);
    }
    // Also ends the use of the parent device, which belongs to this one and has no reference of
    // its own to release.
    udev_device_unref(device);
}

}  // namespace

DeviceNotifyHandle RegisterDeviceNotification(WindowHandle recipient, const DeviceClassId& classId,
                                              std::string* error) {
    return Hub::Instance().Register(recipient, classId, error);
}

bool UnregisterDeviceNotification(DeviceNotifyHandle handle) {
    return Hub::Instance().Unregister(handle);
}

void BroadcastDeviceChange(WParam event, const DeviceBroadcast& broadcast) {
    // Reaches only registrations of the broadcast's own class. It may be called from a thread
    // other than the user-interface one, as the list is locked and delivery is queued.
    Hub::Instance().Broadcast(event, broadcast, false);
}

bool IsCameraUsbInterfaceList(const std::string& interfaces) {
    // Each entry is the six characters after a colon, and the length test ends the loop at the
    // closing colon. In ":030101:ff0000:" the colon at 0 gives "030101", which does not match, and
    // the one at 7 gives "ff0000", which does. The prefixes are compared in lower case.
    for (std::size_t at = interfaces.find(':'); at != std::string::npos && at + 7 <= interfaces.size();
         at = interfaces.find(':', at + 1)) {
        const std::string entry = interfaces.substr(at + 1, 6);
        if (entry.rfind("ef05", 0) == 0 || entry.rfind("ff", 0) == 0) {
            return true;
        }
    }
    return false;
}

std::string UsbDeviceName(const std::string& prefix, unsigned vendorId, unsigned productId) {
    char ids[32];
    // The masks keep each id to four digits, so the text is 18 characters long and fits. Ids
    // 0x1A2B and 0xC4D give "#VID_1A2B&PID_0C4D".
    std::snprintf(ids, sizeof ids, "#VID_%04X&PID_%04X", vendorId & 0xFFFF, productId & 0xFFFF);
    return prefix + ids;
}

}  // namespace platform
