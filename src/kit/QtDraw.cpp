// The kit's Qt side: pictures to and from QImage, and drawing into a QPainter.
#include <QImage>
#include <QPainter>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "kit/CxImage.h"

namespace kit {

// The display form of a picture: a QImage over 8-bit samples. Grey pictures are shared as they
// are; colour is converted once to Qt's 32-bit layout, which Qt scales and blits several times
// faster than 24-bit pixels, so repaints while panning stay cheap.
struct CxImage::DisplayCache {
    cv::Mat samples;  // keeps the memory the image points into alive
    QImage image;
};

namespace {

// Builds the display form; the QImage points into `samples`, which the caller must keep.
QImage Wrap(const cv::Mat& pixels, const cv::Mat& alpha, cv::Mat& samples) {
    samples = pixels;
    if (samples.depth() == CV_16U) {
        samples.convertTo(samples, CV_8U, 1.0 / 256.0);
    }
    if (!alpha.empty()) {
        std::vector<cv::Mat> planes;
        cv::split(samples, planes);
        if (planes.size() == 1) {
            planes = {planes[0], planes[0], planes[0]};
        }
        planes.push_back(alpha);
        cv::merge(planes, samples);
        // Blue, green, red, alpha bytes are QImage's ARGB32 on little-endian machines.
        return QImage(samples.data, samples.cols, samples.rows, static_cast<qsizetype>(samples.step),
                      QImage::Format_ARGB32);
    }
    if (samples.channels() == 1) {
        return QImage(samples.data, samples.cols, samples.rows, static_cast<qsizetype>(samples.step),
                      QImage::Format_Grayscale8);
    }
    cv::cvtColor(samples, samples, cv::COLOR_BGR2BGRA);  // blue, green, red, 255: QImage's RGB32
    return QImage(samples.data, samples.cols, samples.rows, static_cast<qsizetype>(samples.step),
                  QImage::Format_RGB32);
}

}  // namespace

void CxImage::Draw(QPainter& painter, const QRect& rect) const {
    if (!IsValid()) {
        return;
    }
    if (!display) {
        auto cache = std::make_shared<DisplayCache>();
        cache->image = Wrap(pixels, alpha, cache->samples);
        display = std::move(cache);
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect, display->image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QImage CxImage::ToQImage() const {
    if (!IsValid()) {
        return QImage();
    }
    cv::Mat samples;
    return Wrap(pixels, alpha, samples).copy();
}

bool CxImage::FromQImage(const QImage& image) {
    if (image.isNull()) {
        return Fail("The image is empty");
    }
    // Only grey formats become grey pictures: a rendering that happens to hold grey pixels stays colour.
    const bool grey =
        image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
    const QImage converted = image.convertToFormat(grey                      ? QImage::Format_Grayscale8
                                                   : image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                             : QImage::Format_BGR888);
    const int type = grey ? CV_8UC1 : image.hasAlphaChannel() ? CV_8UC4 : CV_8UC3;
    const cv::Mat view(converted.height(), converted.width(), type, const_cast<uchar*>(converted.constBits()),
                       static_cast<size_t>(converted.bytesPerLine()));
    cv::Mat newAlpha;
    cv::Mat newPixels;
    if (type == CV_8UC4) {
        std::vector<cv::Mat> planes;
        cv::split(view, planes);
        newAlpha = planes[3];
        planes.pop_back();
        cv::merge(planes, newPixels);
    } else {
        newPixels = view.clone();
    }
    pixels = newPixels;
    alpha = newAlpha;
    selection = cv::Rect();
    Changed();
    return true;
}

}  // namespace kit
