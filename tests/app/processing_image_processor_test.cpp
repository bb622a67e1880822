// The image processor: zoom steps, placement, coordinates, panning, undo, cropping and printing.
#include <gtest/gtest.h>

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cmath>

#include "library_fixtures.h"
#include "picture/ImageProcessor.h"
#include "picture/PrinterSettings.h"

namespace {

using picture::CImageProcessor;
using namespace librarytest;

// A scroll view without a window: client size, scroll extent and position.
class FakeViewport : public picture::PictureViewport {
public:
    QSize client{400, 300};
    // A default QSize is -1 × -1, so a test that sets no extent has a view with nothing to scroll.
    QSize extent;
    QPoint scroll;
    QSize ClientSize() const override { return client; }
    QPoint ScrollPosition() const override { return scroll; }
    QSize ScrollSize() const override { return extent; }
    // Keeps the position between 0 and extent minus client, as a real scroll view would: 800 wide
    // in a 400 client allows 0 to 400. The inner max matters when the picture is smaller than the
    // client, since std::clamp is undefined if its upper bound lies below the lower one. Tests
    // that write the scroll field directly bypass this.
    void SetScrollPosition(const QPoint& p) override {
        scroll = QPoint(std::clamp(p.x(), 0, std::max(0, extent.width() - client.width())),
                        std::clamp(p.y(), 0, std::max(0, extent.height() - client.height())));
    }
};

// Gives each test its own processor, a way to open a generated picture and the pixels it was made
// from. PNG keeps pixels exactly, so tests can compare the processor's picture with the generated
// one without a tolerance.
class ImageProcessor : public AppEnvironment {
protected:
    void SetUp() override {
        AppEnvironment::SetUp();
        p.Files().SetNoteFolder(Folder());  // never the program folder of the test executable
    }
    // Opens a generated picture of that size in the processor.
    void Open(int width, int height) {
        // Kept in a member for later comparison; the function itself has to return void, as
        // gtest's ASSERT macros demand.
        pixels = Pattern(width, height);
        ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("p.png"), pixels), true));
    }
    // Returns a deep copy made while the lock is held, so the caller can compare it after the lock
    // is gone and after further edits to the picture.
    cv::Mat Current() {
        std::lock_guard guard(p.Picture().Lock());
        return p.Picture().Current()->Pixels().clone();
    }

    CImageProcessor p;
    cv::Mat pixels;
};

TEST(ZoomSteps, FixedStepsAroundOneToOne) {
    CImageProcessor p;
    // The last value stands twice in each list to show that a further step at the limit changes
    // nothing. All the steps are exact in binary, so the floats can be compared for equality.
    const float in[] = {1.5f, 2.0f, 4.0f, 8.0f, 16.0f, 16.0f};
    for (float expected : in) {
        p.ZoomIn();
        EXPECT_EQ(p.GetZoom(), expected);
    }
    p.ZoomActual();
    const float out[] = {0.75f, 0.5f, 0.25f, 0.125f, 0.0625f, 0.0625f};
    for (float expected : out) {
        p.ZoomOut();
        EXPECT_EQ(p.GetZoom(), expected);
    }
}

TEST_F(ImageProcessor, ZoomInAfterAFitDoublesUntilSixteen) {
    Open(1000, 100);
    // The tighter side decides: 300 / 1000 is 0.3 and 1000 / 100 is 10, so the fit gives 0.3.
    p.ZoomToFit(QRect(0, 0, 300, 1000));
    EXPECT_FLOAT_EQ(p.GetZoom(), 0.3f);
    // After a fit the zoom doubles instead of taking the fixed steps. The limit is tested on the
    // zoom before the step: 9.6 is still below 16 and becomes 19.2, which is past it and stays.
    for (float expected : {0.6f, 1.2f, 2.4f, 4.8f, 9.6f, 19.2f, 19.2f}) {
        p.ZoomIn();
        EXPECT_NEAR(p.GetZoom(), expected, 1e-5);
    }
}

TEST_F(ImageProcessor, SmallPictureIsCentredLargeOneStartsAtTheOrigin) {
    Open(100, 50);
    EXPECT_EQ(p.PictureRect({400, 300}), QRect(150, 125, 100, 50));
    p.ZoomIn();  // 1.5
    // The free space is halved in whole pixels: (400 - 150) / 2 is 125, and (300 - 75) / 2 is
    // 112.5, cut to 112.
    EXPECT_EQ(p.PictureRect({400, 300}), QRect(125, 112, 150, 75));
    for (int i = 0; i < 3; ++i) {
        p.ZoomIn();  // 8
    }
    // At 800 × 400 the picture exceeds the view on both axes. Centring would give a negative
    // corner, so it is placed at the origin and the rest is left to scrolling.
    EXPECT_EQ(p.PictureRect({400, 300}), QRect(0, 0, 800, 400));
}

TEST_F(ImageProcessor, ViewToImageCountsScrollPlacementAndZoom) {
    Open(100, 50);
    FakeViewport view;
    EXPECT_EQ(p.ViewToImage(view, 150, 125), QPoint(0, 0));
    EXPECT_EQ(p.ViewToImage(view, 249, 174), QPoint(99, 49));
    p.ZoomActual();
    for (int i = 0; i < 3; ++i) {
        p.ZoomIn();  // 4: 400 × 200
    }
    // The extent must be the zoomed picture size, as a real scroll view would have it. The picture
    // then fills the view from the origin, and only scroll and zoom count.
    view.extent = QSize(400, 200);
    view.client = QSize(200, 100);
    view.scroll = QPoint(40, 20);
    EXPECT_EQ(p.ViewToImage(view, 0, 0), QPoint(10, 5));
    // Fractions are dropped: (7 + 40) / 4 is 11.75 and gives 11, (3 + 20) / 4 is 5.75 and gives 5,
    // so a view point belongs to the picture pixel drawn under it.
    EXPECT_EQ(p.ViewToImage(view, 7, 3), QPoint(11, 5));
}

TEST_F(ImageProcessor, PanningScrollsByTheMouseDistanceOnlyOverThePicture) {
    Open(800, 100);
    FakeViewport view;  // 400 × 300: wider picture, lower picture
    view.extent = QSize(800, 100);
    p.BeginPan(view, 300, 150);
    // The 100-pixel-high picture lies from y = 100 in the 300-pixel-high view, so y = 10 is above
    // it and the move is refused without ending the pan.
    EXPECT_FALSE(p.PanTo(view, 300, 10)) << "over the grey border";
    EXPECT_EQ(view.scroll, QPoint(0, 0));
    // The mouse is 100 pixels left of where the pan began, which scrolls 100 to the right. The 10
    // pixels upward are lost in the viewport, whose vertical range is 0.
    EXPECT_TRUE(p.PanTo(view, 200, 140));
    EXPECT_EQ(view.scroll, QPoint(100, 0)) << "the vertical axis has nothing to scroll";
}

TEST_F(ImageProcessor, UndoAfterRotationsReturnsToTheCommittedPicture) {
    Open(64, 48);
    ASSERT_TRUE(p.RotateRight());
    int w = 0, h = 0;
    p.GetImageSize(&w, &h);
    EXPECT_EQ(QSize(w, h), QSize(48, 64));
    ASSERT_TRUE(p.RotateRight());
    // One Revert takes back both rotations: it returns to the committed picture, not to the step
    // before.
    p.Revert();
    EXPECT_TRUE(SamePixels(Current(), pixels));
    // Four quarter turns must give back every pixel, which shows that a rotation moves pixels
    // without resampling them.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(p.RotateLeft());
    }
    EXPECT_TRUE(SamePixels(Current(), pixels));
    // A commit makes the rotated picture the undo point.
    ASSERT_TRUE(p.RotateLeft());
    const cv::Mat rotated = Current();
    p.Commit();
    ASSERT_TRUE(p.RotateLeft());
    p.Revert();
    EXPECT_TRUE(SamePixels(Current(), rotated));
    {
        std::lock_guard guard(p.Picture().Lock());
        EXPECT_TRUE(SamePixels(p.Picture().Base()->Pixels(), rotated));
    }
}

// One drag and the picture size it should leave. Both ends of the drag count, so 160 to 200 at
// zoom 1 is 41 columns. PartlyOutside is cut at the picture's corner: columns 0 to 20 and rows 0
// to 15 give 21 × 16. ZoomTwo runs from pixel (10, 5) to (60, 30), giving 51 × 26.
struct CropCase {
    const char* name;
    int zoomInSteps;
    QPoint from, to;  // view client points of the drag
    QSize expected;
};

// The 100 × 50 picture lies at (150, 125) of the 400 × 300 view at zoom 1.
const CropCase kCrops[] = {
    {"Forward", 0, {160, 130}, {200, 160}, {41, 31}},
    {"Backward", 0, {200, 160}, {160, 130}, {41, 31}},
    {"PartlyOutside", 0, {100, 100}, {170, 140}, {21, 16}},
    // At zoom 2 (200 × 100 at (100, 100)) a 100 × 50 drag covers about 50 × 25 pixels.
    {"ZoomTwo", 2, {120, 110}, {220, 160}, {51, 26}},
};

class CropCases : public ImageProcessor, public ::testing::WithParamInterface<CropCase> {};

TEST_P(CropCases, DragThenCrop) {
    const CropCase& c = GetParam();
    Open(100, 50);
    for (int i = 0; i < c.zoomInSteps; ++i) {
        p.ZoomIn();
    }
    FakeViewport view;
    p.BeginCropTracking(c.from);
    p.TrackCropTo(c.to);
    p.EndCropTracking(view);
    EXPECT_FALSE(p.View().CropTracker().rect.isEmpty());
    ASSERT_TRUE(p.CropToSelection());
    int w = 0, h = 0;
    p.GetImageSize(&w, &h);
    EXPECT_EQ(QSize(w, h), c.expected);
    // The selection described a place in the old picture, so it must not survive the crop.
    EXPECT_TRUE(p.View().CropTracker().rect.isEmpty());
}

// The case names become part of the test names, so gtest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Selections, CropCases, ::testing::ValuesIn(kCrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageProcessor, PlainClickLeavesNoSelectionAndCropDoesNothing) {
    Open(100, 50);
    FakeViewport view;
    // No move lies between press and release. As both ends of a drag count, a click taken for a
    // selection could cut the picture down to a single pixel.
    p.BeginCropTracking({160, 130});
    p.EndCropTracking(view);
    EXPECT_TRUE(p.View().CropTracker().rect.isEmpty());
    EXPECT_FALSE(p.CropToSelection());
    int w = 0, h = 0;
    p.GetImageSize(&w, &h);
    EXPECT_EQ(QSize(w, h), QSize(100, 50));
}

// What the view shows at a zoom: the screen drawing against the kit's own stretch of the picture.
QImage Shown(CImageProcessor& p, const picture::PictureViewport& view) {
    // QImage does not clear its memory, so comparing two results only works because Draw paints
    // the whole client area, border included.
    QImage screen(view.ClientSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    p.Draw(view, painter);
    return screen;
}

TEST_F(ImageProcessor, ReducedDrawingMatchesTheKitsStretchAndFollowsChanges) {
    Open(300, 200);
    FakeViewport view;
    for (float zoom : {0.5f, 0.3f}) {
        p.View().SetZoom(zoom);
        const QImage screen = Shown(p, view);
        QImage direct(view.client, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&direct);
        // The reference picture starts with undefined pixels too, so the background goes in first
        // and the stretched picture over it.
        painter.fillRect(direct.rect(), p.View().Background());
        p.Picture().Current()->Draw(painter, p.PictureRect(view.client));
        painter.end();
        EXPECT_EQ(screen, direct) << zoom;
    }
    const QImage before = Shown(p, view);
    {
        std::lock_guard guard(p.Picture().Lock());
        // Inverts each value v to 255 - v directly in the current picture, without a processor
        // command. The next drawing must pick that up; a reduced copy kept from the drawing before
        // would be out of date.
        std::array<std::uint8_t, 256> invert{};
        for (int i = 0; i < 256; ++i) {
            invert[static_cast<size_t>(i)] = static_cast<std::uint8_t>(255 - i);
        }
        p.Picture().Current()->ApplyLut(invert);
    }
    EXPECT_NE(Shown(p, view), before);
    ASSERT_TRUE(p.RotateLeft());
    // The 300 × 200 picture is now 200 × 300, and the last zoom of 0.3 makes that 60 × 90.
    EXPECT_EQ(p.PictureRect(view.client).size(), QSize(60, 90));
}

TEST(PrintPlacement, PictureKeepsItsScreenSizeAtNinetySixDotsPerInch) {
    const QRect placed = CImageProcessor::PrintPlacement(800, 600, 1.0f, {5100, 6600}, {600, 600});
    // At 96 dots per inch 800 pixels are 8.33 inches, or 5000 dots at 600 per inch, and 600 pixels
    // become 3750. Half of what is left of the page goes on each side, here 50 and 1425.
    EXPECT_EQ(placed, QRect((5100 - 5000) / 2, (6600 - 3750) / 2, 5000, 3750));
    EXPECT_EQ(CImageProcessor::PrintPlacement(800, 600, 0.5f, {5100, 6600}, {600, 600}).width(), 2500);
}

TEST_F(ImageProcessor, PrintsToPdfAtSixHundredDotsPerInch) {
    Open(800, 60);
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Folder() + QStringLiteral("print.pdf"));
    const QRect placed = p.Print(printer);
    EXPECT_EQ(placed.width(), 5000);
    // Taken from the printer's own width, so the check holds for whatever paper size it starts
    // with.
    EXPECT_EQ(placed.left(), (printer.width() - 5000) / 2);
    EXPECT_GT(QFileInfo(Folder() + QStringLiteral("print.pdf")).size(), 0);
}

TEST_F(ImageProcessor, PrintCommandGoesThroughThePrintDialog) {
    Open(80, 60);
    // No answer is queued for this dialog, so it counts as cancelled, but it is still recorded.
    // That is why two records are expected below.
    EXPECT_FALSE(p.RunPrintCommand(CImageProcessor::kPrintCommand, nullptr)) << "cancelled";
    const QString pdf = Folder() + QStringLiteral("dialog.pdf");
    prompts->QueueModal([&](QDialog& dialog) {
        // The reference cast throws if some other dialog is opened, so the test cannot pass on the
        // wrong one.
        auto& printDialog = dynamic_cast<QPrintDialog&>(dialog);
        printDialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog.printer()->setOutputFileName(pdf);
        return platform::IDOK;
    });
    EXPECT_TRUE(p.RunPrintCommand(CImageProcessor::kPrintCommand, nullptr));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(prompts->RecordsOf(platform::PromptKind::Modal).size(), 2u);
    EXPECT_EQ(prompts->RecordsOf(platform::PromptKind::Modal)[0].dialogId, CImageProcessor::kPrintCommand);
}

TEST_F(ImageProcessor, APageSetUpOnceAppliesToTheNextPrint) {
    Open(80, 60);
    prompts->QueueModal([](QDialog& dialog) {
        dynamic_cast<QPageSetupDialog&>(dialog).printer()->setPageOrientation(QPageLayout::Landscape);
        return platform::IDOK;
    });
    EXPECT_TRUE(picture::RunPrintSetup(nullptr));
    // Starts at the value that must not come out, so the test also fails if the dialog's callback
    // never runs.
    QPageLayout::Orientation seen = QPageLayout::Portrait;
    prompts->QueueModal([&](QDialog& dialog) {
        seen = dynamic_cast<QPrintDialog&>(dialog).printer()->pageLayout().orientation();
        return platform::IDCANCEL;
    });
    EXPECT_FALSE(p.RunPrintCommand(CImageProcessor::kPrintCommand, nullptr));
    EXPECT_EQ(seen, QPageLayout::Landscape);
    ASSERT_EQ(prompts->RecordsOf(platform::PromptKind::Modal).size(), 2u);
    EXPECT_EQ(prompts->RecordsOf(platform::PromptKind::Modal)[0].dialogId, picture::kPrintSetupCommand);
    // The session printer is shared beyond this test, so the orientation is put back for the tests
    // that follow.
    picture::SessionPrinter().setPageOrientation(QPageLayout::Portrait);
}

TEST_F(ImageProcessor, PrintPreviewDrawsThePage) {
    Open(80, 60);
    int pages = 0;
    prompts->QueueModal([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        if (preview != nullptr) {
            // Asks the preview to lay out its pages now, so that the count does not depend on the
            // dialog being shown. If the widget is not found, pages stays 0 and the last check
            // fails.
            preview->updatePreview();
            pages = preview->pageCount();
        }
        return platform::IDOK;
    });
    EXPECT_TRUE(p.RunPrintCommand(CImageProcessor::kPrintPreviewCommand, nullptr));
    EXPECT_EQ(pages, 1);
}

TEST_F(ImageProcessor, OverlaysAreDrawnIntoTheSavedFileOnly) {
    Open(40, 30);
    p.SetOverlay(CImageProcessor::Overlay::Label, [](QPainter& painter, const QRect& rect, float) {
        painter.fillRect(QRect(rect.topLeft(), QSize(5, 5)), Qt::red);
    });
    p.Labels().SetText(QStringLiteral("stamp"));
    p.ZoomIn();
    const QString saved = Folder() + QStringLiteral("flat.png");
    ASSERT_TRUE(p.SavePicture(saved));
    // A successful save resets the zoom to 1 and clears the label text, while the pixels in memory
    // stay as they were opened.
    EXPECT_EQ(p.GetZoom(), 1.0f);
    EXPECT_TRUE(p.Labels().Text().isEmpty());
    EXPECT_TRUE(SamePixels(Current(), pixels)) << "the open picture keeps no overlay";
    kit::CxImage written;
    ASSERT_TRUE(written.Load(saved.toStdString(), kit::kFormatPng));
    // OpenCV stores blue, green, red, so pure red reads (0, 0, 255). Pixel (10, 10) lies outside
    // the 5 × 5 square and must be unchanged.
    EXPECT_EQ(written.Pixels().at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 255));
    EXPECT_EQ(written.Pixels().at<cv::Vec3b>(10, 10), pixels.at<cv::Vec3b>(10, 10));
}

TEST(BakPath, InsertsBeforeTheLastDotOfTheFileName) {
    // Only a dot in the file name counts: the one in the folder pics.d is no extension, and a name
    // without any gives an empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"/pics/a.b.jpg", "/pics/a.b_bak.jpg"},
        {"/pics/a.jpg", "/pics/a_bak.jpg"},
        {"/pics.d/noext", ""},
        {"plain", ""},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(CImageProcessor::BakPathFor(QString::fromUtf8(path)), QString::fromUtf8(expected)) << path;
    }
}

TEST(SizeText, BytesKilobytesMegabytes) {
    EXPECT_EQ(CImageProcessor::SizeText(1023), QStringLiteral("1023 Byte"));
    EXPECT_EQ(CImageProcessor::SizeText(1024), QStringLiteral("1.0 KB"));
    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays in
    // KB and its 1023.999 is shown as 1024.0.
    EXPECT_EQ(CImageProcessor::SizeText(1048575), QStringLiteral("1024.0 KB"));
    EXPECT_EQ(CImageProcessor::SizeText(3 * 1048576 / 2), QStringLiteral("1.5 MB"));
}

}  // namespace
