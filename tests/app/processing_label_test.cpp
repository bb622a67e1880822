// The label stamp: where date, time and text stand, and the label panel of the real frame with its
// colour dialog and its save of a stamped copy.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "picture/LabelStamp.h"
#include "pictureview/QVCaptureDoc.h"
#include "processing/LabelDlg.h"
#include "res/ControlIds.h"

namespace {

using namespace librarytest;
using namespace res::ids::label;

TEST(LabelStamp, PlacesDateTimeAndTextByThePicturesSize) {
    // 2000 × 1500 at zoom 0.5 in (100, 50)…(1100, 800): pitch 20 for date and time, 30 for the text.
    const QRect rect(100, 50, 1000, 750);
    const picture::LabelPlacement at = picture::PlaceLabels(2000, 1500, 0.5, rect, 10, 8, 3);
    EXPECT_EQ(at.fontHeight, 22);
    EXPECT_EQ(at.fontWidth, 20);
    EXPECT_EQ(at.time, QPoint(1100 - 220, 50 + 22));
    EXPECT_EQ(at.date, QPoint(1100 - 480, 50 + 22));
    EXPECT_EQ(at.text, QPoint(1100 - 150, 800 - 68));
}

TEST(LabelStamp, FontAndLeftEdgeLimits) {
    struct Case {
        int width, height;
        double zoom;
        int textLength;
        int fontHeight, textX;
    };
    const Case cases[] = {
        {1000, 1000, 1.0, 3, 30, 1000 - 150},  // 30-pixel font at zoom 1
        {1000, 1000, 0.02, 3, 1, 20 - 5},      // never below one pixel; pitch at least 1
        {100, 100, 1.0, 200, 3, 0},            // a long text stops at the left edge
    };
    for (const Case& c : cases) {
        const int shownWidth = static_cast<int>(c.width * c.zoom);
        const picture::LabelPlacement at = picture::PlaceLabels(
            c.width, c.height, c.zoom, QRect(0, 0, shownWidth, static_cast<int>(c.height * c.zoom)), 10, 8,
            c.textLength);
        EXPECT_EQ(at.fontHeight, c.fontHeight) << c.zoom;
        EXPECT_EQ(at.text.x(), c.textX) << c.zoom;
    }
    EXPECT_EQ(picture::StampLength(QStringLiteral("ab标签")), 6);
}

class LabelPanel : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        source = WritePicture(Folder() + QStringLiteral("cell.png"),
                              cv::Mat(300, 400, CV_8UC3, cv::Scalar(40, 40, 40)));
        ASSERT_TRUE(frame->Document().OnOpenDocument(source));
        panel = ProcessPage().LabelPanel();
    }
    QString source;
    processing::CLabelDlg* panel = nullptr;
};

TEST_F(LabelPanel, ControlsSetTheStampAndOpeningAnotherPictureClearsIt) {
    panel->SetItemText(kText, QStringLiteral("sample 7"));
    panel->Command(kText, platform::kEditChange);
    panel->SetChecked(kDate, true);
    panel->Command(kDate);
    panel->SetChecked(kTime, true);
    panel->Command(kTime);
    EXPECT_EQ(Processor().Labels().Text(), QStringLiteral("sample 7"));
    EXPECT_EQ(Processor().Labels().ShowDate(), 1);
    EXPECT_EQ(Processor().Labels().ShowTime(), 1);

    prompts->QueueColor(QColor(0, 200, 0));
    panel->ChooseColour();
    EXPECT_EQ(Processor().Labels().Colour(), QColor(0, 200, 0));
    EXPECT_EQ(panel->SwatchColor(), QColor(0, 200, 0));

    ASSERT_TRUE(frame->Document().OnOpenDocument(source));
    EXPECT_TRUE(Processor().Labels().Text().isEmpty());
    EXPECT_TRUE(panel->ItemText(kText).isEmpty());
    EXPECT_FALSE(panel->IsChecked(kDate));
    EXPECT_EQ(Processor().Labels().ShowTime(), 0);
}

TEST_F(LabelPanel, SaveWritesAStampedCopyBesideThePictureAndOpensIt) {
    panel->SetItemText(kText, QStringLiteral("XXXX"));
    panel->Command(kText, platform::kEditChange);
    panel->Command(kSave);
    const QString saved = Folder() + QStringLiteral("cell_bak.png");
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(Processor().Identity().path, saved);
    kit::CxImage copy;
    ASSERT_TRUE(copy.Load(saved.toStdString(), kit::kFormatPng));
    // The text stands near the bottom right corner in the label colour; the top left stays the plain grey.
    const QColor colour = Processor().Labels().Colour();
    const cv::Vec3b stamp(colour.blue(), colour.green(), colour.red());
    const cv::Mat corner = copy.Pixels()(cv::Rect(200, 200, 200, 100));
    int stamped = 0;
    for (auto it = corner.begin<cv::Vec3b>(); it != corner.end<cv::Vec3b>(); ++it) {
        stamped += cv::norm(*it, stamp) < cv::norm(*it, cv::Vec3b(40, 40, 40)) ? 1 : 0;
    }
    EXPECT_GT(stamped, 10);
    EXPECT_EQ(copy.Pixels().at<cv::Vec3b>(10, 10), cv::Vec3b(40, 40, 40));
    // The copy shown afterwards carries no stamp of its own.
    EXPECT_TRUE(Processor().Labels().Text().isEmpty());
}

}  // namespace
