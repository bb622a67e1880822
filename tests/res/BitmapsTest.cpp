/*
 * Checks the pictures that are drawn by number: bitmaps, button skins, cursors and icons. Each
 * test loads what it needs itself, compares sizes, and turns pixmaps into images where single
 * pixels or whole pictures count. Some tests walk the catalogue and so cover new entries by
 * themselves, while others spell out numbers and sizes that must not change. Numbers without a
 * picture must give null or empty results, or the arrow in the case of a cursor.
 */
#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <algorithm>

#include "res/Bitmaps.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(Bitmaps, EveryNumberThePanelsUseIsInTheCatalogue) {
    // Checked in one direction: the catalogue may hold more numbers than these.
    const std::vector<int> ids = res::BitmapIds();
    for (int id : {165, 168, 169, 176, 177, 189, 190, 192, 193, 194, 195, 196, 197, 224, 225, 227, 228,
                   229, 230, 231, 232, 233, 234, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292,
                   294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 310, 311, 312,
                   313, 314, 315, 316, 317, 318, 319, 320, 323, 325, 326, 328, 329, 330, 331, 353, 354,
                   355, 356, 360, 361, 362, 367, 368, 378, 380, 381, 382, 383, 583, 624, 625, 626, 627}) {
        EXPECT_TRUE(Contains(ids, id)) << id;
    }
}

TEST(Bitmaps, EveryBitmapDrawsAtOneAndTwoTimesWithTheSameLogicalSize) {
    for (int id : res::BitmapIds()) {
        // The logical size, the same at every ratio. Bitmap 168 with 162 × 14 has 324 × 28 pixels
        // at ratio 2 and still reports 162 × 14 as its device-independent size.
        const QSize size = res::BitmapSize(id);
        // Ends the test at once, because the size checks below would mean nothing for an empty
        // size.
        ASSERT_FALSE(size.isEmpty()) << id;
        const QPixmap one = res::LoadBitmap(id, 1.0);
        const QPixmap two = res::LoadBitmap(id, 2.0);
        ASSERT_FALSE(one.isNull()) << id;
        ASSERT_FALSE(two.isNull()) << id;
        EXPECT_EQ(one.size(), size) << id;
        EXPECT_EQ(two.size(), size * 2) << id;
        EXPECT_EQ(two.deviceIndependentSize().toSize(), size) << id;
    }
}

TEST(Bitmaps, TwoTimesIsDrawnAtItsResolutionNotScaledUp) {
    const int id = res::kSkinZoomIn.normal;
    const QImage one = res::LoadBitmap(id, 1.0).toImage();
    const QImage two = res::LoadBitmap(id, 2.0).toImage();
    // The fast transformation only repeats pixels, so a bitmap that was merely enlarged would come
    // out equal to this.
    const QImage upscaled = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Both sides get the same format, since images of different formats compare as unequal
    // whatever their pixels.
    EXPECT_NE(two.convertToFormat(QImage::Format_RGB32), upscaled.convertToFormat(QImage::Format_RGB32));
}

struct FixedSize {
    int id;
    QSize size;
};

TEST(Bitmaps, SizesTheControlsDependOn) {
    const FixedSize cases[] = {{168, {162, 14}}, {169, {162, 14}}, {165, {7, 14}}, {583, {188, 10}},
                               {323, {256, 13}}, {325, {9, 8}},    {326, {9, 8}},  {378, {200, 180}}};
    for (const FixedSize& c : cases) {
        EXPECT_EQ(res::BitmapSize(c.id), c.size) << c.id;
    }
}

TEST(Bitmaps, UnknownNumbersGiveNothing) {
    // 193 is a valid number, so 193 + 1000 checks that an offset from a valid one finds nothing.
    for (int id : {0, -1, 1, 193 + 1000, 99999}) {
        EXPECT_TRUE(res::LoadBitmap(id).isNull()) << id;
        EXPECT_TRUE(res::BitmapSize(id).isEmpty()) << id;
        EXPECT_TRUE(res::RenderBitmap(id, QSize(10, 10)).isNull()) << id;
    }
    // The number is valid here, but a target without area gives a null image too.
    EXPECT_TRUE(res::RenderBitmap(294, QSize(0, 10)).isNull());
}

// Each skin's states share one size (the button copies them unscaled) and look different from each other,
// unless one number serves several states.
TEST(Bitmaps, ButtonSkinsHaveFourStatesOfOneSizeThatDiffer) {
    for (const res::ButtonSkin& skin : res::ButtonSkins()) {
        const int states[] = {skin.normal, skin.pressed, skin.hover, skin.disabled};
        for (int id : states) {
            EXPECT_EQ(res::BitmapSize(id), res::BitmapSize(skin.normal)) << id;
        }
        for (int a = 0; a < 4; ++a) {
            // Starting at a + 1 compares each of the six pairs once.
            for (int b = a + 1; b < 4; ++b) {
                // States that share a number share the picture and cannot differ.
                if (states[a] != states[b]) {
                    EXPECT_NE(res::LoadBitmap(states[a]).toImage(), res::LoadBitmap(states[b]).toImage())
                        << states[a] << " and " << states[b] << " look the same";
                }
            }
        }
    }
}

TEST(Bitmaps, TabStripHasOneDistinctImagePerSelectedTab) {
    const QImage first = res::LoadBitmap(res::kBmpTabs[0]).toImage();
    const QImage second = res::LoadBitmap(res::kBmpTabs[1]).toImage();
    const QImage third = res::LoadBitmap(res::kBmpTabs[2]).toImage();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // Needed as well: the first two checks would pass if the first and third pictures were equal.
    EXPECT_NE(first, third);
    EXPECT_EQ(first.size(), third.size());
}

TEST(Bitmaps, SliderThumbKeysOutOnlyItsCorners) {
    for (qreal ratio : {1.0, 2.0}) {
        const QImage thumb = res::LoadBitmap(res::kBmpSliderThumb, ratio).toImage();
        // The corner colour is the one keyed out, so the opposite corner must have it and the
        // thumb itself must not.
        const QRgb key = thumb.pixel(0, 0);
        EXPECT_EQ(thumb.pixel(thumb.width() - 1, thumb.height() - 1), key);
        // Edges between the corners belong to the thumb, or it would fray when keyed out.
        EXPECT_NE(thumb.pixel(thumb.width() / 2, 0), key);
        EXPECT_NE(thumb.pixel(0, thumb.height() / 2), key);
        EXPECT_NE(thumb.pixel(thumb.width() / 2, thumb.height() / 2), key);
    }
}

TEST(Bitmaps, ActiveChannelDiffersFromTheChannelOnlyInTheTrack) {
    const QImage channel = res::LoadBitmap(res::kBmpSliderChannel).toImage();
    const QImage active = res::LoadBitmap(res::kBmpSliderActiveChannel).toImage();
    ASSERT_EQ(channel.size(), active.size());
    // Column 80 is compared in two rows: row 0 lies outside the track and must match, row 7 lies
    // in it and must differ.
    EXPECT_EQ(channel.pixel(80, 0), active.pixel(80, 0));
    EXPECT_NE(channel.pixel(80, 7), active.pixel(80, 7));
}

TEST(Bitmaps, LevelsBarRunsFromBlackToWhite) {
    const QImage bar = res::LoadBitmap(res::kBmpRangeBarLevels).toImage();
    // Taken two pixels in from each end. On the grey scale from 0 to 255, the limits accept nearly
    // black and nearly white and do not insist on the exact ends.
    EXPECT_LT(qGray(bar.pixel(2, 6)), 16);
    EXPECT_GT(qGray(bar.pixel(bar.width() - 3, 6)), 239);
}

TEST(Bitmaps, RenderedAtAnotherSizeKeepsThatSize) {
    const QImage wide = res::RenderBitmap(res::kBmpEdit, QSize(300, 30), 2.0);
    // 300 × 30 logical pixels at ratio 2 are 600 × 60 real ones.
    EXPECT_EQ(wide.size(), QSize(600, 60));
    EXPECT_EQ(wide.deviceIndependentSize().toSize(), QSize(300, 30));
}

TEST(Cursors, EveryCursorNumberIsDrawnWithItsHotSpotInside) {
    const std::vector<int> ids = res::CursorIds();
    for (int id = 157; id <= 162; ++id) {
        EXPECT_TRUE(Contains(ids, id)) << id;
    }
    for (int id : ids) {
        const QCursor cursor = res::LoadCursor(id);
        // A bitmap shape shows that the cursor was drawn. An unknown number gives the standard
        // arrow, as checked for 0 at the end.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << id;
        const QPixmap pixmap = cursor.pixmap();
        // The pixel read further down needs a pixmap that exists.
        ASSERT_FALSE(pixmap.isNull()) << id;
        EXPECT_TRUE(pixmap.rect().contains(cursor.hotSpot())) << id;
        // The hot spot is on the drawing, not on transparent space beside it.
        EXPECT_GT(qAlpha(pixmap.toImage().pixel(cursor.hotSpot())), 0) << id;
    }
    EXPECT_EQ(res::LoadCursor(0).shape(), Qt::ArrowCursor);
}

TEST(Icons, ApplicationIconHasSharpSmallAndLargeSizes) {
    const QIcon icon = res::LoadIcon(res::kIconApplication);
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 256}) {
        EXPECT_EQ(icon.pixmap(QSize(side, side)).size(), QSize(side, side)) << side;
        // An icon can scale a larger picture down to the size asked for, so the size of the pixmap
        // alone does not prove that this size was drawn.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
    }
    EXPECT_TRUE(res::LoadIcon(0).isNull());
}

}  // namespace
