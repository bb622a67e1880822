/*
 * Draws overlays or measurement units permanently into the pixels of a picture. BurnDrawing is the
 * common path: it lets a callback paint on a transparent image of the same size, then Blend merges
 * that image into the 8-bit or 16-bit samples. OverlayBurner and UnitsBurner package such a
 * drawing with copies of its settings as a function to run later, and BothBurners chains two of
 * them. An empty function stands for nothing to draw.
 */
#include "picture/OverlayBurnIn.h"

#include <QImage>
#include <QPainter>

namespace picture {

namespace {

// Each pixel becomes the picture under the drawing's premultiplied colour: p × (1 − a) + c.
template <class Sample>
void Blend(cv::Mat& pixels, const QImage& drawing, double full) {
    const int channels = pixels.channels();
    for (int y = 0; y < pixels.rows; ++y) {
        const QRgb* over = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        Sample* row = pixels.ptr<Sample>(y);
        for (int x = 0; x < pixels.cols; ++x) {
            const QRgb c = over[x];
            const int alpha = qAlpha(c);
            // Fully transparent pixels keep their exact sample values.
            if (alpha == 0) {
                continue;
            }
            const double keep = 1.0 - alpha / 255.0;
            Sample* p = row + x * channels;
            if (channels == 1) {
                // The colour is already multiplied by alpha, so it is added without weighting. An
                // 8-bit sample of 100 under grey 128 at alpha 128 becomes 49.8 + 128, stored as
                // 178. The 0.5 rounds to nearest, and as no premultiplied channel exceeds alpha,
                // the sum stays within the sample's range.
                p[0] = Sample(p[0] * keep + qGray(c) / 255.0 * full + 0.5);
                continue;
            }
            // Blue, green, red, as the camera's colour pictures are laid out.
            const int ink[3] = {qBlue(c), qGreen(c), qRed(c)};
            // Stops at three, so a fourth channel stays unchanged.
            for (int i = 0; i < 3; ++i) {
                p[i] = Sample(p[i] * keep + ink[i] / 255.0 * full + 0.5);
            }
        }
    }
}

}  // namespace

// Changes the pixels in place. Empty pictures, two-channel ones and depths other than unsigned 8
// or 16 bits are left as they are, without calling paint.
void BurnDrawing(cv::Mat& pixels, const std::function<void(QPainter&, const QRect&)>& paint) {
    if (pixels.empty() || (pixels.channels() != 1 && pixels.channels() < 3) ||
        (pixels.depth() != CV_8U && pixels.depth() != CV_16U)) {
        return;
    }
    QImage drawing(pixels.cols, pixels.rows, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, which would otherwise be blended in.
    drawing.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the drawing's pixels are read.
        QPainter painter(&drawing);
        paint(painter, drawing.rect());
    }
    if (pixels.depth() == CV_8U) {
        Blend<std::uint8_t>(pixels, drawing, 255.0);
    } else {
        // Scales the 8-bit ink to the full 16-bit range: 128 becomes 32896.
        Blend<std::uint16_t>(pixels, drawing, 65535.0);
    }
}

void BurnOverlays(cv::Mat& pixels, const measurelib::Overlays& overlays,
                  const measurelib::Calibration& calibration, bool mirrorHorizontal, bool mirrorVertical) {
    if (!overlays.AnyShown()) {
        return;
    }
    // Capturing by reference is fine here, as BurnDrawing calls the function before it returns.
    BurnDrawing(pixels, [&](QPainter& painter, const QRect& picture) {
        measurelib::OverlayFrame frame;
        frame.picture = QRectF(picture);
        frame.mirrorHorizontal = mirrorHorizontal;
        frame.mirrorVertical = mirrorVertical;
        frame.decoration = measurelib::BurnInDecoration(picture.width(), picture.height());
        measurelib::PaintOverlays(painter, overlays, frame, calibration);
    });
}

std::function<void(cv::Mat&)> OverlayBurner(const measurelib::Overlays& overlays,
                                            const measurelib::Calibration& calibration, bool mirrorHorizontal,
                                            bool mirrorVertical) {
    if (!overlays.AnyShown()) {
        return {};
    }
    // Captures copies, so the function can run after the caller's overlays have changed or gone.
    return [overlays, calibration, mirrorHorizontal, mirrorVertical](cv::Mat& pixels) {
        BurnOverlays(pixels, overlays, calibration, mirrorHorizontal, mirrorVertical);
    };
}

std::function<void(cv::Mat&)> UnitsBurner(const measurelib::Editor& units, const measurelib::UnitsView& view,
                                          const measurelib::Calibration& calibration, int precision) {
    if (units.Units().empty()) {
        return {};
    }
    // A copy without the selection: the picture shows the units, not the editing.
    measurelib::Editor finished;
    for (const measurelib::Unit& unit : units.Units()) {
        finished.Add(unit, nullptr);
    }
    return [finished, view, calibration, precision](cv::Mat& pixels) {
        // The units are painted at scale 1.0, one drawing pixel for each picture pixel.
        BurnDrawing(pixels, [&](QPainter& painter, const QRect& picture) {
            measurelib::PaintUnitsOnPicture(painter, finished, picture, 1.0, view,
                                            measurelib::BurnInDecoration(picture.width(), picture.height()),
                                            calibration, precision);
        });
    };
}

std::function<void(cv::Mat&)> BothBurners(std::function<void(cv::Mat&)> first,
                                          std::function<void(cv::Mat&)> second) {
    if (!first || !second) {
        // With one side empty the other is returned alone, and with both empty the result is empty
        // too; calling an empty std::function would throw.
        return first ? first : second;
    }
    return [first = std::move(first), second = std::move(second)](cv::Mat& pixels) {
        // The order shows: the second drawing is blended over the first where they overlap.
        first(pixels);
        second(pixels);
    };
}

}  // namespace picture
