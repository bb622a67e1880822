// The picture list: thumbnail placement, paging, listing a folder and adding pictures.
#include <gtest/gtest.h>

#include "library_fixtures.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <opencv2/core.hpp>

#include "capture/CaptureEngine.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "thumbstrip/PictureList.h"
#include "thumbstrip/ThumbListCtrl.h"

namespace {

using thumbstrip::FitRect;
using thumbstrip::PictureList;

// Tests the picture list from pure arithmetic up to drawn thumbnails. Two tables drive the
// placement of a picture in its box and the paging of a list; their rows become separately named
// tests. PictureList is then tried on paths that need no files, and on a temporary folder of empty
// files. The last tests render real pictures and a recorded video and check single pixels, whose
// positions follow from the placement table plus the 3-pixel shift.
struct FitCase {
    const char* name;
    int w, h;
    QRect expected;  // before the 3-pixel shift of the thumbnail
};

// The box is 100 by 80. A larger picture shrinks by the tighter side and is centred: 1000x100
// becomes 100x10, with (80 - 10) / 2 = 35 above it. A smaller one is not enlarged, and odd
// remainders round down: 1x1 lands at 49, 39.
const FitCase kFits[] = {
    {"SmallerIsCentredUnscaled", 50, 40, {25, 20, 50, 40}},
    {"WideScalesToWidth", 1000, 100, {0, 35, 100, 10}},
    {"ExactlyTheBox", 100, 80, {0, 0, 100, 80}},
    {"TallScalesToHeight", 80, 160, {30, 0, 40, 80}},
    {"WiderOnlyByWidth", 200, 80, {0, 20, 100, 40}},
    {"OnePixel", 1, 1, {49, 39, 1, 1}},
};

class FitRectCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRectCases, Placement) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitRect(c.w, c.h), c.expected);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, FitRectCases, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

// Added from the last to the first, because additions go to the front: the finished list starts
// with /p/0.jpg.
PictureList ListOf(int count, int pageSize) {
    PictureList list;
    list.SetPageSize(pageSize);
    for (int i = count - 1; i >= 0; --i) {
        list.AddOrReplacePicture(QStringLiteral("/p/%1.jpg").arg(i));
    }
    return list;
}

enum class Step { Next, Prev, SetStart };

// The argument counts just for SetStart. The start and both button states are those expected after
// the step.
struct PagingCase {
    const char* name;
    int count, pageSize, start;
    Step step;
    int argument;
    int expectedStart;
    bool canPrev, canNext;
};

// The start is held between 0 and count minus page size, so the last page stays full: from 0, Next
// over 10 pictures by 6 would reach 6 and stops at 4. With fewer pictures than a page it stays at
// 0. With page size 0 the start 2 of 5 is kept, and both directions stay open.
const PagingCase kPaging[] = {
    {"NextStopsAtLastFullPage", 10, 6, 0, Step::Next, 0, 4, true, false},
    {"PrevFromFourGoesToStart", 10, 6, 4, Step::Prev, 0, 0, false, true},
    {"FewerThanAPage", 3, 6, 0, Step::Next, 0, 0, false, false},
    {"SetStartBeyondEnd", 20, 6, 0, Step::SetStart, 100, 14, true, false},
    {"SetStartNegative", 20, 6, 0, Step::SetStart, -5, 0, false, true},
    {"EmptyList", 0, 6, 0, Step::Next, 0, 0, false, false},
    {"PageSizeZero", 5, 0, 0, Step::SetStart, 2, 2, true, true},
};

class PagingCases : public ::testing::TestWithParam<PagingCase> {};

TEST_P(PagingCases, StartAndButtons) {
    const PagingCase& c = GetParam();
    PictureList list = ListOf(c.count, c.pageSize);
    // Brings the list to the row's starting point, which lies within range in each row, so that
    // the step alone decides the outcome.
    list.SetPageStart(c.start);
    switch (c.step) {
        case Step::Next:
            list.PageNext();
            break;
        case Step::Prev:
            list.PagePrev();
            break;
        case Step::SetStart:
            list.SetPageStart(c.argument);
            break;
    }
    EXPECT_EQ(list.GetPageStart(), c.expectedStart);
    EXPECT_EQ(list.CanPagePrev(), c.canPrev);
    EXPECT_EQ(list.CanPageNext(), c.canNext);
}

INSTANTIATE_TEST_SUITE_P(Lists, PagingCases, ::testing::ValuesIn(kPaging),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureList, AddOrReplaceInsertsAtFrontAndReplacesTheSamePath) {
    PictureList list = ListOf(3, 6);
    list.AddOrReplacePicture(QStringLiteral("/p/new.jpg"));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.PathAt(0), QStringLiteral("/p/new.jpg"));
    // The list is now new, 0, 1, 2. Adding 1 again leaves it at index 2 instead of moving it to
    // the front.
    list.AddOrReplacePicture(QStringLiteral("/p/1.jpg"));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.PathAt(2), QStringLiteral("/p/1.jpg"));
    // File names are case-sensitive here: another case is another file and keeps its case.
    list.AddOrReplacePicture(QStringLiteral("/p/NEW.jpg"));
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.PathAt(0), QStringLiteral("/p/NEW.jpg"));
}

TEST(PictureList, RenameAndRemoveByPath) {
    PictureList list = ListOf(4, 6);
    list.AddOrReplacePicture(QStringLiteral("/p/x.jpg"));
    list.RenamePicture(QStringLiteral("/p/2.jpg"), QStringLiteral("/p/two.jpg"));
    // The list is x, 0, 1, 2, 3, so the renamed picture keeps its place at index 3.
    EXPECT_EQ(list.IndicesOf(QStringLiteral("/p/two.jpg")), std::vector<int>{3});
    EXPECT_TRUE(list.IndicesOf(QStringLiteral("/p/2.jpg")).empty());
    EXPECT_TRUE(list.RemoveAt(0));
    // An index past the end is refused and removes nothing.
    EXPECT_FALSE(list.RemoveAt(10));
    EXPECT_EQ(list.PathAt(0), QStringLiteral("/p/0.jpg"));
}

TEST(PictureList, ListsPicturesOnlyAndKeepsTheirCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // A name outside ASCII takes the list's other way of making a path.
    for (const char* name : {"a.BMP", "b.wbmp", "raw", "notes.txt", "movie.avi", "细胞 µm.png"}) {
        // The files stay empty, so the choice rests on their names: "raw" is listed without an
        // extension and "notes.txt" is not.
        QFile file(folder + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder named like a picture must not be listed.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("x.bmp")));
    PictureList list;
    ASSERT_TRUE(list.ListFolder(folder));
    QStringList listed;
    for (const QString& path : list.Paths()) {
        listed << path;
    }
    // Sorted so that the test does not depend on the order in which the folder is read.
    listed.sort();
    EXPECT_EQ(listed, QStringList({folder + "a.BMP", folder + "b.wbmp", folder + "movie.avi", folder + "raw",
                                   folder + QString::fromUtf8("细胞 µm.png")}));
    EXPECT_EQ(thumbstrip::GetPictureKind(folder + "a.BMP"), 1);
    EXPECT_EQ(thumbstrip::GetPictureKind(folder + "b.wbmp"), 9);
    EXPECT_EQ(thumbstrip::GetPictureKind(folder + "raw"), 22);
    EXPECT_FALSE(list.ListFolder(folder + "missing/"));

    PictureList withoutSlash;
    ASSERT_TRUE(withoutSlash.ListFolder(dir.path()));
    const std::vector<QString>& paths = withoutSlash.Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), folder + "a.BMP"), paths.end())
        << "a folder given without its slash still lists full paths";
}

namespace {

// A real AVI of a few uncompressed frames, written by the camera library's capture engine; its path.
QString WriteVideo(const QString& folder, const std::string& name) {
    zorizided::CaptureEngine engine;
    zorizided::CaptureSettings settings;
    settings.folderPath = folder.toStdString();
    settings.fileName = name;
    // Makes the file name predictable; the caller expects exactly clip.avi.
    settings.exactName = true;
    settings.fileType = camera::kFileAvi;
    settings.captureCount = 3;
    settings.frameRateHint = 10;
    std::string error;
    EXPECT_TRUE(engine.Start(settings, {}, &error)) << error;
    // The engine decides when it has enough: frames are offered until it is no longer busy. The
    // last value grows by 0.1 a frame, in step with the rate of 10.
    for (int n = 0; engine.Busy(); ++n) {
        engine.OfferFrame({librarytest::Pattern(32, 24), {}, {}, n * 0.1});
    }
    // Checked after the loop as well, since a successful start says nothing about writing the
    // frames.
    EXPECT_EQ(engine.LastError(), "");
    return QString::fromStdString(engine.FileName(0));
}

}  // namespace

TEST(ThumbListCtrl, ThumbnailsCentreThePictureOnGreyAndDrawVideosAsFilm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // The matrix takes rows first, so this is 50 wide and 40 high, and its blue-green-red order
    // makes the colour red. PNG keeps the colours exact for the pixel checks.
    kit::CxImage picture(cv::Mat(40, 50, CV_8UC3, cv::Scalar(0, 0, 255)));
    ASSERT_TRUE(picture.Save((folder + "small.png").toStdString(), kit::kFormatPng));
    const QImage small = thumbstrip::CThumbListCtrl::RenderThumbnail(folder + "small.png").toImage();
    ASSERT_EQ(small.size(), QSize(100, 80));
    // The 50x40 picture sits at 25, 20 in the box, so after the shift it covers 25 to 74 across
    // and 23 to 62 down. The checks take both corners and a pixel just outside.
    EXPECT_EQ(small.pixelColor(25, 23), QColor(255, 0, 0)) << "centred and moved 3 pixels down";
    EXPECT_EQ(small.pixelColor(74, 62), QColor(255, 0, 0));
    EXPECT_EQ(small.pixelColor(24, 40), QColor(149, 149, 149));
    EXPECT_EQ(small.pixelColor(0, 0), QColor(149, 149, 149)) << "frame";

    const QString clip = WriteVideo(folder, "clip");
    ASSERT_EQ(clip, folder + "clip.avi");
    const QImage film = thumbstrip::CThumbListCtrl::RenderThumbnail(clip).toImage();
    EXPECT_EQ(film.pixelColor(1, 1), QColor(44, 44, 44));
    EXPECT_EQ(film.pixelColor(3, 3), QColor(Qt::white)) << "a hole of the film";
    EXPECT_EQ(film.pixelColor(50, 40), QColor(Qt::white));
    // A file that only starts like an AVI has no video in it.
    QFile header(folder + "header.avi");
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    // The length is given because the text contains zero bytes and would otherwise end after
    // "RIFF".
    header.write(QByteArray("RIFF\0\0\0\0AVI LIST", 16));
    header.close();
    const QImage placeholder = thumbstrip::CThumbListCtrl::RenderThumbnail(header.fileName()).toImage();
    EXPECT_NE(placeholder.pixelColor(1, 1), QColor(44, 44, 44)) << "the video placeholder, not the film";

    // Neither this file nor the next exists, so the name decides: a text file gets no thumbnail at
    // all.
    EXPECT_TRUE(thumbstrip::CThumbListCtrl::RenderThumbnail(folder + "notes.txt").isNull());
    // An unreadable picture still gets a box rather than a stale or empty slot.
    EXPECT_FALSE(thumbstrip::CThumbListCtrl::RenderThumbnail(folder + "missing.jpg").isNull());
}

TEST(ThumbListCtrl, PageSizeFollowsTheWidth) {
    thumbstrip::CThumbListCtrl list;
    // The widths fit slots of 140 pixels, counted whole: 839 holds 5 and 840 holds 6. A list too
    // narrow for one slot gets page size 0, which the paging has to cope with.
    for (const auto& [width, size] : {std::pair{839, 5}, {840, 6}, {139, 0}}) {
        list.resize(width, 100);
        EXPECT_EQ(list.UpdatePageSizeFromWidth(), size) << width;
    }
}

}  // namespace
