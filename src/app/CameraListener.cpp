/*
 * Turns the platform's device notifications into messages posted to the window given to Register.
 * Register subscribes with the camera library's device class and keeps the handle and the window.
 * OnDeviceChange then filters the events, looks the path up in the fixed table, asks the library
 * about any other path, and posts what it found. Unregister ends the subscription and can be
 * called when there is none.
 */
#include "app/CameraListener.h"

#include <QString>
#include <array>
#include <cstdio>
#include <cstring>

#include "appcore/AppMessages.h"
#include "camera/ZORIzided.h"
#include "platform/Prompts.h"
#include "res/StringIds.h"

namespace app {
namespace {

struct FixedModel {
    const char* vendorId;
    const char* productId;
    int code;
};

// Searched in this order; the first match gives the model code.
constexpr std::array<FixedModel, 10> kFixedModels{{
    {"0547", "6001", 1},
    {"0547", "6002", 2},
    {"0547", "6003", 3},
    {"0547", "6004", 4},
    {"0547", "6005", 5},
    {"0547", "6006", 6},
    {"0547", "6007", 7},
    {"0547", "6009", 9},
    {"0547", "600A", 10},
    {"0547", "600B", 11},
}};

// The four characters after the first `key` of an upper-case path.
QString IdAfter(const QString& path, const QString& key) {
    // For a path with "VID_0547&PID_6004" the two keys give "0547" and "6004". A missing key gives
    // an empty string, which matches no row of the table.
    const int at = path.indexOf(key);
    return at < 0 ? QString() : path.mid(at + key.size(), 4);
}

}  // namespace

int FixedModelCode(const std::string& devicePath) {
    const QString path = QString::fromStdString(devicePath).toUpper();
    const QString vendor = IdAfter(path, QStringLiteral("VID_"));
    const QString product = IdAfter(path, QStringLiteral("PID_"));
    for (const FixedModel& model : kFixedModels) {
        if (vendor.compare(QLatin1String(model.vendorId), Qt::CaseInsensitive) == 0 &&
            product.compare(QLatin1String(model.productId), Qt::CaseInsensitive) == 0) {
            return model.code;
        }
    }
    return -1;
}

void CCameraListener::Register(platform::Window& target) {
    CameraGuid guid;
    QVCGetCameraGUID(&guid);
    platform::DeviceClassId classId;
    // Copies as many bytes as the class id holds, so CameraGuid must be at least that large.
    std::memcpy(classId.data(), &guid, classId.size());
    std::string reason;
    handle = platform::RegisterDeviceNotification(target.Handle(), classId, &reason);
    if (handle == 0) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        platform::Prompts().MessageBox(res::kStrRegisterListenerFailed, platform::MB_OK, &target);
        return;
    }
    // Set only after success: while it is null, OnDeviceChange drops every event, so a failed
    // registration needs no other check.
    window = &target;
}

void CCameraListener::Unregister() {
    if (handle == 0) {
        return;  // never registered: the user was told then
    }
    if (!platform::UnregisterDeviceNotification(handle)) {
        platform::Prompts().MessageBox(res::kStrUnregisterListenerFailed, platform::MB_OK, window);
    }
    // Cleared even when the platform refused, so that a second call returns at once and the user
    // is not told twice.
    handle = 0;
}

platform::LResult CCameraListener::OnDeviceChange(platform::WParam event, platform::LParam data) {
    const auto* header = reinterpret_cast<const platform::DeviceBroadcast*>(data);
    const bool arrived = event == platform::kDeviceArrival;
    if (window == nullptr || header == nullptr || header->deviceType != platform::kDeviceTypeInterface ||
        (!arrived && event != platform::kDeviceRemoveComplete)) {
        return 0;
    }
    const std::string path = QString::fromStdString(header->name).toUpper().toStdString();
    const int model = FixedModelCode(path);
    const unsigned message = arrived ? appcore::kMsgCameraArrived : appcore::kMsgCameraRemoved;
    // Not a fixed model: the library places the path in its own list, and that index is posted, or
    // -1 when it does not know the device. The last argument, 1, marks the number as no model
    // code.
    if (model == -1) {
        int index = 0;
        const bool known = QVCChangeCamera(&index, path, arrived ? 1 : 0) == 1;
        window->PostMessage(message, known ? index : -1, 1);
        return 0;
    }
    int count = 0;
    QVCGetCameraCount(&count);
    // The library's count decides what the message carries. With product 6004 and a count of 0,
    // (4, 0) is posted: the model code itself. With a count of 1, an arrival posts (-1, 1) and a
    // removal (0, 1), and the model code is not passed on.
    if (count == 0) {
        window->PostMessage(message, model, 0);
    } else {
        // Another camera stays: the list follows (a further camera joins the library's list first).
        if (arrived) {
            QVCReflashCamera();
        }
        window->PostMessage(message, arrived ? -1 : 0, 1);
    }
    return 0;
}

}  // namespace app
