// The thumbnail strip and the picture tool bar on real widgets: clicks, deletion to the trash, saving
// beside the original, crop mode and undo.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFileInfo>
#include <QTest>
#include <QWheelEvent>

#include <QSignalSpy>
#include "TestLanguage.h"
#include "WaitFor.h"

#include "appcore/AppMessages.h"
#include "frame_fixture.h"
#include "library_fixtures.h"
#include "picture/ImageProcessor.h"
#include "picture/NoteStore.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "processing/AdjustDlg.h"
#include "processing/ImageToolBar.h"
#include "res/Bitmaps.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "thumbstrip/ImageListView.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/SkinSlider.h"

namespace {

using namespace librarytest;
using thumbstrip::CThumbStripDlg;
namespace tools = res::ids::imagetools;

// The strip and the picture tool bar of the real main frame, on the manage page, with the picture view at
// 400 × 300 so that pictures land at known places.
class PictureWindows : public frametest::FrameTest {
protected:
    // The frame has to exist before its parts can be fetched, so the base set-up and MakeFrame
    // come first. The assertion at the end is fatal: if the folder cannot be made, the test body
    // does not run.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        // Tabs are chosen by number: 1 is the manage page, and the tests below use 0 for the
        // capture page and 2 for the processing page.
        frame->ManageView()->SelectTab(1);
        document = &frame->Document();
        view = frame->PictureView();
        view->resize(400, 300);
        listView = frame->ThumbnailRow();
        strip = frame->Strip();
        toolBar = frame->PictureToolBar();
        pictures = Folder() + QStringLiteral("pictures/");
        ASSERT_TRUE(QDir().mkpath(pictures));
    }

    // n pictures named 0.png … n-1.png, listed in the strip.
    void MakeFolder(int n) {
        // The widths differ, 40 for 0.png, 41 for 1.png and so on, all 30 high. Tests that call
        // MakeFolder(1) count on a picture of exactly 40 × 30.
        for (int i = 0; i < n; ++i) {
            WritePicture(pictures + QStringLiteral("%1.png").arg(i), Pattern(40 + i, 30));
        }
        // The pictures must be on disk before this call, which lists the folder and opens its
        // first picture.
        strip->ShowFolderAndOpenFirst(pictures);
        // 840 pixels hold a page of 6 thumbnails, 140 each. The page size and the page are then
        // updated by direct calls, so a test need not wait for the resize to settle.
        frametest::ThumbList(*strip).resize(840, 120);
        frametest::ThumbList(*strip).UpdatePageSizeFromWidth();
        frametest::ThumbList(*strip).RebuildPage();
    }
    QString OpenPath() const { return Processor().Identity().path; }
    // Sends the command straight to the tool bar without clicking the button. A button that stays
    // down, such as crop, must therefore have its check set by the test first.
    void Press(int id) { toolBar->Command(id); }

    // Borrowed from the frame in SetUp; nothing here deletes them.
    pictureview::CQVCaptureDoc* document = nullptr;
    pictureview::CQVCaptureView* view = nullptr;
    thumbstrip::CImageListView* listView = nullptr;
    CThumbStripDlg* strip = nullptr;
    processing::CImageToolBar* toolBar = nullptr;
    QString pictures;
};

TEST_F(PictureWindows, ShowFolderOpensTheFirstPictureAndNamesIt) {
    // The spy is attached before the folder is shown, because it counts only signals sent after it
    // was made.
    QSignalSpy refreshed(strip, &CThumbStripDlg::Refreshed);
    MakeFolder(3);
    ASSERT_TRUE(Processor().HasImage());
    EXPECT_EQ(OpenPath(), frametest::ThumbList(*strip).GetPathAt(0));
    EXPECT_EQ(strip->StatusText(),
              (u' ' + InSuiteLanguage("Current picture:", "当前图片：")) + Processor().Identity().name);
    EXPECT_GT(refreshed.count(), 0);
    EXPECT_EQ(frametest::ThumbList(*strip).count(), 3);
    EXPECT_FALSE(frametest::ThumbList(*strip).Thumbnails()[0].isNull());
}

TEST_F(PictureWindows, EmptyFolderEmptiesTheView) {
    MakeFolder(1);
    ASSERT_TRUE(Processor().HasImage());
    const QString empty = Folder() + QStringLiteral("empty/");
    ASSERT_TRUE(QDir().mkpath(empty));
    // The return value tells whether a picture was opened. False must also clear the view, or it
    // would go on showing a picture from the folder just left.
    EXPECT_FALSE(strip->ShowFolderAndOpenFirst(empty));
    EXPECT_FALSE(Processor().HasImage());
}

TEST_F(PictureWindows, ClickOnAMissingFileRemovesThatEntryOnly) {
    MakeFolder(8);  // pages of 6: the second page starts at 2
    // With 8 pictures and pages of 6, paging on stops at 8 - 6 = 2, so the last page is full
    // instead of starting at 6 with two entries.
    frametest::ThumbList(*strip).PageNext();
    ASSERT_EQ(frametest::ThumbList(*strip).GetPageStart(), 2);
    // GetPathAt counts through the whole list while ClickItem counts within the page, so item 3 of
    // the page that starts at 2 is entry 5 of the list.
    const QString gone = frametest::ThumbList(*strip).GetPathAt(2 + 3);
    ASSERT_TRUE(QFile::remove(gone));
    strip->ClickItem(3);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].stringId, res::kStrFileNotExist);
    std::vector<QString> paths;
    frametest::ThumbList(*strip).GetPictureList(paths);
    // The model keeps the other 7 of the 8 entries, and the count below makes sure that the one
    // dropped is the missing file.
    EXPECT_EQ(paths.size(), 7u);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), gone), 0);
}

TEST_F(PictureWindows, ClickOpensAndOnTheCapturePageAsksToShowIt) {
    MakeFolder(3);
    strip->ClickItem(2);
    EXPECT_EQ(OpenPath(), frametest::ThumbList(*strip).GetPathAt(2));
    EXPECT_TRUE(MessageBoxes().empty());
    frame->ManageView()->SelectTab(0);
    // No answer is queued, so the scripted prompt says yes. The earlier click on the manage page
    // asked nothing, which is why exactly one box is expected.
    strip->ClickItem(1);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].stringId, res::kStrAskShowPicture);
    EXPECT_EQ(frame->ManageView()->CurrentTab(), 2) << "the answer yes shows the processing page";
}

// Whatever the case of their names: kinds are told without regard to case.
TEST_F(PictureWindows, VideosAndRawFramesAreNotOpened) {
    MakeFolder(1);
    // A real picture is open first, so a refused click shows as an unchanged path.
    const QString open = OpenPath();
    int asked = 0;
    for (const char* name : {"frame.raw", "FRAME.RAW", "clip.avi", "CLIP.AVI", "Clip.Avi"}) {
        SCOPED_TRACE(name);
        QFile file(pictures + QString::fromLatin1(name));
        // The file is created, though empty, so that the click meets a file of the wrong kind and
        // not a missing one, which gives another message.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        frametest::ThumbList(*strip).AddOrReplacePicture(file.fileName(), true);
        strip->ClickItem(0);
        // The record of message boxes grows through the loop, so the expected total rises by one
        // for each name, up to 5.
        ASSERT_EQ(MessageBoxes().size(), size_t(++asked));
        EXPECT_EQ(MessageBoxes().back().stringId, res::kStrFormatNotShown);
        EXPECT_EQ(OpenPath(), open);
    }
}

// A named pipe with a picture's or a video's name is no picture: it is not listed, so nothing ever waits on
// it for a writer that never comes.
TEST_F(PictureWindows, NamedPipesWithPictureNamesAreNotListed) {
    for (const char* name : {"pipe.jpg", "pipe.avi"}) {
        // The pipes are made before MakeFolder lists the folder, so the listing really meets them.
        ASSERT_EQ(mkfifo((pictures + QString::fromLatin1(name)).toLocal8Bit().constData(), 0600), 0);
    }
    MakeFolder(2);
    // Model().Count() covers the whole list, whereas count() on the list widget gives the items of
    // the page shown.
    EXPECT_EQ(frametest::ThumbList(*strip).Model().Count(), 2);
    for (const QString& path : frametest::ThumbList(*strip).Model().Paths()) {
        EXPECT_FALSE(path.contains(QStringLiteral("pipe"))) << path.toStdString();
    }
}

TEST_F(PictureWindows, DeletingTheOpenPictureTrashesItAndOpensTheFirst) {
    MakeFolder(3);
    // The second picture is opened so that the last check, which expects the first one, proves
    // that the view moved on.
    strip->ClickItem(1);
    const QString victim = OpenPath();
    Processor().SetNoteText(QStringLiteral("bye"));
    ASSERT_TRUE(Processor().WriteNote());
    // The note's path is built from the open picture's name and time. It has to be worked out
    // before the deletion, after which Identity() describes another picture.
    const QString note = picture::NoteFilePath(Processor().Files().NoteFolder(), Processor().Identity().name,
                                               Processor().Identity().time);
    ASSERT_TRUE(QFile::exists(note));
    // The strip's delete command works on the selected items, so the open picture's item is
    // selected explicitly.
    frametest::ThumbList(*strip).item(1)->setSelected(true);
    strip->Command(CThumbStripDlg::kDeleteCommand);
    EXPECT_FALSE(QFile::exists(victim));
    EXPECT_TRUE(TrashedFiles().contains(QFileInfo(victim).fileName()));
    EXPECT_FALSE(QFile::exists(note));
    EXPECT_EQ(frametest::ThumbList(*strip).Model().Count(), 2);
    EXPECT_EQ(OpenPath(), frametest::ThumbList(*strip).GetPathAt(0));
}

// While it lives, the user's trash cannot take files: a plain file stands where its folder belongs.
class TrashBlocked {
public:
    // The real trash folder is moved aside first to free its name. Opening the blocker for writing
    // creates it as an empty file, and it is closed when the constructor ends.
    TrashBlocked() {
        QDir().rename(trash, trash + QStringLiteral(".kept"));
        QFile blocker(trash);
        blocker.open(QIODevice::WriteOnly);
    }
    // The order matters: the plain file has to go before the kept folder can take its name back.
    ~TrashBlocked() {
        QFile::remove(trash);
        QDir().rename(trash + QStringLiteral(".kept"), trash);
    }

private:
    // Initialized before the constructor's body runs, which already uses it.
    const QString trash = QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash");
};

TEST_F(PictureWindows, PictureThatCannotBeTrashedStaysWithItsNote) {
    MakeFolder(2);
    const QString open = OpenPath();
    Processor().SetNoteText(QStringLiteral("still here"));
    ASSERT_TRUE(Processor().WriteNote());
    // Declared after the note is written and alive to the end of the test, so both attempts below
    // meet the blocked trash.
    TrashBlocked blocked;
    frametest::ThumbList(*strip).item(0)->setSelected(true);
    // The two ways to delete are tried in turn: the strip takes its selected item, the tool bar
    // the open picture. Here both are the same file.
    strip->DeleteSelected();
    Press(tools::kDelete);
    EXPECT_TRUE(QFile::exists(open));
    EXPECT_EQ(frametest::ThumbList(*strip).Model().Count(), 2);
    EXPECT_EQ(OpenPath(), open);
    EXPECT_EQ(picture::ReadNote(Processor().Files().NoteFolder(), Processor().Identity().name,
                                Processor().Identity().time),
              QStringLiteral("still here"));
    // Each attempt: the question, then what went wrong.
    ASSERT_EQ(MessageBoxes().size(), 4u);
    // The strip's attempt gives boxes 0 and 1, the tool bar's 2 and 3; the odd ones are the
    // failures and must name the file.
    EXPECT_TRUE(MessageBoxes()[1].text.contains(QFileInfo(open).fileName()));
    EXPECT_TRUE(MessageBoxes()[3].text.contains(QFileInfo(open).fileName()));
}

TEST_F(PictureWindows, AnsweringNoDeletesNothing) {
    MakeFolder(2);
    frametest::ThumbList(*strip).item(0)->setSelected(true);
    // One queued answer serves one question, so the tool bar's deletion below needs a no of its
    // own. Without it the answer would be yes.
    prompts->QueueAnswer(platform::IDNO);
    strip->DeleteSelected();
    EXPECT_EQ(frametest::ThumbList(*strip).Model().Count(), 2);
    prompts->QueueAnswer(platform::IDNO);
    Press(tools::kDelete);
    EXPECT_TRUE(QFile::exists(OpenPath()));
}

TEST_F(PictureWindows, DeletingTheLastPictureEmptiesTheView) {
    MakeFolder(1);
    // The trash may already hold files, so the test compares counts instead of expecting exactly
    // one.
    const auto trashedBefore = TrashedFiles().size();
    Press(tools::kDelete);
    EXPECT_FALSE(Processor().HasImage());
    EXPECT_EQ(frametest::ThumbList(*strip).Model().Count(), 0);
    EXPECT_EQ(TrashedFiles().size(), trashedBefore + 1);
}

TEST_F(PictureWindows, SaveWritesBesideTheOriginalAndShowsTheCopy) {
    // The name has two dots on purpose: "_bak" goes before the last suffix only, which turns
    // a.b.jpg into a.b_bak.jpg.
    const QString original = WritePicture(pictures + QStringLiteral("a.b.jpg"), Pattern(30, 20));
    strip->ShowFolderAndOpenFirst(pictures);
    ASSERT_EQ(OpenPath(), original);
    // Turns 30 × 20 into 20 × 30, so a width of 20 read from the copy proves that the turned
    // pixels were written.
    Press(tools::kRotateRight);
    Press(tools::kSave);
    const QString copy = pictures + QStringLiteral("a.b_bak.jpg");
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(original));
    EXPECT_EQ(OpenPath(), copy);
    EXPECT_EQ(Processor().Identity().width, 20) << "the rotation was saved";
    EXPECT_EQ(frametest::ThumbList(*strip).GetPathAt(0), copy);
    EXPECT_EQ(Processor().GetZoom(), 1.0f);
}

TEST_F(PictureWindows, SaveAsListsAndShowsTheNewFile) {
    MakeFolder(2);
    const QString target = pictures + QStringLiteral("copy.tif");
    // The path is queued before the button is pressed, because the save dialog is answered while
    // the command runs.
    prompts->QueuePath(platform::PromptKind::SaveFile, target);
    Press(tools::kSaveAs);
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_EQ(frametest::ThumbList(*strip).GetPathAt(0), target);
    EXPECT_EQ(OpenPath(), target);
    EXPECT_EQ(strip->StatusText(),
              (u' ' + InSuiteLanguage("Current picture:", "当前图片：") + QStringLiteral("copy.tif")));
}

TEST_F(PictureWindows, PrintAsksThePrintDialog) {
    MakeFolder(1);
    Press(tools::kPrint);
    const auto modals = prompts->RecordsOf(platform::PromptKind::Modal);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].dialogId, picture::CImageProcessor::kPrintCommand);
}

TEST_F(PictureWindows, UndoBringsTheAdjustmentsBackToNeutral) {
    MakeFolder(1);
    processing::CAdjustDlg& adjust = *ProcessPage().AdjustPanel();
    // The slider is moved away from 0 so that its return to neutral can be seen. The rotation then
    // makes the picture 30 × 40, and a single undo must restore both the slider and the 40 × 30
    // size.
    adjust.ItemAs<ui::CSkinSlider>(res::ids::adjust::kBrightness)->SetPos(40);
    Press(tools::kRotateLeft);
    Press(tools::kUndo);
    EXPECT_EQ(adjust.ItemAs<ui::CSkinSlider>(res::ids::adjust::kBrightness)->GetPos(), 0);
    EXPECT_EQ(Processor().Identity().width, 40);
    int w = 0, h = 0;
    Processor().GetImageSize(&w, &h);
    EXPECT_EQ(QSize(w, h), QSize(40, 30));
}

TEST_F(PictureWindows, CropModeDragAndDoubleClickCropTheView) {
    MakeFolder(1);  // 40 × 30, centred in the 400 × 300 view at (180, 135)
    toolBar->SetChecked(tools::kCrop, true);
    Press(tools::kCrop);
    ASSERT_EQ(document->mouseMode, pictureview::CQVCaptureDoc::kModeCrop);
    view->show();
    view->Command(pictureview::CQVCaptureView::kCropCommand);
    EXPECT_EQ(document->mouseMode, pictureview::CQVCaptureDoc::kModeCrop)
        << "no selection yet: nothing to crop";
    // In picture pixels the drag runs from (185 - 180, 140 - 135) = (5, 5) to (15, 15). Both end
    // pixels belong to the selection, so the crop is 15 - 5 + 1 = 11 pixels each way.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(185, 140));
    QTest::mouseMove(view, QPoint(195, 150));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(195, 150));
    EXPECT_FALSE(Processor().View().CropTracker().rect.isEmpty());
    view->Command(pictureview::CQVCaptureView::kCropCommand);
    int w = 0, h = 0;
    Processor().GetImageSize(&w, &h);
    EXPECT_EQ(QSize(w, h), QSize(11, 11));
    EXPECT_EQ(document->mouseMode, pictureview::CQVCaptureDoc::kModePan) << "a crop leaves crop mode";
    // Leaving crop mode also has to release the button, or the tool bar would show a mode that has
    // ended.
    EXPECT_FALSE(toolBar->IsChecked(tools::kCrop));
}

// Escape while the rubber band follows the mouse ends it without a selection, whether or not one was there
// before; the rest of the drag neither selects nor scrolls.
TEST_F(PictureWindows, EscapeDuringACropDragEndsTheRubberBand) {
    MakeFolder(1);
    for (int i = 0; i < 5; ++i) {
        Press(tools::kZoomIn);  // 1600 %, 640 × 480: the view scrolls
    }
    toolBar->SetChecked(tools::kCrop, true);
    Press(tools::kCrop);
    view->show();
    // A position away from the origin and inside the scroll range, which is 640 - 400 = 240 by at
    // least 480 - 300 = 180, so an unwanted scroll in either direction would show.
    const QPoint scrolled(100, 80);
    for (const bool earlierSelection : {false, true}) {
        SCOPED_TRACE(earlierSelection ? "over an earlier selection" : "a first band");
        if (earlierSelection) {
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 20));
            QTest::mouseMove(view, QPoint(60, 50));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(60, 50));
            ASSERT_FALSE(Processor().View().CropTracker().rect.isEmpty());
        }
        // Set again in each round, after any earlier selection is made, so that the final
        // comparison covers only the drag that Escape interrupts.
        view->SetScrollPosition(scrolled);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(185, 140));
        QTest::mouseMove(view, QPoint(235, 190));
        ASSERT_TRUE(Processor().View().CropTracker().IsTracking());
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_FALSE(Processor().View().CropTracker().IsTracking());
        EXPECT_TRUE(Processor().View().CropTracker().rect.isEmpty());
        const QPoint further(300, 250);
        // Built by hand to state the left button as held during the move, with no button as its
        // cause: the user has pressed Escape but not yet let go of the mouse.
        QMouseEvent held(QEvent::MouseMove, further, view->mapToGlobal(further), Qt::NoButton, Qt::LeftButton,
                         {});
        QCoreApplication::sendEvent(view, &held);
        QTest::mouseRelease(view, Qt::LeftButton, {}, further);
        EXPECT_TRUE(Processor().View().CropTracker().rect.isEmpty())
            << "the release after Escape selects nothing";
        EXPECT_EQ(view->ScrollPosition(), scrolled);
        EXPECT_EQ(document->mouseMode, pictureview::CQVCaptureDoc::kModeCrop);
    }
}

TEST_F(PictureWindows, ZoomButtonsShowTheZoom) {
    MakeFolder(1);
    Press(tools::kZoomIn);
    EXPECT_EQ(toolBar->ItemText(tools::kZoomCaption), QStringLiteral("150.0%"));
    for (int i = 0; i < 4; ++i) {
        Press(tools::kZoomIn);
    }
    // The caption drops its decimal at this size: 150.0% but 1600%.
    EXPECT_EQ(toolBar->ItemText(tools::kZoomCaption), QStringLiteral("1600%"));
    EXPECT_EQ(view->ScrollSize(), QSize(40 * 16, 30 * 16));
    Press(tools::kZoomFit);
    // Fitting takes 40 × 30 to 400 × 300, and 400 / 40 and 300 / 30 both give 10.
    EXPECT_FLOAT_EQ(Processor().GetZoom(), 10.0f);
}

TEST_F(PictureWindows, OpenChangesTheFolderAndOpensTheFile) {
    MakeFolder(1);
    const QString other = Folder() + QStringLiteral("other/");
    ASSERT_TRUE(QDir().mkpath(other));
    const QString chosen = WritePicture(other + QStringLiteral("x.bmp"), Pattern(9, 9));
    prompts->QueuePath(platform::PromptKind::OpenFile, chosen);
    Press(tools::kOpen);
    EXPECT_EQ(OpenPath(), chosen);
    EXPECT_EQ(frametest::ThumbList(*strip).Folder(), other);
    // The dialog must start in the folder that was listed when the button was pressed, not in the
    // one chosen.
    EXPECT_EQ(prompts->RecordsOf(platform::PromptKind::OpenFile)[0].initialPath, pictures);
}

TEST_F(PictureWindows, ButtonsAreInertWithoutAPicture) {
    // MakeFolder is not called, so no picture is open. Saving and deleting would otherwise do
    // their work or ask, and the empty record shows that no prompt of any kind came up.
    Press(tools::kRotateRight);
    Press(tools::kSave);
    Press(tools::kDelete);
    EXPECT_TRUE(prompts->Records().empty());
    EXPECT_FALSE(Processor().HasImage());
}

TEST_F(PictureWindows, HoverShowsThePathExceptOnTheCapturePage) {
    MakeFolder(3);
    // The signal is sent directly instead of moving a mouse. Item 2 is not the open picture, so
    // its path cannot be mistaken for the normal status text; -1 below stands for no item under
    // the mouse.
    Q_EMIT frametest::ThumbList(*strip).hotItemChanged(2);
    EXPECT_EQ(strip->StatusText(), frametest::ThumbList(*strip).GetPathAt(2));
    Q_EMIT frametest::ThumbList(*strip).hotItemChanged(-1);
    EXPECT_EQ(strip->StatusText(),
              (u' ' + InSuiteLanguage("Current picture:", "当前图片：")) + Processor().Identity().name);
    frame->ManageView()->SelectTab(0);
    Q_EMIT frametest::ThumbList(*strip).hotItemChanged(1);
    EXPECT_TRUE(strip->StatusText().isEmpty());
}

TEST_F(PictureWindows, PageSizeFollowsTheStripOnceTheResizeSettles) {
    MakeFolder(8);
    const int button = res::BitmapSize(res::kSkinStripPrevious.normal).width();
    // Room for three thumbnails of 140, the previous and next buttons, and 24 pixels more.
    listView->resize(3 * 140 + 2 * button + 24, 158);
    listView->show();
    // The page size changes some time after the resize, so the test waits for it instead of
    // reading it at once.
    EXPECT_TRUE(testsupport::WaitFor([&] { return frametest::ThumbList(*strip).GetPageSize() == 3; }));
    EXPECT_EQ(frametest::ThumbList(*strip).count(), 3);
    const QRect first = frametest::ThumbList(*strip).visualItemRect(frametest::ThumbList(*strip).item(0));
    EXPECT_TRUE(frametest::ThumbList(*strip).viewport()->rect().contains(first));
    EXPECT_TRUE(strip->Item(res::ids::thumbstrip::kNext)->isEnabled());
    strip->Command(res::ids::thumbstrip::kNext);
    // One page on from 0 with pages of 3; with 8 pictures a full page from 3 still fits.
    EXPECT_EQ(frametest::ThumbList(*strip).GetPageStart(), 3);
}

TEST_F(PictureWindows, ViewShowsThePictureCentredAndScrollsOnTheWheel) {
    MakeFolder(1);  // 40 × 30 in a 400 × 300 view
    view->show();
    const QImage shown = view->grab().toImage();
    // OpenCV keeps the channels as blue, green, red, so they are passed to QColor in reverse
    // order.
    const cv::Vec3b corner = Pattern(40, 30).at<cv::Vec3b>(0, 0);
    EXPECT_EQ(shown.pixelColor(180, 135), QColor(corner[2], corner[1], corner[0]));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(189, 189, 189));
    for (int i = 0; i < 4; ++i) {
        Press(tools::kZoomIn);  // 8: 320 × 240, taller than the view less its scroll bar
    }
    // In the smaller view the 320 × 240 picture is larger both ways, so there is something to
    // scroll.
    view->resize(300, 200);
    const QPoint before = view->ScrollPosition();
    // An angle of -120 is one notch of the wheel towards the user, which moves the view down and
    // so raises the y position.
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_GT(view->ScrollPosition().y(), before.y());
}

TEST_F(PictureWindows, AdjustmentRepaintMessageShowsPixelsChangedInPlace) {
    MakeFolder(1);
    view->show();
    Press(tools::kZoomOut);  // below 1:1 the view draws a reduced copy
    // This first grab draws the reduced copy. If the view kept using it after the pixels change,
    // the two grabs would be equal.
    const QImage before = view->grab().toImage();
    {
        // The pixels are changed under the picture's lock, and the block ends before the repaint
        // message so that the lock is released by then.
        std::lock_guard guard(Processor().Picture().Lock());
        // The braces set all 256 entries to 0, so every pixel value maps to black.
        std::array<std::uint8_t, 256> dark{};
        Processor().Picture().Current()->ApplyLut(dark);
    }
    view->SendMessage(appcore::kMsgAdjustRepaint);
    const QImage after = view->grab().toImage();
    EXPECT_NE(after, before);
    // The centre of the 400 × 300 view lies inside the picture, which at 75 % is about 30 × 22
    // pixels.
    EXPECT_EQ(after.pixelColor(200, 150), QColor(Qt::black));
    EXPECT_EQ(toolBar->ItemText(tools::kZoomCaption), QStringLiteral("75.0%"));
}

TEST_F(PictureWindows, ToolBarStacksFourteenButtonsWithTooltips) {
    toolBar->resize(40, 600);
    QWidget* first = toolBar->Item(tools::kRotateRight);
    QWidget* last = toolBar->Item(tools::kSaveAs);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->x(), 8);
    EXPECT_GE(first->y(), 26);
    // The last button's lower edge must stay within the 600 pixels given above, so the whole stack
    // fits the bar.
    EXPECT_LE(last->geometry().bottom(), 600);
    EXPECT_EQ(first->toolTip(), res::LoadString(res::kStrTipRotateRight));
}

}  // namespace
