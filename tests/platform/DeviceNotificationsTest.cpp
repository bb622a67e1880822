// Device notifications reach the windows registered for their class, as messages on the user-interface
// thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <thread>

#include "WaitFor.h"
#include "platform/DeviceNotifications.h"
#include "platform/Window.h"

namespace {

// What the window saw of one message, kept for checking after delivery.
struct Received {
    platform::WParam event;
    std::string name;
    bool onOwnThread;
};

// Records each device change it receives. The header's name is copied, so the record does not
// depend on the header once the handler returns.
class DeviceWindow : public platform::Window {
public:
    std::vector<Received> received;

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override {
        if (msg == platform::kMsgDeviceChange) {
            // lParam may be read as a broadcast header only for this message, which is why msg is
            // tested first.
            const auto* header = reinterpret_cast<const platform::DeviceBroadcast*>(lParam);
            received.push_back({wParam, header->name, QThread::currentThread() == thread()});
        }
        return 0;
    }
};

constexpr platform::DeviceClassId kCameras{1, 2, 3};
constexpr platform::DeviceClassId kOther{9};

platform::DeviceBroadcast Broadcast(const std::string& name,
                                    const platform::DeviceClassId& classId = kCameras) {
    platform::DeviceBroadcast header;
    header.classId = classId;
    header.name = name;
    return header;
}

TEST(DeviceNotifications, ReachTheWindowsOfTheirClassUntilUnregistered) {
    DeviceWindow window;
    std::string error;
    // The handle is both the sign of success, being nonzero, and the key needed to unregister.
    const platform::DeviceNotifyHandle handle =
        platform::RegisterDeviceNotification(window.Handle(), kCameras, &error);
    ASSERT_NE(handle, 0u) << error;

    // Joining at once makes this broadcast finish before the next two begin, which fixes the order
    // of the received messages.
    std::thread([] {
        platform::BroadcastDeviceChange(platform::kDeviceArrival,
                                        Broadcast("sim:usb-VID_0547&PID_6004-0001"));
    }).join();
    // This has the same event as the broadcast after it, so only its class can keep it from the
    // window.
    platform::BroadcastDeviceChange(platform::kDeviceRemoveComplete, Broadcast("another class", kOther));
    platform::BroadcastDeviceChange(platform::kDeviceRemoveComplete,
                                    Broadcast("sim:usb-VID_0547&PID_6004-0001"));
    // Messages arrive through the event loop, so the test waits for both before looking at them.
    ASSERT_TRUE(testsupport::WaitFor([&] { return window.received.size() == 2; }));
    EXPECT_EQ(window.received[0].event, platform::kDeviceArrival);
    EXPECT_EQ(window.received[0].name, "sim:usb-VID_0547&PID_6004-0001");
    EXPECT_TRUE(window.received[0].onOwnThread) << "a broadcast from another thread arrives on the window's";
    EXPECT_EQ(window.received[1].event, platform::kDeviceRemoveComplete);

    EXPECT_TRUE(platform::UnregisterDeviceNotification(handle));
    EXPECT_FALSE(platform::UnregisterDeviceNotification(handle)) << "only once";
    platform::BroadcastDeviceChange(platform::kDeviceArrival, Broadcast("late"));
    // The queue is emptied before counting; otherwise a late message still waiting there would go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.received.size(), 2u);
}

TEST(DeviceNotifications, OnlyCameraInterfacesMakeAUsbDeviceACamera) {
    struct Case {
        const char* interfaces;
        bool camera;
    };
    // Each entry between colons holds six hex digits: class, subclass and protocol. The class
    // alone does not decide, as ef0501 and ef0201 share class ef but only the first counts. One
    // matching entry in a list is enough for a camera with several interfaces. An entry cut short
    // after ff is not taken for the vendor class.
    const Case cases[] = {
        {":ef0501:ef0502:ef0503:", true},  // USB3 Vision control, event, streaming
        {":ff0000:", true},                // a vendor's own protocol
        {":0e0100:0e0200:", false},        // UVC: counted through its video node
        {":030101:030102:", false},        // keyboard and mouse
        {":080650:", false},               // memory stick
        {":ef0201:", false},               // an interface association, not USB3 Vision
        {"", false},
        {":ff", false},  // cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsCameraUsbInterfaceList(c.interfaces), c.camera) << c.interfaces;
    }
}

TEST(DeviceNotifications, UsbNamesCarryTheIdsInUpperCaseHex) {
    // Short ids are padded to four digits: 0x46d becomes 046D.
    EXPECT_EQ(platform::UsbDeviceName("v4l2:/dev/video0", 0x46d, 0x825),
              "v4l2:/dev/video0#VID_046D&PID_0825");
    // Only the low 16 bits are used, so 0x10547 gives 0547.
    EXPECT_EQ(platform::UsbDeviceName("usb:x", 0x10547, 0x600b), "usb:x#VID_0547&PID_600B");
}

}  // namespace
