// Drawing the kit's pictures with Qt and converting them to and from QImage.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "KitFixtures.h"
#include "kit/CxImage.h"

namespace {

using kit::CxImage;
using namespace kit_test;

// The canvas has no alpha channel, so its pixels read back as opaque and can be compared directly
// with qRgb values.
QImage Render(const CxImage& picture, QSize size) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    picture.Draw(painter, QRect(QPoint(0, 0), size));
    return canvas;
}

TEST(QtDraw, DrawsEveryLayoutAtItsColours) {
    cv::Mat deep;
    // Multiplying by 256 puts each 8-bit value into the high byte: 200 becomes 51200, and dividing
    // by 256 gives 200 again. The 8-bit ramp is therefore the exact expectation.
    Gradient().convertTo(deep, CV_16U, 256.0);
    struct Case {
        const char* name;
        cv::Mat pixels;
        cv::Mat expectedBgr;
    };
    cv::Mat greyAsColour;
    cv::cvtColor(GreyRamp(), greyAsColour, cv::COLOR_GRAY2BGR);
    const Case cases[] = {
        {"colour", Gradient(), Gradient()},
        {"grey", GreyRamp(), greyAsColour},
        {"16-bit", deep, Gradient()},
    };
    for (const Case& c : cases) {
        CxImage picture(c.pixels);
        // This is the fixtures' default size, so no scaling takes part and each canvas pixel
        // stands for one picture pixel.
        const QImage drawn = Render(picture, QSize(37, 23));
        for (int y : {0, 11, 22}) {
            for (int x : {0, 17, 36}) {
                // OpenCV holds blue first and qRgb takes red first. At x 17, y 11 the ramp is
                // (120, 127, 123), so the canvas must show qRgb(123, 127, 120).
                const cv::Vec3b bgr = c.expectedBgr.at<cv::Vec3b>(y, x);
                EXPECT_EQ(drawn.pixel(x, y), qRgb(bgr[2], bgr[1], bgr[0])) << c.name << " " << x << "," << y;
            }
        }
    }
}

TEST(QtDraw, StretchesWithoutSmoothingAndFollowsChanges) {
    // One red and one blue pixel. At a width of 8 each covers four columns, so columns 3 and 4
    // meet at the border, where smoothing would mix the colours.
    CxImage picture(cv::Mat((cv::Mat_<cv::Vec3b>(1, 2) << cv::Vec3b(0, 0, 255), cv::Vec3b(255, 0, 0))));
    QImage drawn = Render(picture, QSize(8, 2));
    EXPECT_EQ(drawn.pixel(3, 1), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(4, 1), qRgb(0, 0, 255));

    ASSERT_TRUE(picture.Mirror());
    drawn = Render(picture, QSize(8, 2));
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(0, 0, 255));
}

// A picture shown smaller is stretched once per size and then blitted: the pixels must be those of
// stretching it at every paint, wherever the picture sits, also partly outside the canvas.
TEST(QtDraw, ReducedPicturesShowTheSamePixelsAsAStretch) {
    cv::Mat alpha(203, 301, CV_8UC1);
    cv::randu(alpha, 0, 256);
    CxImage colour(Gradient(301, 203));
    CxImage grey(GreyRamp(301, 203));
    CxImage translucent(Gradient(301, 203));
    ASSERT_TRUE(translucent.SetAlpha(alpha));
    // The second place repeats the first size elsewhere, and the last returns to it after two
    // other sizes. The third starts outside the canvas and shrinks only the width; the fourth
    // shrinks only the height.
    const QRect places[] = {QRect(0, 0, 100, 67), QRect(7, 5, 100, 67), QRect(-31, -9, 150, 203),
                            QRect(3, 2, 301, 40), QRect(7, 5, 100, 67)};
    for (const CxImage* picture : {&colour, &grey, &translucent}) {
        const QImage display = picture->ToQImage();
        for (const QRect& place : places) {
            QImage drawn(160, 120, QImage::Format_RGB32);
            // Both images share one buffer after this copy. The fill calls below detach them, so
            // painting one does not touch the other.
            QImage expected = drawn;
            drawn.fill(Qt::darkCyan);
            expected.fill(Qt::darkCyan);
            // Painting twice also covers a repeat paint at an unchanged size. The translucent
            // picture blends over itself the second time, so the expected image is drawn twice as
            // well.
            for (int paint = 0; paint < 2; ++paint) {
                QPainter painter(&drawn);
                picture->Draw(painter, place);
            }
            {
                QPainter painter(&expected);
                painter.drawImage(place, display);
                painter.drawImage(place, display);
            }
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    // The background is compared too, which catches pixels drawn outside the
                    // place. A fatal assertion reports the first mismatch instead of up to 19,200.
                    ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y))
                        << x << "," << y << " in " << place.x() << "," << place.y() << " " << place.width();
                }
            }
        }
    }
    // A change of the pixels is shown at the same size too.
    QImage before(100, 67, QImage::Format_RGB32);
    {
        QPainter painter(&before);
        colour.Draw(painter, before.rect());
    }
    ASSERT_TRUE(colour.Mirror());
    QImage after(100, 67, QImage::Format_RGB32);
    QPainter painter(&after);
    colour.Draw(painter, after.rect());
    // Mirroring swaps column 0 with column 99 of the 100. A reduced copy kept from the earlier
    // paint would still show the old left edge.
    EXPECT_EQ(after.pixel(0, 30), before.pixel(99, 30));
}

TEST(QtDraw, ConvertsToAndFromQImage) {
    CxImage picture(Gradient());
    cv::Mat alpha(23, 37, CV_8UC1);
    // Random alpha includes very low values. Colours multiplied by alpha on the way would lose
    // precision there and fail the exact comparison.
    cv::randu(alpha, 0, 256);
    ASSERT_TRUE(picture.SetAlpha(alpha));
    const QImage image = picture.ToQImage();
    ASSERT_TRUE(image.hasAlphaChannel());

    CxImage back;
    ASSERT_TRUE(back.FromQImage(image));
    EXPECT_TRUE(SameSamples(back.Pixels(), Gradient()));
    EXPECT_TRUE(SameSamples(back.Alpha(), alpha));

    QImage rgb(5, 4, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 20, 30));
    // The same object still carries alpha from the previous image, so HasAlpha below also shows
    // that it is dropped.
    ASSERT_TRUE(back.FromQImage(rgb));
    EXPECT_EQ(back.GetBpp(), 24);
    EXPECT_FALSE(back.HasAlpha());
    EXPECT_EQ(back.Pixels().at<cv::Vec3b>(3, 4), cv::Vec3b(30, 20, 10));
    // A null image is refused with false.
    EXPECT_FALSE(back.FromQImage(QImage()));

    // Grey pixels in a colour rendering stay colour; a grey image becomes a grey picture.
    rgb.fill(qRgb(90, 90, 90));
    ASSERT_TRUE(back.FromQImage(rgb));
    EXPECT_EQ(back.GetBpp(), 24);
    // The image's format decides the depth, not its colours: the same grey gives 24 bits from
    // RGB32 and 8 from Grayscale8.
    ASSERT_TRUE(back.FromQImage(rgb.convertToFormat(QImage::Format_Grayscale8)));
    EXPECT_EQ(back.GetBpp(), 8);
}

}  // namespace
