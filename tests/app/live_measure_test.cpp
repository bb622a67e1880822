// Measuring and calibrating on the live image through the real main frame: the live measurement section's
// controls by id, the mouse on the live image, and the effect read back from the units, the table, the
// calibrations the pictures and captures use, and the captured files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "OverlayPixels.h"
#include "WaitFor.h"
#include "appcore/CameraPanelRules.h"
#include "frame_fixture.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "kit/MetadataReader.h"
#include "live/LiveMeasure.h"
#include "live/LiveMeasurePanel.h"
#include "live/LiveOverlayLayer.h"
#include "live/LivePreviewDlg.h"
#include "live/OverlayState.h"
#include "measurelib/Dialogs.h"
#include "measurelib/QVMeasure.h"
#include "pages/CaptureToolBar.h"
#include "panels/BasicControlDlg.h"
#include "platform/ListControl.h"
#include "platform/ScriptedPrompts.h"
#include "res/ControlIds.h"
#include "saving/FileSaveDlg.h"
#include "saving/RecordDlg.h"
#include "ui/KitMessages.h"

namespace {

using testsupport::LongestColumn;
using testsupport::LongestRow;
using testsupport::Near;
namespace section = res::ids::livemeasure;
namespace tools = res::ids::capturetools;

// The units' ink.
const QColor kUnitInk(255, 214, 0);
// The selected unit's cyan (a line just drawn is selected), blended at the line's soft edges with its
// dark halo; the microscope scene has no blue that bright.
bool SelectedInk(QRgb pixel) {
    return qRed(pixel) < 110 && qGreen(pixel) > 140 && qBlue(pixel) > 150;
}
// The tool list's rows.
constexpr int kNoTool = 0;
constexpr int kLineTool = 2;

class LiveMeasureTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Calibrations made here are saved to the user's file, which outlives the test: it is put back.
        QFile settings(SettingsFile());
        if (settings.open(QIODevice::ReadOnly)) {
            keptSettings = settings.readAll();
        }
        shots = CaptureTiffsIntoTheTestsFolder();
        MakeFrame("sim");
        frame->Preview().Toggle();
        ASSERT_TRUE(appcore::CameraPreviewing());
        frame->FitLive();
        ASSERT_EQ(ZORIzidedGetCaptureImageSize(&captureWidth, &captureHeight), 1);
    }

    void TearDown() override {
        // The settings store outlives the test: the next one starts carrying nothing.
        if (frame) {
            frame->LiveMeasurement().SetCarrying(live::LiveMeasure::Carry::None);
        }
        FrameTest::TearDown();
        QFile settings(SettingsFile());
        if (!keptSettings) {
            settings.remove();
        } else if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            settings.write(*keptSettings);
        }
    }

    static QString SettingsFile() {
        return QString::fromStdString(measurelib::CQVMeasure::DefaultSettingsFile().string());
    }

    live::CLiveMeasurePanel& Section() const { return *CapturePage().LiveMeasurePanel(); }
    live::CLivePreviewDlg& Live() const { return *frame->LivePreview(); }
    QWidget& Layer() const { return *Live().OverlayLayer(); }
    QRect Image() const { return Live().ImageControl()->geometry(); }
    QImage Shown() const { return Live().grab().toImage(); }
    measurelib::CQVMeasure& Units() const { return frame->LiveMeasurement().Measure(); }
    // Layer pixels per captured pixel.
    double Scale() const { return double(Layer().width()) / captureWidth; }

    // A row of one of the section's lists chosen as the user would.
    void Choose(int listId, int row) {
        platform::AsListControl(Section().Item(listId))->SetCurSel(row);
        Section().Command(listId, platform::kSelChange);
    }
    void Click(int id) { static_cast<QAbstractButton*>(frame->CaptureToolBar()->Item(id))->click(); }

    // A line dragged on the live image between two captured pixels.
    void DrawLine(measurelib::Point from, measurelib::Point to) {
        Choose(section::kTool, kLineTool);
        Layer().grab();  // the units' drawing gives the mouse its scale
        const auto at = [&](measurelib::Point p) { return QPoint(int(p.x * Scale()), int(p.y * Scale())); };
        QTest::mousePress(&Layer(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(&Layer(), at(to));
        QTest::mouseRelease(&Layer(), Qt::LeftButton, {}, at(to));
    }

    // The measurement table as the dialog shows it: its length column's header and the first row's length.
    std::pair<QString, QString> TableShown() {
        auto& prompts = platform::InstallScriptedPrompts();
        std::pair<QString, QString> shown;
        prompts.QueueModal([&shown](QDialog& dialog) {
            auto* table = dialog.findChild<QTableWidget*>(measurelib::names::kTable);
            shown = {table->horizontalHeaderItem(2)->text(), table->item(0, 2)->text()};
            return int(platform::IDOK);
        });
        Section().Command(section::kTable);
        return shown;
    }

    QString CaptureOne() {
        const QStringList before = QDir(shots).entryList(QDir::Files);
        CapturePage().RecordPanel()->Command(res::ids::record::kCapture);
        QString taken;
        EXPECT_TRUE(testsupport::WaitFor(
            [&] {
                for (const QString& name : QDir(shots).entryList({QStringLiteral("*.tif")}, QDir::Files)) {
                    if (!before.contains(name) && !name.startsWith(u'.')) {
                        taken = shots + name;
                    }
                }
                return !taken.isEmpty() && appcore::ReadMgr().capturing == 0;
            },
            20000));
        return taken;
    }

    std::optional<QByteArray> keptSettings;
    QString shots;
    int captureWidth = 0;
    int captureHeight = 0;
};

// The line is held in captured pixels and measured in the table's calibration; it is drawn where those
// pixels are shown, zoomed or mirrored.
TEST_F(LiveMeasureTest, ALineOnTheLiveImageReadsInTheCalibrationsUnit) {
    ASSERT_TRUE(Processor().Measure().Object()->Calibrations().Add({"40x", 0.25, "µm"}, nullptr));
    const measurelib::Point from{captureWidth * 0.2, captureHeight * 0.5};
    const measurelib::Point to{captureWidth * 0.6, captureHeight * 0.5};
    DrawLine(from, to);
    ASSERT_EQ(Units().Units().Units().size(), 1u);
    const measurelib::Unit& line = Units().Units().Units()[0];
    EXPECT_NEAR(line.points[0].x, from.x, 1 / Scale() + 0.5);
    EXPECT_NEAR(line.points[1].x, to.x, 1 / Scale() + 0.5);
    const double length = measurelib::Distance(line.points[0], line.points[1]);

    const auto [header, value] = TableShown();
    EXPECT_TRUE(header.endsWith(QStringLiteral("(µm)"))) << header.toStdString();
    EXPECT_NEAR(value.toDouble(), length * 0.25, 0.01) << value.toStdString();

    // The line's row on the live panel holds its ink from where its first point is shown.
    const auto drawn = [&](bool mirrored) {
        const double scale = Scale();
        const double left =
            mirrored ? Image().left() + Image().width() - to.x * scale : Image().left() + from.x * scale;
        const QRect band =
            QRect(int(left) - 3, Image().top() + int(from.y * scale) - 2, int(length * scale) + 6, 5) &
            Live().ClientRect();
        return testsupport::WaitFor(
            [&] { return LongestRow(Shown(), band, SelectedInk) >= band.width() * 3 / 4; });
    };
    EXPECT_TRUE(drawn(false)) << "fitted";
    Click(tools::kZoomIn);
    EXPECT_TRUE(drawn(false)) << "zoomed in";
    Click(tools::kZoomOut);
    Click(tools::kMirrorHorizontal);
    ASSERT_EQ(appcore::ReadCur().mirrorHorizontal, 1);
    EXPECT_TRUE(drawn(true)) << "mirrored";
    Click(tools::kMirrorHorizontal);
    // The units stay in captured pixels whatever the view did.
    EXPECT_EQ(Units().Units().Units()[0].points[0], line.points[0]);
    Processor().Measure().Object()->Calibrations().Remove(1, nullptr);
}

// With a stage micrometer under the objective: a line over a known distance on the live image, its length
// entered, becomes the named calibration that the pictures measure with, the file-save section offers and
// captures carry in their metadata.
TEST_F(LiveMeasureTest, ACalibrationMadeOnTheLiveImageIsThePicturesAndTheCaptures) {
    DrawLine({captureWidth * 0.25, captureHeight * 0.4}, {captureWidth * 0.75, captureHeight * 0.4});
    ASSERT_EQ(Units().Units().Units().size(), 1u);
    const measurelib::Unit& line = Units().Units().Units()[0];
    const double pixels = measurelib::Distance(line.points[0], line.points[1]);
    auto& prompts = platform::InstallScriptedPrompts();
    prompts.QueueModal([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(measurelib::names::kName)->setText(QStringLiteral("live 10x"));
        dialog.findChild<QDoubleSpinBox*>(measurelib::names::kLength)->setValue(100);
        dialog.findChild<QComboBox*>(measurelib::names::kUnit)->setCurrentText(QString::fromUtf8("µm"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    });
    Section().Command(section::kCalibrate);
    const measurelib::Calibration expected{"live 10x", 100 / pixels, "µm"};
    EXPECT_EQ(Processor().Measure().Object()->CurrentCalibration(), expected)
        << "the pictures measure with it";
    EXPECT_EQ(Units().CurrentCalibration(), expected);
    // Kept for the next start, as the pictures' calibrations are.
    measurelib::CQVMeasure restarted(nullptr);
    EXPECT_EQ(restarted.Calibrations().Current(), expected);
    // The file-save section offers it, chosen.
    const platform::ListControl* scales =
        platform::AsListControl(CapturePage().FileSavePanel()->Item(res::ids::filesave::kScale));
    ASSERT_NE(scales, nullptr);
    EXPECT_EQ(scales->GetCurSel(), int(Processor().Measure().Object()->Calibrations().Items().size()) - 1);

    const QString taken = CaptureOne();
    ASSERT_FALSE(taken.isEmpty());
    const kit::PictureMetadata saved = kit::ReadPictureMetadata(taken.toStdString(), kit::kFormatTiff);
    EXPECT_NEAR(saved.scale.unitsPerPixel, expected.unitsPerPixel, 1e-9);
    EXPECT_EQ(saved.scale.name, "live 10x");
    Processor().Measure().Object()->Calibrations().Remove(
        Processor().Measure().Object()->Calibrations().CurrentIndex(), nullptr);
}

// Off by default: a capture is the camera's picture alone. Burnt in, the line is in the picture's pixels
// where the live image showed it; as a table, "<picture>.csv" beside it holds the line's length.
TEST_F(LiveMeasureTest, ACaptureCarriesTheUnitsAsTheUserChose) {
    using Carry = live::LiveMeasure::Carry;
    EXPECT_EQ(frame->LiveMeasurement().Carrying(), Carry::None);
    ASSERT_TRUE(Processor().Measure().Object()->Calibrations().Add({"40x", 0.5, "µm"}, nullptr));
    const double y = captureHeight * 0.7;
    DrawLine({captureWidth * 0.1, y}, {captureWidth * 0.9, y});
    Choose(section::kTool, kNoTool);
    ASSERT_EQ(Units().Units().Units().size(), 1u);
    const measurelib::Unit line = Units().Units().Units()[0];
    struct Case {
        Carry carry;
        bool burnt;
        bool table;
    };
    for (const Case& c :
         {Case{Carry::None, false, false}, Case{Carry::BurnIn, true, false}, Case{Carry::Csv, false, true}}) {
        SCOPED_TRACE(int(c.carry));
        Choose(section::kCarry, int(c.carry));
        EXPECT_EQ(frame->LiveMeasurement().Carrying(), c.carry);
        const QString taken = CaptureOne();
        ASSERT_FALSE(taken.isEmpty());
        const QImage picture = QImage(taken).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.width(), captureWidth);
        const QRect along(int(line.points[0].x), int(y) - 3, int(line.points[1].x - line.points[0].x), 7);
        const int ink = LongestRow(picture, along, Near(kUnitInk, 60));
        EXPECT_EQ(ink >= along.width() * 3 / 4, c.burnt) << ink << " of " << along.width();
        // The table is written when the capture page hears of the saved file.
        QFile table(taken + QStringLiteral(".csv"));
        EXPECT_EQ(testsupport::WaitFor([&] { return table.exists(); }, c.table ? 5000 : 200), c.table);
        if (c.table) {
            ASSERT_TRUE(table.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(table.readAll());
            const double length = measurelib::Distance(line.points[0], line.points[1]) * 0.5;
            EXPECT_TRUE(text.startsWith(QStringLiteral("No.,Kind,Length (µm),"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("\r\n1,Line,%1,").arg(length, 0, 'f', 2)))
                << text.toStdString();
        }
    }
    Processor().Measure().Object()->Calibrations().Remove(1, nullptr);
}

// The units are held in a capture's pixels: another capture resolution resamples them with the picture, so
// they stay on the same features, on the live image and burnt into the next capture.
TEST_F(LiveMeasureTest, UnitsStayOnTheSpecimenWhenTheCaptureResolutionChanges) {
    const double y = captureHeight * 0.6;
    DrawLine({captureWidth * 0.2, y}, {captureWidth * 0.7, y});
    Choose(section::kTool, kNoTool);
    ASSERT_EQ(Units().Units().Units().size(), 1u);
    const measurelib::Unit before = Units().Units().Units()[0];

    panels::CBasicControlDlg& basic = *CapturePage().BasicPanel();
    platform::ListControl* resolutions =
        platform::AsListControl(basic.Item(res::ids::basic::kCaptureResolution));
    ASSERT_NE(resolutions, nullptr);
    ASSERT_GT(resolutions->GetCount(), 1);
    resolutions->SetCurSel(resolutions->GetCurSel() == 0 ? 1 : 0);
    basic.SendMessage(ui::kMsgComboSelChange, res::ids::basic::kCaptureResolution);
    int width = 0;
    int height = 0;
    ASSERT_EQ(ZORIzidedGetCaptureImageSize(&width, &height), 1);
    ASSERT_NE(width, captureWidth);

    Layer().grab();  // the live panel draws the units
    const measurelib::Unit& after = Units().Units().Units()[0];
    for (size_t i = 0; i < before.points.size(); ++i) {
        EXPECT_NEAR(after.points[i].x, before.points[i].x * width / captureWidth, 1e-6) << i;
        EXPECT_NEAR(after.points[i].y, before.points[i].y * height / captureHeight, 1e-6) << i;
    }

    Choose(section::kCarry, int(live::LiveMeasure::Carry::BurnIn));
    const QString taken = CaptureOne();
    ASSERT_FALSE(taken.isEmpty());
    const QImage picture = QImage(taken).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.width(), width);
    const QRect along(int(after.points[0].x), int(after.points[0].y) - 3,
                      int(after.points[1].x - after.points[0].x), 7);
    EXPECT_GE(LongestRow(picture, along, Near(kUnitInk, 60)), along.width() * 3 / 4);
}

// A table that cannot be written beside the picture (a folder stands where it goes): the picture is kept,
// and the user learns which file failed once the capture has ended.
TEST_F(LiveMeasureTest, ATableThatCannotBeWrittenIsToldAndThePictureKept) {
    DrawLine({captureWidth * 0.2, captureHeight * 0.2}, {captureWidth * 0.4, captureHeight * 0.2});
    Choose(section::kCarry, int(live::LiveMeasure::Carry::Csv));
    // The picture's name from the save dialog, so that the folder can stand where its table goes.
    QTest::mouseClick(CapturePage().FileSavePanel()->Item(res::ids::filesave::kAskName), Qt::LeftButton);
    const QString named = shots + QStringLiteral("named.tif");
    ASSERT_TRUE(QDir().mkpath(named + QStringLiteral(".csv")));
    prompts->QueuePath(platform::PromptKind::SaveFile, named);
    ASSERT_EQ(CaptureOne(), named);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !MessageBoxes().empty(); }));
    EXPECT_TRUE(MessageBoxes()[0].text.contains(named + QStringLiteral(".csv")))
        << MessageBoxes()[0].text.toStdString();
    EXPECT_FALSE(QImage(named).isNull());
}

// A picture opened with a scale of its own is measured in it; the live image keeps the table's calibration,
// which its overlays and units use and captures carry.
TEST_F(LiveMeasureTest, AnOpenPicturesOwnScaleStaysWithThePicture) {
    ASSERT_TRUE(Processor().Measure().Object()->Calibrations().Add({"40x", 0.25, "µm"}, nullptr));
    kit::CxImage scaled(cv::Mat(40, 60, CV_8UC1, cv::Scalar(100)));
    kit::PictureMetadata metadata;
    metadata.scale = {0.325, "µm", "20x"};
    scaled.SetMetadata(metadata);
    const QString path = Folder() + QStringLiteral("scaled/scaled.tif");
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("scaled")));
    ASSERT_TRUE(scaled.Save(path.toStdString(), kit::kFormatTiff)) << scaled.GetLastError();
    Strip().ShowFolderAndOpenFirst(Folder() + QStringLiteral("scaled/"));
    ASSERT_EQ(Processor().Identity().path, path);
    EXPECT_DOUBLE_EQ(Processor().Measure().Object()->CurrentCalibration().unitsPerPixel, 0.325);

    const measurelib::Calibration table{"40x", 0.25, "µm"};
    EXPECT_EQ(frame->Overlays().Calibration(), table) << "the overlays' scale bar and grid spacing";
    EXPECT_EQ(Units().CurrentCalibration(), table);
    DrawLine({captureWidth * 0.2, captureHeight * 0.3}, {captureWidth * 0.5, captureHeight * 0.3});
    const measurelib::Unit& line = Units().Units().Units()[0];
    EXPECT_NEAR(TableShown().second.toDouble(), measurelib::Distance(line.points[0], line.points[1]) * 0.25,
                0.01);
    Processor().Measure().Object()->Calibrations().Remove(1, nullptr);
}

}  // namespace
