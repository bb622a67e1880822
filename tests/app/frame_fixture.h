// The real main frame as the program builds it, on the simulated camera or on none, with scripted prompts
// and the test's own folders. Tests act on it as a user would: a control pressed by its id, then the effect
// read back from the camera, the files or the windows.
#pragma once

#include <QDir>
#include <memory>
#include <stdexcept>

#include "app/MainFrame.h"
#include "camera/ZORIzided.h"
#include "library_fixtures.h"
#include "pages/CapturePage.h"
#include "pages/ManagePage.h"
#include "pages/ManageView.h"
#include "pages/ProcessPage.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Window.h"
#include "res/ControlIds.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "zorizided/TestSeam.h"

namespace frametest {

// The strip's list, reached by its control id as assistive tools reach it.
inline thumbstrip::CThumbListCtrl& ThumbList(const thumbstrip::CThumbStripDlg& strip) {
    for (thumbstrip::CThumbListCtrl* list : strip.findChildren<thumbstrip::CThumbListCtrl*>()) {
        if (platform::ControlId(list) == res::ids::thumbstrip::kList) {
            return *list;
        }
    }
    throw std::logic_error("the strip has no picture list");
}

class FrameTest : public librarytest::AppEnvironment {
protected:
    // `backend` is "sim" for the simulated cameras or "none" for a program without a camera.
    void MakeFrame(const char* backend = "none") {
        ASSERT_EQ(ZORIzidedSelectBackend(backend), 1);
        frame = std::make_unique<app::CMainFrame>();
        Processor().Files().SetNoteFolder(Folder() + QStringLiteral("program/"));
        frame->resize(1600, 1000);
        frame->show();
    }
    // Captures go into a folder of the test's as 8-bit TIFFs named "shot"; returns the folder.
    QString CaptureTiffsIntoTheTestsFolder() {
        const QString shots = Folder() + QStringLiteral("shots/");
        EXPECT_TRUE(QDir().mkpath(shots));
        CameraCaptureConfig capture;
        capture.folderPath = shots.toStdString();
        capture.fileName = "shot";
        capture.fileType = camera::kFileTif;
        EXPECT_EQ(ZORIzidedSetCameraCaptureConfig(&capture), 1);
        return shots;
    }
    void TearDown() override {
        zorizided::testseam::ClearFaults();
        CameraMgrParameter mgr;
        if (ZORIzidedGetMgrParameter(&mgr) == 1 && mgr.previewStopped == 0) {
            ZORIzidedUnInit();
        }
        frame.reset();
        librarytest::AppEnvironment::TearDown();
    }

    picture::CImageProcessor& Processor() const { return frame->Document().Processor(); }
    pages::CCapturePage& CapturePage() const { return *frame->ManageView()->CapturePage(); }
    pages::CManagePage& ManagePage() const { return *frame->ManageView()->ManagePage(); }
    pages::CProcessPage& ProcessPage() const { return *frame->ManageView()->ProcessPage(); }
    thumbstrip::CThumbStripDlg& Strip() const { return *frame->Strip(); }

    std::unique_ptr<app::CMainFrame> frame;
};

}  // namespace frametest
