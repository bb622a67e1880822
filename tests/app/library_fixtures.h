// Generated pictures and folders for the picture library and processing tests.
#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <opencv2/core.hpp>

#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "platform/Prompts.h"
#include "platform/ScriptedPrompts.h"
#include "res/Strings.h"
#include "ui/RegisterSkinControls.h"

namespace librarytest {

// A colour picture whose every pixel differs from its neighbours, so that rotations and crops show.
inline cv::Mat Pattern(int width, int height) {
    cv::Mat pixels(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uchar>(x * 7 + y), static_cast<uchar>(y * 5),
                                                   static_cast<uchar>((x + 3 * y) % 251));
        }
    }
    return pixels;
}

// Writes a picture in the format of the path's extension (or `code` when given).
inline QString WritePicture(const QString& path, const cv::Mat& pixels, int code = 0) {
    kit::CxImage image(pixels);
    const int format = code != 0 ? code : kit::FormatFromPath(path.toStdString());
    EXPECT_TRUE(image.Save(path.toStdString(), format)) << image.GetLastError();
    return path;
}

inline bool SamePixels(const cv::Mat& a, const cv::Mat& b) {
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// The files in the trash of the test's private data folder.
inline QStringList TrashedFiles() {
    return QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash/files"))
        .entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// Skinned controls, the string table and scripted prompts, as the program sets them up.
class AppEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RegisterSkinControls();
        platform::SetStringLoader(res::LoadString);
        prompts = &platform::InstallScriptedPrompts();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { platform::SetPrompts(nullptr); }

    QString Folder() const { return folder.path() + QLatin1Char('/'); }
    std::vector<platform::PromptRecord> MessageBoxes() const {
        return prompts->RecordsOf(platform::PromptKind::MessageBox);
    }

    platform::ScriptedPrompts* prompts = nullptr;
    QTemporaryDir folder;
};

}  // namespace librarytest
