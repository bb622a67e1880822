// Channel split and merge and the exposure merge: naming, the optimise step, and the channel and exposure
// panels of the real frame with the split window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

#include "frame_fixture.h"
#include "picture/ChannelMerge.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/ListControl.h"
#include "processing/ChannelPanel.h"
#include "processing/HdrPanel.h"
#include "processing/PicturePane.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "thumbstrip/ThumbListCtrl.h"

namespace {

using namespace librarytest;

// Reads a saved picture back for comparison. A failed load is recorded without ending the test, as
// a fatal assertion cannot be used in a function that returns a value. The clone keeps the pixels
// independent of the local image.
cv::Mat Load(const QString& path) {
    kit::CxImage image;
    EXPECT_TRUE(image.Load(path.toStdString(), kit::FormatFromPath(path.toStdString())))
        << path.toStdString();
    return image.Pixels().clone();
}

TEST(ChannelNames, DerivedFilesGoBesideTheSourceUnderFreeNames) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // These paths are worked out from the name alone, so the folder need not exist. The order red,
    // green, blue is relied on by the tests that index the list.
    EXPECT_EQ(picture::ChannelPaths(QStringLiteral("/img/cell.tif")),
              QStringList({QStringLiteral("/img/rchannel_cell.tif"), QStringLiteral("/img/gchannel_cell.tif"),
                           QStringLiteral("/img/bchannel_cell.tif")}));
    // Without a folder part there is no place beside the source, and the list comes back empty.
    EXPECT_TRUE(picture::ChannelPaths(QStringLiteral("cell.tif")).isEmpty());
    EXPECT_EQ(picture::FreeDerivedPath(folder + QStringLiteral("a.png"), QStringLiteral("combine")),
              folder + QStringLiteral("combine.png"));
    // Creates an empty file just to occupy the name; the temporary QFile closes it at the end of
    // the statement. The next call must then move on to number 1.
    QFile(folder + QStringLiteral("combine.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(picture::FreeDerivedPath(folder + QStringLiteral("a.png"), QStringLiteral("combine")),
              folder + QStringLiteral("combine1.png"));
    // The derived file takes its extension from the source, so a source without one yields no
    // path.
    EXPECT_TRUE(
        picture::FreeDerivedPath(QStringLiteral("/img/noextension"), QStringLiteral("hdr_image")).isEmpty());
}

// The middle sample shows the rounding: (35 − 10) / 50 · 255 = 127.5 becomes 128. A constant of
// 100 is stretched from 99 … 101, which avoids a division by zero and also lands on 127.5, so 128.
TEST(ChannelMerge, StretchSpreadsTheChannelOverTheFullRange) {
    struct Case {
        std::vector<uchar> in, out;
    };
    const Case cases[] = {
        {{10, 35, 60}, {0, 128, 255}},       // 10 … 60 to 0 … 255
        {{100, 100, 100}, {128, 128, 128}},  // a constant becomes the middle of v − 1 … v + 1
    };
    for (const Case& c : cases) {
        // The vector is copied because the stretch works in place and the table is const; reshape
        // turns the resulting column into a single row.
        kit::CxImage channel(cv::Mat(c.in, true).reshape(1, 1));
        picture::StretchChannel(channel);
        EXPECT_EQ(std::vector<uchar>(channel.Pixels().begin<uchar>(), channel.Pixels().end<uchar>()), c.out);
    }
}

TEST(ChannelMerge, GrayChoiceMissingColourAndAlpha) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    cv::Mat red(4, 6, CV_8UC3, cv::Scalar(0, 0, 255));
    // One white pixel in the red picture tells the grey value apart from the red channel, which is
    // 255 in both places.
    red.at<cv::Vec3b>(0, 0) = cv::Vec3b(255, 255, 255);
    const QString redFile = WritePicture(folder + QStringLiteral("r.png"), red);
    const QString greenFile =
        WritePicture(folder + QStringLiteral("g.png"), cv::Mat(2, 3, CV_8UC3, cv::Scalar(0, 77, 0)));
    picture::MergeRequest request;
    // Both lists go by target: red, green, blue, alpha. The first says which channel of the source
    // to take, the second which file to take it from. Here the red target gets the grey of the red
    // file, and the empty blue and alpha entries have no source.
    request.channels = {picture::kChannelGray, picture::kChannelGreen, picture::kChannelBlue,
                        picture::kChannelGray};
    request.sources = {redFile, greenFile, QString(), QString()};
    kit::CxImage merged;
    QString error;
    ASSERT_TRUE(picture::BuildChannelMerge(request, merged, error)) << error.toStdString();
    ASSERT_EQ(merged.GetWidth(), 6);
    EXPECT_FALSE(merged.HasAlpha());
    // Grey of pure red is (306 · 255) >> 10 = 76, of white 255; green scaled up; blue black.
    EXPECT_EQ(merged.Pixels().at<cv::Vec3b>(3, 5), cv::Vec3b(0, 77, 76));
    // Pixels are stored blue, green, red, so the grey taken for the red target is the last of the
    // three values.
    EXPECT_EQ(merged.Pixels().at<cv::Vec3b>(0, 0), cv::Vec3b(0, 77, 255));

    // Two colour sources were enough above; with the red one alone the merge is refused.
    request.sources = {redFile, QString(), QString(), QString()};
    EXPECT_FALSE(picture::BuildChannelMerge(request, merged, error));
}

TEST(ExposureMerge, EqualExposuresGiveThePictureAndSizesMustMatch) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const cv::Mat scene = Pattern(20, 10);
    const QString a = WritePicture(folder + QStringLiteral("a.png"), scene);
    const QString b = WritePicture(folder + QStringLiteral("b.png"), scene);
    QString error;
    // The first file is given twice, so repeated sources must be accepted as well.
    ASSERT_TRUE(picture::MergeExposures({a, b, a}, folder + QStringLiteral("hdr.png"), error))
        << error.toStdString();
    // NORM_INF is the largest difference of a single sample, so rounding may move a value by one
    // level and no more.
    EXPECT_LE(cv::norm(Load(folder + QStringLiteral("hdr.png")), scene, cv::NORM_INF), 1.0);
    // Only one dimension differs from the other pictures, and the error has to name the file that
    // does not fit.
    const QString small = WritePicture(folder + QStringLiteral("c.png"), Pattern(10, 10));
    EXPECT_FALSE(picture::MergeExposures({a, b, small}, folder + QStringLiteral("bad.png"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("c.png")));
}

// The panels of the real frame with pictures of one folder selected in the strip.
class ChannelPanels : public frametest::FrameTest {
protected:
    // The picture has to be on disk before the strip shows the folder, because the strip opens the
    // first file it finds there. The tests then start with cell.png open and no split shown.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        picture = Pattern(30, 20);
        path = WritePicture(Folder() + QStringLiteral("cell.png"), picture);
        ASSERT_TRUE(Strip().ShowFolderAndOpenFirst(Folder()));
        channels = ProcessPage().ChannelsPanel();
    }
    // Selecting in the list is not enough by itself: the strip is refreshed and pending events are
    // run, so that the panels have their candidates before a test reads them.
    void SelectAll() {
        frametest::ThumbList(Strip()).selectAll();
        Strip().RefreshStrip();
        QCoreApplication::processEvents();
    }
    cv::Mat picture;
    QString path;
    // Owned by the frame's process page, not by the fixture.
    processing::CChannelPanel* channels = nullptr;
};

using namespace res::ids::channels;

// One command does two jobs in turn: the first kSplit shows the channels, the second saves them
// and closes the split window. The button's caption tells which comes next.
TEST_F(ChannelPanels, SplitShowsTheChannelsThenSavesThemBesideThePicture) {
    channels->Command(kSplit);
    ASSERT_TRUE(channels->SplitShown());
    EXPECT_TRUE(frame->SplitWindow()->isVisible());
    EXPECT_EQ(channels->ItemText(kSplit), res::LoadString(res::kStrSaveAll));
    // While the split is shown, merging is blocked and going back is possible.
    EXPECT_FALSE(channels->Item(kMerge)->isEnabled());
    EXPECT_TRUE(channels->Item(kBack)->isEnabled());
    cv::Mat planes[3];
    // OpenCV splits into blue, green, red, while the panes and the saved files run red, green,
    // blue; hence planes[2 − i] in both loops.
    cv::split(picture, planes);
    auto& panes = frame->SplitWindow()->Panes();
    for (int i = 0; i < 3; ++i) {
        // The pane's picture is read under its own lock, held for one pass of the loop only.
        std::lock_guard guard(panes[i]->Processor().Picture().Lock());
        EXPECT_TRUE(SamePixels(panes[i]->Processor().Picture().Current()->Pixels(), planes[2 - i])) << i;
    }
    // The picture has three channels, so the fourth pane stays empty.
    EXPECT_FALSE(panes[3]->Processor().HasImage());

    channels->Command(kSplit);
    EXPECT_FALSE(channels->SplitShown());
    EXPECT_FALSE(frame->SplitWindow()->isVisible());
    const char* prefixes[] = {"rchannel_", "gchannel_", "bchannel_"};
    for (int i = 0; i < 3; ++i) {
        const QString saved = Folder() + QString::fromLatin1(prefixes[i]) + QStringLiteral("cell.png");
        EXPECT_TRUE(SamePixels(Load(saved), planes[2 - i])) << prefixes[i];
    }
    // Of the three files saved, the last one, blue, becomes the open picture.
    EXPECT_EQ(Processor().Identity().path, Folder() + QStringLiteral("bchannel_cell.png"));
    EXPECT_EQ(channels->ItemText(kSplit), res::LoadString(res::kStrRgbSplit));
}

// Every channel's save counts: one that cannot be written (a folder stands where it goes) is reported with
// its file and the reason, and only the channels on disk join the strip.
class BlockedChannel : public ChannelPanels, public ::testing::WithParamInterface<int> {};

TEST_P(BlockedChannel, SaveAllReportsItAndLeavesItOutOfTheStrip) {
    const QStringList targets = picture::ChannelPaths(path);
    const QString blocked = targets[GetParam()];
    // A folder under the file's name makes the write fail without depending on access rights.
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The first command shows the split, the second tries to save; the failed file must not keep
    // the split open.
    channels->Command(kSplit);
    channels->Command(kSplit);
    EXPECT_FALSE(channels->SplitShown());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    const QString text = MessageBoxes().back().text;
    EXPECT_TRUE(text.startsWith(res::LoadString(res::kStrSaveChannelFailed))) << text.toStdString();
    EXPECT_TRUE(text.contains(blocked)) << text.toStdString();
    std::vector<QString> strip;
    frametest::ThumbList(Strip()).GetPictureList(strip);
    for (const QString& target : targets) {
        const bool listed = std::find(strip.begin(), strip.end(), target) != strip.end();
        EXPECT_EQ(listed, target != blocked) << target.toStdString();
        // isFile() is needed here, as a plain existence check would also be true for the blocking
        // folder.
        EXPECT_EQ(QFileInfo(target).isFile(), target != blocked) << target.toStdString();
    }
    // With blue blocked (parameter 2) green at index 1 is the last one written; with red or green
    // blocked it is still blue at index 2.
    EXPECT_EQ(Processor().Identity().path, targets[GetParam() == 2 ? 1 : 2])
        << "the last channel saved opens";
}

// The values are indices into the list of channel paths, so each channel is blocked once.
INSTANTIATE_TEST_SUITE_P(RedGreenBlue, BlockedChannel, ::testing::Values(0, 1, 2));

TEST_F(ChannelPanels, SaveAllOfAPictureWithoutAFolderSaysWhy) {
    // The working directory belongs to the whole process, so it is remembered here and put back
    // once the save has run.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Folder()));
    // Opened by its bare name, the picture has no folder part in its path, which is the case where
    // the channel paths come back empty.
    ASSERT_TRUE(frame->Document().OnOpenDocument(QStringLiteral("cell.png")));
    channels->Command(kSplit);
    ASSERT_TRUE(channels->SplitShown());
    channels->Command(kSplit);
    QDir::setCurrent(before);
    EXPECT_FALSE(channels->SplitShown());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(MessageBoxes().back().text.contains(QStringLiteral("no folder")))
        << MessageBoxes().back().text.toStdString();
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("rchannel_cell.png")));
}

TEST_F(ChannelPanels, SplitWithoutAPictureSaysSo) {
    frame->Document().OpenNoFile();
    channels->Command(kSplit);
    EXPECT_FALSE(channels->SplitShown());
    // Must be fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_TRUE(MessageBoxes().back().text.startsWith(res::LoadString(res::kStrSplitFailed)));
}

// A single selected picture serves as the source of red, green and blue, so the merge has to give
// back exactly its pixels.
TEST_F(ChannelPanels, MergeOfOnePictureRebuildsItUnderFreeNames) {
    SelectAll();
    ASSERT_EQ(channels->Candidates(), QStringList{path});
    const auto* red = platform::AsListControl(channels->Item(kRedSource));
    const auto* alpha = platform::AsListControl(channels->Item(kAlphaSource));
    EXPECT_EQ(red->GetItemText(0), QStringLiteral("cell.png"));
    EXPECT_EQ(red->GetItemText(1), res::LoadString(res::kStrNone));
    EXPECT_EQ(red->GetCurSel(), 0);
    // The alpha list has its "None" entry on top and the red list has it after the pictures, so
    // index 0 means a picture for red and no source for alpha.
    EXPECT_EQ(alpha->GetCurSel(), 0);  // "None" first
    channels->Command(kMerge);
    EXPECT_TRUE(SamePixels(Load(Folder() + QStringLiteral("combine.png")), picture));
    EXPECT_EQ(Processor().Identity().path, Folder() + QStringLiteral("combine.png"));
    // The second merge must leave combine.png alone and take the next free name.
    channels->Command(kMerge);
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("combine1.png")));
}

TEST_F(ChannelPanels, AMergeThatCannotReadItsSourcesSaysWhichAndWritesNothing) {
    SelectAll();
    // Removed only after the selection, so the panels still offer the file and the failure comes
    // from reading it.
    ASSERT_TRUE(QFile::remove(path));
    channels->Command(kMerge);
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_TRUE(MessageBoxes().back().text.startsWith(res::LoadString(res::kStrMergeFailed)));
    EXPECT_TRUE(MessageBoxes().back().text.contains(QStringLiteral("cell.png")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("combine.png")));
    // The exposure panel has a kMerge of its own, so the id is written in full; the unqualified
    // one is the channel panel's.
    ProcessPage().HdrPanel()->Command(res::ids::hdr::kMerge);
    EXPECT_TRUE(MessageBoxes().back().text.contains(QStringLiteral("cell.png")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("hdr_image.png")));
}

TEST_F(ChannelPanels, ExposurePanelMergesIntoHdrImage) {
    SelectAll();
    processing::CHdrPanel* hdr = ProcessPage().HdrPanel();
    ASSERT_EQ(hdr->Candidates(), QStringList{path});
    hdr->Command(res::ids::hdr::kMerge);
    const QString merged = Folder() + QStringLiteral("hdr_image.png");
    // A merge of one exposure should give the picture itself, within the same one level of
    // rounding as above.
    EXPECT_LE(cv::norm(Load(merged), picture, cv::NORM_INF), 1.0);
    EXPECT_EQ(Processor().Identity().path, merged);
}

}  // namespace
