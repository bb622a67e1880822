// A fixture over the camera library with a simulated colour camera, an image window and a notify window
// that records the messages it receives.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>

#include "camera/ZORIzided.h"
#include "platform/Window.h"
#include "zorizided/TestSeam.h"

namespace zoritest {

class RecordingWindow : public platform::Window {
public:
    struct Message {
        unsigned msg;
        platform::WParam wParam;
        platform::LParam lParam;
    };
    std::vector<Message> messages;
    int Count(unsigned msg) const;

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
};

// Model 2 is small and fast; tests that need another model switch with UseModel.
class CameraFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plugs a camera of `modelCode` (alone) and makes it current.
    void UseModel(int modelCode);
    // Starts the preview at the smallest resolution with manual exposure; fails the test otherwise.
    void StartPreview();
    void StopPreview();
    cv::Mat NextDisplay();
    cv::Mat NextFull();

    CameraMgrParameter Mgr();
    CameraCurParameter Cur();
    CameraParameterInfo Info();
    // A capture of `frames` pictures of `fileType` (0x20: AVI) into `folder`, reported to notifyWindow.
    CameraCaptureConfig CaptureRequest(const std::string& folder, int fileType, int frames);

    std::string devicePath;  // of the camera UseModel plugged in
    std::unique_ptr<QWidget> imageWindow;
    std::unique_ptr<RecordingWindow> notifyWindow;
};

// Mean brightness (luma) of a display image.
double Brightness(const cv::Mat& image);

}  // namespace zoritest
