// The focus series and stitching sections of the real frame: the strip's selection combined into one
// picture that joins the strip and opens, refusals that say why, and a cancel half way that writes nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <algorithm>

#include "SeriesPictures.h"
#include "TestLanguage.h"
#include "WaitFor.h"
#include "appcore/CameraPanelRules.h"
#include "frame_fixture.h"
#include "processing/SeriesPanel.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "saving/RecordDlg.h"
#include "thumbstrip/ThumbListCtrl.h"

namespace {

using namespace librarytest;
using namespace res::ids::series;

// A fatal ASSERT needs a function that returns void, so a failed load is only recorded here and
// the caller goes on with whatever pixels there are. The clone gives the result its own pixels,
// independent of the local image.
cv::Mat Load(const QString& path) {
    kit::CxImage image;
    EXPECT_TRUE(image.Load(path.toStdString(), kit::FormatFromPath(path.toStdString())))
        << path.toStdString();
    return image.Pixels().clone();
}

class SeriesSections : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
    }
    // Writes the pictures as <prefix>1.png, <prefix>2.png, … and shows the folder in the strip.
    void ShowPictures(const std::vector<cv::Mat>& pictures, const QString& prefix = QStringLiteral("p")) {
        // Files are numbered from 1 while the vector counts from 0: pictures[4] becomes p5.png. Up
        // to nine pictures, name order and number order agree.
        for (size_t i = 0; i < pictures.size(); ++i) {
            WritePicture(Folder() + prefix + QStringLiteral("%1.png").arg(i + 1), pictures[i]);
        }
        // An ASSERT inside a helper leaves only the helper; the test that called it carries on
        // with the failure recorded.
        ASSERT_TRUE(Strip().ShowFolderAndOpenFirst(Folder()));
    }
    // Selects exactly the first count items of the page now shown. Items on other pages cannot be
    // reached, so a test that needs more than fit must widen the strip first.
    void Select(int count) {
        ASSERT_LE(count, frametest::ThumbList(Strip()).count())
            << "the strip's page shows " << frametest::ThumbList(Strip()).count();
        // Earlier selections are dropped, since tests call this several times and the panels work
        // on whatever is selected.
        frametest::ThumbList(Strip()).clearSelection();
        for (int i = 0; i < count; ++i) {
            frametest::ThumbList(Strip()).item(i)->setSelected(true);
        }
        // Refreshing and then running the event loop once lets anything queued by the new
        // selection arrive before the test reads a panel or presses its button.
        Strip().RefreshStrip();
        QCoreApplication::processEvents();
    }
    std::vector<QString> Listed() const {
        std::vector<QString> paths;
        frametest::ThumbList(Strip()).GetPictureList(paths);
        return paths;
    }
    bool IsListed(const QString& path) const {
        const std::vector<QString> paths = Listed();
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
    QString LastMessage() const { return MessageBoxes().empty() ? QString() : MessageBoxes().back().text; }
};

TEST_F(SeriesSections, AFocusSeriesIsFusedWithItsHeightMapIntoTheStrip) {
    const seriestest::FocusSeries series = seriestest::TiltedSeries(CV_8U, 3, 3, {1, -1});
    ShowPictures(series.pictures);
    Select(3);
    processing::CSeriesPanel* panel = ProcessPage().FocusStackPanel();
    EXPECT_EQ(panel->ItemText(kStatus), res::LoadString(res::kStrSeriesSelected).arg(3));
    // The height map box is ticked without the test touching it, which is why the two height files
    // are expected beside the fused picture.
    ASSERT_TRUE(panel->IsChecked(kHeightMap));
    // The command returns only when the series is done, so the results can be checked directly
    // afterwards with no waiting.
    panel->Command(kStart);
    EXPECT_TRUE(MessageBoxes().empty()) << LastMessage().toStdString();
    const QString fused = Folder() + QStringLiteral("edf_image.png");
    EXPECT_EQ(Processor().Identity().path, fused) << "the fused picture opens";
    for (const QString& name : {QStringLiteral("edf_image.png"), QStringLiteral("edf_height.tif"),
                                QStringLiteral("edf_height_colours.png")}) {
        EXPECT_TRUE(IsListed(Folder() + name)) << name.toStdString();
    }
    const cv::Mat picture = Load(fused);
    ASSERT_EQ(picture.type(), CV_8UC3);
    cv::Mat difference;
    // The comparison covers x 8 to 147 and y 8 to 107 and so leaves out a border of 8 pixels at
    // the top and left. The limit of 6 grey levels is a mean over the first channel, so single
    // pixels may differ by more.
    cv::absdiff(picture(cv::Rect(8, 8, 140, 100)), series.sharp(cv::Rect(8, 8, 140, 100)), difference);
    EXPECT_LT(cv::mean(difference)[0], 6.0) << "sharp where each source was sharp";
    EXPECT_TRUE(panel->Item(kStart)->isEnabled());
    EXPECT_FALSE(panel->Item(kCancel)->isEnabled());
}

TEST_F(SeriesSections, AGridIsStitchedIntoOnePicture) {
    const seriestest::Grid grid = seriestest::CutGrid(3, 3, CV_8U, 1);
    ShowPictures(grid.tiles);
    // A strip wide enough to show the whole 3 × 3 grid on one page.
    frametest::ThumbList(Strip()).resize(1400, 120);
    // After the resize, the page size has to be worked out from the new width before the page is
    // rebuilt. Otherwise the page could hold fewer than nine items and Select would stop at its
    // check.
    frametest::ThumbList(Strip()).UpdatePageSizeFromWidth();
    frametest::ThumbList(Strip()).RebuildPage();
    Select(9);
    ProcessPage().StitchPanel()->Command(kStart);
    EXPECT_TRUE(MessageBoxes().empty()) << LastMessage().toStdString();
    const QString stitched = Folder() + QStringLiteral("stitched_image.png");
    EXPECT_EQ(Processor().Identity().path, stitched);
    EXPECT_TRUE(IsListed(stitched));
    const cv::Mat picture = Load(stitched);
    // boundingRect counts both end points, so its width is one more than the distance between the
    // outermost places. With places at x = 0, 100 and 200 and tiles 150 wide it gives 201, and the
    // picture should be 201 - 1 + 150 = 350 wide, give or take one pixel.
    const cv::Rect spanned = cv::boundingRect(grid.places);
    EXPECT_NEAR(picture.cols, spanned.width - 1 + grid.tiles[0].cols, 1);
    EXPECT_NEAR(picture.rows, spanned.height - 1 + grid.tiles[0].rows, 1);
}

TEST_F(SeriesSections, WhatCannotBeCombinedIsRefusedWithTheReasonAndWritesNothing) {
    seriestest::Grid grid = seriestest::CutGrid(2, 2, CV_8U, 1);
    cv::Mat stranger;
    // Flip code -1 mirrors on both axes. The stranger has the size of a tile, so its size alone
    // cannot give it away; being the fifth picture, it is written as p5.png.
    cv::flip(seriestest::Specimen(grid.tiles[0].size()), stranger, -1);
    grid.tiles.push_back(stranger);
    ShowPictures(grid.tiles);
    struct Case {
        processing::CSeriesPanel* panel;
        int selected;
        int failure;
        QString reason;
    };
    const QString atLeastTwo = InSuiteLanguage("at least two", "至少选择两张");
    // One picture is too few for either section. Five take in the stranger behind the four
    // matching tiles, and the refusal has to name that file.
    const Case cases[] = {
        {ProcessPage().FocusStackPanel(), 1, res::kStrFocusStackFailed, atLeastTwo},
        {ProcessPage().StitchPanel(), 1, res::kStrStitchFailed, atLeastTwo},
        {ProcessPage().StitchPanel(), 5, res::kStrStitchFailed, Folder() + QStringLiteral("p5.png")},
    };
    const size_t listed = Listed().size();
    for (const Case& c : cases) {
        Select(c.selected);
        // Messages pile up over the cases, so each case counts from where the last one ended. The
        // ASSERT on the count also ensures that LastMessage belongs to this case.
        const size_t before = MessageBoxes().size();
        c.panel->Command(kStart);
        ASSERT_EQ(MessageBoxes().size(), before + 1) << c.reason.toStdString();
        EXPECT_TRUE(LastMessage().startsWith(res::LoadString(c.failure))) << LastMessage().toStdString();
        EXPECT_TRUE(LastMessage().contains(c.reason)) << LastMessage().toStdString();
        EXPECT_EQ(Listed().size(), listed);
    }
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("stitched_image.png")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("edf_image.png")));
}

// Cancel pressed while the work runs (its click arrives between two pictures): nothing is written, the
// strip stays as it was, and the section is ready again.
TEST_F(SeriesSections, CancelHalfWayWritesNothing) {
    const seriestest::Grid grid = seriestest::CutGrid(3, 2, CV_8U, 1);
    ShowPictures(grid.tiles);
    for (processing::CSeriesPanel* panel : {ProcessPage().FocusStackPanel(), ProcessPage().StitchPanel()}) {
        Select(6);
        const size_t listed = Listed().size();
        int furthest = 0;
        int total = 0;
        // The lambda writes to locals of this loop pass through references, so the connection has
        // to be cut at the end of the pass, before they go out of scope.
        const QMetaObject::Connection watch =
            QObject::connect(panel, &processing::CSeriesPanel::Progressed, panel, [&](int done, int of) {
                furthest = done;
                total = of;
            });
        // The cancel is queued before the start, because Command(kStart) does not return until the
        // work ends. A zero timer fires only when the event loop runs, which here means when the
        // work itself handles events between its steps.
        QTimer::singleShot(0, panel, [panel] { panel->Command(kCancel); });
        panel->Command(kStart);
        // Some progress shows that the work had really begun; staying below the total shows that
        // the cancel took effect and did not merely arrive after the end.
        EXPECT_GT(furthest, 0);
        EXPECT_LT(furthest, total) << "stopped half way";
        EXPECT_EQ(panel->ItemText(kStatus), res::LoadString(res::kStrSeriesCancelled));
        EXPECT_TRUE(MessageBoxes().empty()) << LastMessage().toStdString();
        EXPECT_EQ(Listed().size(), listed);
        EXPECT_TRUE(panel->Item(kStart)->isEnabled());
        EXPECT_FALSE(panel->Item(kCancel)->isEnabled());
        QObject::disconnect(watch);
    }
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("stitched_image.png")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("edf_image.png")));
}

// A focus series taken from the camera: the section's button starts it into a folder of its own in the
// capture folder, pressed again it stops, and what was taken is fused into the strip and opens.
class SeriesFromCamera : public frametest::FrameTest {
protected:
    // The capture folder is created first and then entered in the camera configuration, so that
    // series folders appear under shots and not among the pictures in Folder().
    void SetUp() override {
        FrameTest::SetUp();
        shots = Folder() + QStringLiteral("shots/");
        ASSERT_TRUE(QDir().mkpath(shots));
        MakeFrame("sim");
        CameraCaptureConfig defaults;
        defaults.folderPath = shots.toStdString();
        defaults.fileName = "shot";
        ASSERT_EQ(ZORIzidedSetCameraCaptureConfig(&defaults), 1) << ZORIzidedGetLastError();
        panel = ProcessPage().FocusStackPanel();
    }
    // The preview has to be running before a series can be taken. Resolution and exposure are set
    // once it runs, and each call must answer 1 for success.
    void StartPreview() {
        CapturePage().RecordPanel()->Command(res::ids::record::kStart);
        ASSERT_TRUE(appcore::CameraPreviewing());
        ASSERT_EQ(ZORIzidedSetResCapture(2), 1);  // the smallest pictures keep the series quick
        ASSERT_EQ(ZORIzidedSetExposureTimeMS(2, 1), 1);
    }
    QStringList SeriesFolders() const {
        return QDir(shots).entryList({QStringLiteral("focus_series_*")}, QDir::Dirs);
    }
    QString LastMessage() const { return MessageBoxes().empty() ? QString() : MessageBoxes().back().text; }

    QString shots;
    processing::CSeriesPanel* panel = nullptr;
};

TEST_F(SeriesFromCamera, IsTakenUntilStoppedThenFused) {
    StartPreview();
    panel->Command(kTakeSeries);
    ASSERT_TRUE(MessageBoxes().empty()) << LastMessage().toStdString();
    EXPECT_EQ(panel->ItemText(kTakeSeries), res::LoadString(res::kStrStopAndFuse));
    // Fusing a selection is locked while the camera series is being taken, so the two ways into
    // the section cannot overlap.
    EXPECT_FALSE(panel->Item(kStart)->isEnabled());
    ASSERT_EQ(SeriesFolders().size(), 1);
    const QDir series(shots + SeriesFolders().front());
    // Pictures arrive while the event loop runs, so the test waits until at least three are in the
    // folder; more may follow before the stop.
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return series.entryList({QStringLiteral("focus_*.tif")}, QDir::Files).size() >= 3; }, 20000));

    // The same command now means stop. Fusing finishes some time after the press, so the test
    // waits for the fused picture to become the open one.
    panel->Command(kTakeSeries);
    const QString fused = series.filePath(QStringLiteral("edf_image.tif"));
    ASSERT_TRUE(testsupport::WaitFor([&] { return Processor().Identity().path == fused; }, 20000))
        << LastMessage().toStdString();
    EXPECT_TRUE(MessageBoxes().empty()) << LastMessage().toStdString();
    // The fused picture is a TIFF here, like the pictures taken, whereas PNG sources gave a PNG in
    // the strip's test. Its size must equal that of the first picture of the series.
    EXPECT_EQ(Load(fused).size(), Load(series.filePath(QStringLiteral("focus_0001.tif"))).size());
    EXPECT_EQ(panel->ItemText(kTakeSeries), res::LoadString(res::kStrTakeSeries));
    EXPECT_TRUE(panel->Item(kStart)->isEnabled());
}

TEST_F(SeriesFromCamera, WithoutAPreviewItSaysWhatToDoAndTakesNothing) {
    // StartPreview is deliberately not called. The refusal must come before a series folder is
    // made, and the button must still offer to take a series.
    panel->Command(kTakeSeries);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(LastMessage().startsWith(res::LoadString(res::kStrFocusStackFailed)))
        << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(InSuiteLanguage("preview", "预览"))) << LastMessage().toStdString();
    EXPECT_TRUE(SeriesFolders().isEmpty());
    EXPECT_EQ(panel->ItemText(kTakeSeries), res::LoadString(res::kStrTakeSeries));
}

}  // namespace
