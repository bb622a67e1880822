// Measuring on the open picture through the real main frame: the measurement tool bar's boxes pressed by
// id, the mouse on the picture view, and what the processor and its measurement object show afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "TestLanguage.h"
#include "frame_fixture.h"
#include "measurelib/Dialogs.h"
#include "measurelib/QVMeasure.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "processing/ImageToolBar.h"
#include "processing/MeasureToolBar.h"
#include "res/ControlIds.h"

namespace {

using namespace res::ids::measure;
using librarytest::Pattern;
using librarytest::WritePicture;

// The boxes that exclude one another, in the order CheckedTools reports them. The lock, scale bar
// and fold boxes are switches of their own and stay out of this list.
constexpr int kToolBoxes[] = {kSelect,    kDelete,  kLine,    kParallel,       kPerpendicular,
                              kRectangle, kCircle2, kCircle3, kCircleDiameter, kConcentric,
                              kPolygon,   kArc,     kAngle,   kPointCount,     kMark};

// Each test starts with a picture of 200 by 100 pixels open. Boxes are pressed through Set, the
// mouse acts at points from OnView, and the results are read from the processor and from the
// measurement object behind it.
class MeasureTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame("sim");
        frame->ManageView()->SelectTab(2);
        tools = ProcessPage().MeasurePanel();
        view = frame->PictureView();
        OpenPicture("cells.png", 200, 100);
    }

    void OpenPicture(const char* name, int width, int height) {
        const QString path = WritePicture(Folder() + QString::fromLatin1(name), Pattern(width, height));
        ASSERT_TRUE(view->Document().OnOpenDocument(path));
        // Grabbing paints the view at once, so the picture's place is worked out before a test
        // asks for it.
        view->grab();
    }

    // Checks or clears a box as a click on it would.
    void Set(int id, bool checked) {
        // The state changes before the command is sent, as with a real click, where the box has
        // already toggled when its handler runs.
        tools->SetChecked(id, checked);
        tools->Command(id);
    }

    // Returning a list lets a test require exactly one checked box, or none, and so catch a
    // previous tool that was left on.
    std::vector<int> CheckedTools() const {
        std::vector<int> checked;
        for (int id : kToolBoxes) {
            if (tools->IsChecked(id)) {
                checked.push_back(id);
            }
        }
        return checked;
    }

    // A picture pixel as a point of the view's client area.
    QPoint OnView(double x, double y) {
        // The paint brings the image rectangle up to date after a change of zoom or scroll. With a
        // zoom of 2, a left edge at 0 and a scroll of 40, picture x = 70 lies at 0 + 140 - 40 =
        // 100 in the view.
        view->grab();
        const QRect& rect = Processor().View().ImageRect();
        const float zoom = Processor().GetZoom();
        return QPoint(rect.left() + static_cast<int>(x * zoom), rect.top() + static_cast<int>(y * zoom)) -
               view->ScrollPosition();
    }

    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // The stop halfway gives the tool a real drag with a point in between, not a jump from
        // press to release.
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    measurelib::CQVMeasure& Measure() { return *Processor().Measure().Object(); }
    const std::vector<measurelib::Unit>& Units() { return Measure().Units().Units(); }

    processing::CMeasureToolBar* tools = nullptr;
    pictureview::CQVCaptureView* view = nullptr;
};

TEST_F(MeasureTest, EveryToolBoxSendsItsCodeAndShowsItsTool) {
    // The code a box sends and the tool number selected afterwards are separate numberings:
    // kCircle2 sends 4 and selects 10, while kCircle3 sends 5 and selects 3. Neither can be worked
    // out from the other.
    struct Case {
        int id;
        int code;
        int tool;
    };
    const Case cases[] = {{kLine, 2, 1},         {kRectangle, 3, 2},      {kCircle2, 4, 10},
                          {kCircle3, 5, 3},      {kPolygon, 6, 4},        {kAngle, 7, 5},
                          {kPointCount, 8, 6},   {kMark, 9, 7},           {kDelete, 15, 8},
                          {kArc, 18, 9},         {kParallel, 20, 11},     {kCircleDiameter, 21, 12},
                          {kConcentric, 22, 13}, {kPerpendicular, 23, 14}};
    for (const Case& c : cases) {
        // The box of the previous case is not cleared first, so the last check of each pass also
        // shows that choosing a tool clears the one before it.
        Set(c.id, true);
        EXPECT_EQ(view->Document().mouseMode, pictureview::CQVCaptureDoc::kModeMeasure);
        EXPECT_EQ(Processor().Measure().LastCode(), c.code) << c.id;
        EXPECT_EQ(Processor().Measure().SelectedUnit(), c.tool) << c.id;
        EXPECT_EQ(CheckedTools(), std::vector<int>{c.id});
    }
}

TEST_F(MeasureTest, ClearingALineGoesBackToSelect) {
    Set(kLine, true);
    EXPECT_EQ(Processor().Measure().LastCode(), 2);
    Set(kLine, false);
    // 10 is the code for select, sent although it was the line's box that was pressed.
    EXPECT_EQ(Processor().Measure().LastCode(), 10);
    EXPECT_EQ(CheckedTools(), std::vector<int>{kSelect});
    // Clearing select leaves measurement.
    Set(kSelect, false);
    EXPECT_EQ(view->Document().mouseMode, pictureview::CQVCaptureDoc::kModePan);
}

TEST_F(MeasureTest, AToolWithoutAPictureOnlyEntersMeasurement) {
    view->Document().OpenNoFile();
    // The earlier code itself does not matter. That it is unchanged afterwards shows that no tool
    // was sent to the measurement object.
    const int before = Processor().Measure().LastCode();
    Set(kRectangle, true);
    EXPECT_EQ(view->Document().mouseMode, pictureview::CQVCaptureDoc::kModeMeasure);
    EXPECT_EQ(Processor().Measure().LastCode(), before);
    // The tool bar falls back to select, so the box does not claim a tool that was never chosen.
    EXPECT_EQ(CheckedTools(), std::vector<int>{kSelect});
}

TEST_F(MeasureTest, ALineDrawnOnTheViewMeasuresInPicturePixels) {
    Set(kLine, true);
    Drag(OnView(20, 30), OnView(120, 30));
    ASSERT_EQ(Units().size(), 1u);
    // The points are stored in picture pixels, free of the offset by which the view centres the
    // picture.
    EXPECT_EQ(Units()[0].points, (std::vector<measurelib::Point>{{20, 30}, {120, 30}}));
    EXPECT_EQ(CheckedTools(), std::vector<int>{kLine}) << "the tool stays after the mouse is released";
}

TEST_F(MeasureTest, EscapeDropsAHalfDrawnUnitAndDeleteTheSelectedOne) {
    Set(kAngle, true);
    // An angle needs a third point, so after two clicks the unit is still pending.
    QTest::mouseClick(view, Qt::LeftButton, {}, OnView(10, 10));
    QTest::mouseClick(view, Qt::LeftButton, {}, OnView(50, 50));
    ASSERT_TRUE(Measure().Units().Pending());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(Measure().Units().Pending());
    Set(kLine, true);
    Drag(OnView(20, 30), OnView(120, 30));
    // No click comes between, so Delete works on the line just drawn: a new unit is the selected
    // one.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_TRUE(Units().empty());
}

TEST_F(MeasureTest, AClickOutsideThePictureReachesNoUnit) {
    Set(kMark, true);
    const QPoint left = OnView(0, 50) - QPoint(10, 0);
    // If the point fell outside the view, the click would reach nothing and the empty list below
    // would prove nothing.
    ASSERT_GT(left.x(), 0) << "the picture is centred in a wider view";
    QTest::mouseClick(view, Qt::LeftButton, {}, left);
    EXPECT_TRUE(Units().empty());
    // The same tool does place a mark inside the picture, so the first click was refused for its
    // position alone.
    QTest::mouseClick(view, Qt::LeftButton, {}, OnView(5, 50));
    EXPECT_EQ(Units().size(), 1u);
}

TEST_F(MeasureTest, UnitsSurviveZoomAndScrollAndAreGrabbedWhereTheyAreDrawn) {
    Set(kLine, true);
    Drag(OnView(20, 30), OnView(120, 30));
    // Starts the three steps from actual size, whatever zoom the picture was opened at.
    Processor().ZoomActual();
    for (int i = 0; i < 3; ++i) {
        Processor().ZoomIn();
    }
    view->RefreshPictureView();
    view->SetScrollPosition(QPoint(40, 10));
    Set(kSelect, true);
    // The line's middle, where the zoomed and scrolled view shows it.
    QTest::mousePress(view, Qt::LeftButton, {}, OnView(70, 30));
    QTest::mouseRelease(view, Qt::LeftButton, {}, OnView(70, 30));
    ASSERT_EQ(Units().size(), 1u);
    // The index of the only unit. Zooming and scrolling neither removed it nor shifted it away
    // from where it is drawn.
    EXPECT_EQ(Measure().Units().Selected(), 0u);
    EXPECT_FLOAT_EQ(Measure().Scale(), Processor().GetZoom());
}

TEST_F(MeasureTest, AVerySmallZoomDrawsAtTheTenthScale) {
    Processor().View().SetZoom(0.05f);
    // The units' scale is set when the view paints, so the new zoom shows in Scale() only after a
    // grab. A zoom of 0.05 is raised to 0.1 for them.
    view->grab();
    EXPECT_FLOAT_EQ(Measure().Scale(), 0.1f);
}

TEST_F(MeasureTest, PrintingDrawsUnitsAtThePrintScaleAndGoesBackToTheScreen) {
    // Prints onto a white page in memory, so that two prints can be compared pixel by pixel.
    const auto print = [&] {
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        const QRect placement = Processor().Print(painter, page.size(), QPoint(192, 192));
        EXPECT_EQ(placement.width(), 400);  // 200 pixels at 96 per inch on 192 dots per inch
        return page;
    };
    // Printed before the line is added, as the reference for the second page.
    const QImage plain = print();
    // Added straight to the list, without the mouse, so the test does not depend on the view's
    // zoom or placement.
    Measure().Units().Add({measurelib::Kind::Line, {{10, 50}, {190, 50}}}, nullptr);
    const QImage measured = print();
    // The picture lies at (200, 200) on the page, twice its size: picture y = 50 is page y = 300.
    EXPECT_NE(measured.pixel(400, 300), plain.pixel(400, 300));
    // This page point is picture (50, 25), well above the line, so printing changes the page only
    // near the unit.
    EXPECT_EQ(measured.pixel(300, 250), plain.pixel(300, 250));
    // The 200 pixels of the picture became 400 on the page, hence 2. Printing leaves this scale
    // behind, and the next paint of the view sets its own again.
    EXPECT_FLOAT_EQ(Measure().Scale(), 2.0f);
    view->grab();
    EXPECT_FLOAT_EQ(Measure().Scale(), 1.0f) << "the screen draws at its own zoom again";
}

TEST_F(MeasureTest, OpeningAnotherPictureRemovesUnitsHidesTheScaleBarAndUnlocks) {
    Set(kLine, true);
    Drag(OnView(20, 30), OnView(120, 30));
    Set(kScaleBar, true);
    Set(kLock, true);
    // Without these two checks the later ones could pass although the lock and the scale bar had
    // never been switched on.
    ASSERT_TRUE(Processor().Measure().UnitsLocked());
    ASSERT_EQ(Processor().Measure().ScaleLineShown(), 1);
    OpenPicture("other.png", 120, 80);
    EXPECT_TRUE(Units().empty());
    // The processor's side and the measurement object each keep the scale bar and the lock, so
    // both are checked; resetting only one would leave them disagreeing.
    EXPECT_EQ(Processor().Measure().ScaleLineShown(), 0);
    EXPECT_FALSE(Measure().ScaleLineShown());
    EXPECT_FALSE(Processor().Measure().UnitsLocked());
    EXPECT_FALSE(Measure().Units().Locked());
    // Not even select stays checked, because a newly opened picture starts outside measurement.
    EXPECT_TRUE(CheckedTools().empty());
    EXPECT_FALSE(tools->IsChecked(kLock));
}

TEST_F(MeasureTest, TheLockBoxFollowsTheLock) {
    view->Document().OpenNoFile();
    Set(kLock, true);
    // Set has already checked the box, so the refused command must clear it again.
    EXPECT_FALSE(tools->IsChecked(kLock)) << "nothing to lock without a picture";
    OpenPicture("again.png", 50, 50);
    // The refused lock must not be remembered and take hold on the next picture.
    EXPECT_FALSE(Processor().Measure().UnitsLocked());
    EXPECT_FALSE(Measure().Units().Locked());
}

TEST_F(MeasureTest, CroppingRemovesTheUnits) {
    Measure().Units().Add({measurelib::Kind::Line, {{10, 10}, {90, 10}}}, nullptr);
    Processor().SetCropSelection(*view, QRect(OnView(10, 10), OnView(60, 60)));
    view->CropToSelection();
    // Makes sure that the crop took place. Units hold picture pixels, and after a crop those would
    // point at other parts of the picture.
    ASSERT_LT(Processor().Picture().Current()->GetWidth(), 200) << "cropped";
    EXPECT_TRUE(Units().empty());
}

TEST_F(MeasureTest, TheMoveButtonLeavesMeasurement) {
    Set(kCircle3, true);
    frame->PictureToolBar()->Command(res::ids::imagetools::kMove);
    EXPECT_EQ(view->Document().mouseMode, pictureview::CQVCaptureDoc::kModePan);
    // Leaving through the other tool bar also sends the code for select, so no circle stays ready
    // to be drawn when measurement is entered again.
    EXPECT_EQ(Processor().Measure().LastCode(), 10);
    EXPECT_TRUE(CheckedTools().empty());
}

TEST_F(MeasureTest, LockedUnitsStayWhereTheyAre) {
    Set(kRectangle, true);
    Drag(OnView(20, 20), OnView(60, 60));
    Set(kLock, true);
    Set(kSelect, true);
    // The drag starts on the rectangle's second corner, so a corner that followed the mouse would
    // read (90, 90).
    Drag(OnView(60, 60), OnView(90, 90));
    EXPECT_EQ(Units()[0].points[1], (measurelib::Point{60, 60}));
}

TEST_F(MeasureTest, CalibratingAndExportingTheTable) {
    Set(kLine, true);
    Drag(OnView(20, 30), OnView(120, 30));
    auto& prompts = platform::InstallScriptedPrompts();
    // The answers are queued before the command, because the dialog opens and closes within it.
    // This one acts as the user and returns the dialog's own result, so OK must really accept the
    // values.
    prompts.QueueModal([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(measurelib::names::kName)->setText("10x");
        dialog.findChild<QDoubleSpinBox*>(measurelib::names::kLength)->setValue(25);
        dialog.findChild<QComboBox*>(measurelib::names::kUnit)->setCurrentText(QString::fromUtf8("µm"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    });
    tools->Command(kCalibrate);
    // The line is 100 pixels long and was declared to be 25 µm, so one pixel is 0.25 µm.
    EXPECT_EQ(Measure().CurrentCalibration(), (measurelib::Calibration{"10x", 0.25, "µm"}));
    EXPECT_TRUE(
        QFile::exists(QString::fromStdString(measurelib::CQVMeasure::DefaultSettingsFile().string())));

    const QString csv = Folder() + QStringLiteral("table.csv");
    // The path is for the Export button pressed inside the next dialog, so it must be waiting
    // before that dialog opens.
    prompts.QueuePath(platform::PromptKind::SaveFile, csv);
    QStringList shown;
    prompts.QueueModal([&shown](QDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>(measurelib::names::kTable);
        shown = {table->horizontalHeaderItem(1)->text(), table->horizontalHeaderItem(2)->text(),
                 table->item(0, 1)->text()};
        dialog.findChild<QPushButton*>(measurelib::names::kCopy)->click();
        dialog.findChild<QPushButton*>(measurelib::names::kExport)->click();
        return int(platform::IDOK);
    });
    tools->Command(kMeasureTable);
    // The clipboard text separates its columns with tabs, the exported file with commas.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("No.\tKind\tLength (µm)\t")));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("No.,Kind,Length (µm),"))) << text.toStdString();
    // The length is 100 pixels times 0.25, written with two decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n1,Line,25.00,"))) << text.toStdString();
    // The table on screen speaks the interface's language; the copied and exported text keeps its format.
    EXPECT_EQ(shown,
              QStringList({InSuiteLanguage("Kind", "类型"), InSuiteLanguage("Length (µm)", "长度 (µm)"),
                           InSuiteLanguage("Line", "直线")}));
}

TEST_F(MeasureTest, TheCalibrationTableChoosesRenamesAndRemovesAndIsKept) {
    // The pixel scale holds row 0 of the table, so these two land in rows 1 and 2.
    Measure().Calibrations().Add({"10x", 0.5, "µm"}, nullptr);
    Measure().Calibrations().Add({"40x", 0.125, "µm"}, nullptr);
    auto& prompts = platform::InstallScriptedPrompts();
    QString pixelName;
    prompts.QueueModal([&pixelName](QDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>(measurelib::names::kTable);
        pixelName = table->item(0, 0)->text();
        table->item(2, 0)->setText("40x oil");
        // The buttons act on the current row, so it is set before each press: 10x is put to use,
        // 40x removed, and the pixel scale tried last.
        table->setCurrentCell(1, 0);
        dialog.findChild<QPushButton*>(measurelib::names::kUse)->click();
        table->setCurrentCell(2, 0);
        dialog.findChild<QPushButton*>(measurelib::names::kRemove)->click();
        table->setCurrentCell(0, 0);
        dialog.findChild<QPushButton*>(measurelib::names::kRemove)->click();  // the pixel scale stays
        return int(platform::IDOK);
    });
    tools->Command(kCalibrationTable);
    // The pixel scale and 10x remain.
    ASSERT_EQ(Measure().Calibrations().Items().size(), 2u);
    EXPECT_EQ(Measure().CurrentCalibration().name, "10x");
    EXPECT_EQ(prompts.RecordsOf(platform::PromptKind::MessageBox).size(), 1u) << "removing pixels is refused";
    EXPECT_EQ(pixelName, InSuiteLanguage("Pixels", "像素"))
        << "the pixel scale's name in the interface's language";
    // A second object stands in for a restart. No save is called here, so the table's changes must
    // already be in the settings it reads.
    measurelib::CQVMeasure restarted(nullptr);
    EXPECT_EQ(restarted.Calibrations().Items(), Measure().Calibrations().Items());
    EXPECT_EQ(restarted.CurrentCalibration().name, "10x");
}

TEST_F(MeasureTest, PrecisionSetsTheDecimals) {
    auto& prompts = platform::InstallScriptedPrompts();
    prompts.QueueModal([](QDialog& dialog) {
        dialog.findChild<QSpinBox*>(measurelib::names::kDigits)->setValue(0);
        return int(platform::IDOK);
    });
    tools->Command(kPrecision);
    EXPECT_EQ(Measure().Precision(), 0);
    // The precision command has a code of its own, recorded like those of the tools.
    EXPECT_EQ(Processor().Measure().LastCode(), 19);
    // A cancelled dialog changes nothing.
    tools->Command(kPrecision);
    EXPECT_EQ(Measure().Precision(), 0);
}

TEST_F(MeasureTest, CalibratingWithoutALineSaysWhatToDo) {
    auto& prompts = platform::InstallScriptedPrompts();
    tools->Command(kCalibrate);
    ASSERT_EQ(prompts.RecordsOf(platform::PromptKind::MessageBox).size(), 1u);
    // Only the message appears; the calibration dialog is not opened, as there is no length to
    // enter for it.
    EXPECT_TRUE(prompts.RecordsOf(platform::PromptKind::Modal).empty());
}

TEST_F(MeasureTest, SavingBurnsTheUnitsIntoThePicture) {
    Measure().Units().Add({measurelib::Kind::Rectangle, {{20, 20}, {180, 80}}}, nullptr);
    const QString saved = Folder() + QStringLiteral("burnt.png");
    ASSERT_TRUE(Processor().SavePicture(saved));
    kit::CxImage image;
    ASSERT_TRUE(image.Load(saved.toStdString(), kit::FormatFromPath(saved.toStdString())));
    // Pattern must give the same pixels for the same size each time, since this copy stands for
    // the picture opened in SetUp. PNG is lossless, so untouched pixels compare equal.
    const cv::Mat original = Pattern(200, 100);
    const auto& pixels = image.Pixels();
    // On the rectangle's top edge the picture changed; far from every unit it did not.
    EXPECT_NE(pixels.at<cv::Vec3b>(20, 100), original.at<cv::Vec3b>(20, 100));
    EXPECT_EQ(pixels.at<cv::Vec3b>(50, 5), original.at<cv::Vec3b>(50, 5));
}

TEST_F(MeasureTest, TheFoldBoxHidesTheFirstFiveRows) {
    const int calibrateTop = tools->Item(kCalibrate)->y();
    const QPoint fold = tools->Item(kFold)->pos();
    // The expected shift is taken from the layout itself, from the scale bar's row to the lock's
    // plus 2 pixels, so it holds at other row heights.
    const int distance = tools->Item(kLock)->y() - tools->Item(kScaleBar)->y() + 2;
    Set(kFold, false);
    EXPECT_EQ(tools->Item(kCalibrate)->y(), calibrateTop - distance);
    // The fold box must not move with the rows, or a second click at the same place would miss it.
    EXPECT_EQ(tools->Item(kFold)->pos(), fold);
    Set(kFold, true);
    EXPECT_EQ(tools->Item(kCalibrate)->y(), calibrateTop);
}

}  // namespace
