// Pictures that carry a scale and capture settings, opened in the real main frame: the measurement takes the
// picture's scale, the information section shows the settings, a damaged description costs only the scale,
// and a saved picture keeps what it carries.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QDir>
#include <QFileInfo>

#include "TestLanguage.h"
#include "frame_fixture.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "kit/MetadataReader.h"
#include "measurelib/QVMeasure.h"
#include "pages/ManagePage.h"
#include "picture/ImageProcessor.h"
#include "res/ControlIds.h"
#include "thumbstrip/PictureInfoDlg.h"

namespace {

namespace info = res::ids::pictureinfo;

kit::PictureMetadata Captured() {
    kit::PictureMetadata metadata;
    metadata.scale = {0.325, "µm", "20x"};
    metadata.capture.takenUnixMs = 1772372405123;
    metadata.capture.model = "ZR-C500 Colour";
    metadata.capture.exposureMs = 12.5;
    metadata.capture.gain = 2;
    return metadata;
}

class PictureMetadataTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        // The user's own calibration, which a picture's scale takes the place of while it is open.
        Measure().Calibrations().Add({"4x", 1.6, "µm"}, nullptr);
    }
    QString Write(const QString& name, const kit::PictureMetadata& metadata) {
        kit::CxImage picture(cv::Mat(40, 60, CV_16UC1, cv::Scalar(1000)));
        picture.SetMetadata(metadata);
        // Each picture in a folder of its own, which the strip opens it from.
        const QString path = Folder() + name;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        EXPECT_TRUE(picture.Save(path.toStdString(), kit::kFormatTiff)) << picture.GetLastError();
        return path;
    }
    void Open(const QString& path) {
        Strip().ShowFolderAndOpenFirst(QFileInfo(path).absolutePath() + "/");
        ASSERT_EQ(Processor().Identity().path, path);
        ManagePage().PictureInfoPanel()->RefreshInfo();
    }
    measurelib::CQVMeasure& Measure() const { return *Processor().Measure().Object(); }
    QString InfoText(int id) const { return ManagePage().PictureInfoPanel()->ItemText(id); }
};

TEST_F(PictureMetadataTest, APicturesScaleIsMeasuredWithAndItsSettingsShown) {
    Open(Write(QStringLiteral("calibrated/calibrated.tif"), Captured()));
    const measurelib::Calibration& used = Measure().CurrentCalibration();
    EXPECT_DOUBLE_EQ(used.unitsPerPixel, 0.325);
    EXPECT_EQ(used.unit, "µm");
    EXPECT_EQ(QString::fromStdString(used.name),
              InSuiteLanguage("From the picture (20x)", "来自图片（20x）"));
    EXPECT_EQ(Measure().Calibrations().Current().name, "4x") << "the user's table is left as it was";
    EXPECT_TRUE(InfoText(info::kScale).startsWith(QStringLiteral("0.325 µm/px")))
        << InfoText(info::kScale).toStdString();
    const QString settings = InfoText(info::kCapture);
    EXPECT_TRUE(settings.contains(InSuiteLanguage("Model: ZR-C500 Colour", "型号：ZR-C500 Colour")))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains(InSuiteLanguage("Exposure (ms): 12.5", "曝光 (ms)：12.5")))
        << settings.toStdString();

    // A picture without a scale measures with the user's calibration again.
    kit::PictureMetadata plain;
    Open(Write(QStringLiteral("plain/plain.tif"), plain));
    EXPECT_EQ(Measure().CurrentCalibration().name, "4x");
    EXPECT_EQ(InfoText(info::kScale), InSuiteLanguage("None", "无"));
}

// A damaged description: the picture opens, its scale is ignored with the reason shown, the rest is read.
TEST_F(PictureMetadataTest, ADamagedDescriptionCostsOnlyTheScale) {
    const QString path = Write(QStringLiteral("damaged/damaged.tif"), Captured());
    TIFF* tif = TIFFOpen(path.toStdString().c_str(), "r+");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION,
                 "ImageJ=1.11a\nunit=micron\nhalvicap.scale=0.5 um/px\nhalvicap.model=ZR-M500F Mono\n");
    TIFFRewriteDirectory(tif);
    TIFFClose(tif);
    Open(path);
    ASSERT_TRUE(Processor().HasImage());
    EXPECT_EQ(Measure().CurrentCalibration().name, "4x");
    EXPECT_EQ(InfoText(info::kScale), InSuiteLanguage("None (ignored)", "无（已忽略）"));
    const QString settings = InfoText(info::kCapture);
    EXPECT_TRUE(settings.startsWith(InSuiteLanguage("Scale ignored: ", "标尺被忽略：")))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral("0.5 um/px"))) << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral("ZR-M500F Mono"))) << settings.toStdString();
}

// Saving keeps the capture settings and writes the scale measured with: the picture's own here.
TEST_F(PictureMetadataTest, SavingKeepsTheSettingsAndTheScaleMeasuredWith) {
    Open(Write(QStringLiteral("source/source.tif"), Captured()));
    const QString copy = Folder() + QStringLiteral("copy/saved.tif");
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("copy")));
    ASSERT_TRUE(Processor().SavePicture(copy)) << Processor().LastError().toStdString();
    const kit::PictureMetadata saved = kit::ReadPictureMetadata(copy.toStdString(), kit::kFormatTiff);
    EXPECT_DOUBLE_EQ(saved.scale.unitsPerPixel, 0.325);
    EXPECT_EQ(saved.capture.model, "ZR-C500 Colour");
    EXPECT_EQ(saved.capture.takenUnixMs, Captured().capture.takenUnixMs);
}

}  // namespace
