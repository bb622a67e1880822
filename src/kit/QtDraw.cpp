// The kit's Qt side: pictures to and from QImage, and drawing into a QPainter.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <mutex>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "kit/CxImage.h"
#include "platform/TextMarker.h"

namespace kit {

// The display form of a picture: a QImage over 8-bit samples. Grey pictures are shared as they
// are; colour is converted once to Qt's 32-bit layout, which Qt scales and blits several times
// faster than 24-bit pixels, so repaints while panning stay cheap.
namespace {

// The buffer of the last display form that went away, for the next one of the same size: a picture
// changed many times a second (the adjustment preview) would otherwise fault in a fresh buffer of its
// whole size at every change.
std::mutex spareLock;
cv::Mat spare;

void KeepSpare(cv::Mat& samples) {
    if (samples.u != nullptr && samples.u->refcount == 1 && samples.channels() == 4) {
        const std::lock_guard guard(spareLock);
        spare = samples;
    }
    samples.release();
}

cv::Mat TakeSpare(cv::Size size, int type) {
    const std::lock_guard guard(spareLock);
    cv::Mat taken;
    if (spare.size() == size && spare.type() == type) {
        taken = spare;
        spare.release();
    }
    return taken;
}

// A picture shown smaller than it is, painted without scaling or rotation: stretching the whole picture at
// every paint costs many blits, so the stretch is drawn once into an image of the shown size and blitted.
// Only whole-pixel offsets: they do not change which source pixel lands where, so the pixels are the same.
bool DrawsReduced(const QPainter& painter, const QRect& rect, const QSize& picture) {
    const QTransform device = painter.deviceTransform();
    return rect.width() <= picture.width() && rect.height() <= picture.height() && rect.size() != picture &&
           !rect.isEmpty() && device.type() <= QTransform::TxTranslate &&
           device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy());
}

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
    cv::Mat converted = TakeSpare(samples.size(), CV_8UC4);
    cv::cvtColor(samples, converted, cv::COLOR_BGR2BGRA);  // blue, green, red, 255: QImage's RGB32
    samples = converted;
    return QImage(samples.data, samples.cols, samples.rows, static_cast<qsizetype>(samples.step),
                  QImage::Format_RGB32);
}

}  // namespace

// The picture's display forms. The whole picture as a QImage is made on first need; a 24-bit picture shown
// smaller is stretched straight from its own samples, so that opening a huge picture to see it fitted
// costs no full-size copy.
struct CxImage::DisplayCache {
    cv::Mat pixels;  // the picture's, shared
    cv::Mat alpha;
    cv::Mat samples;  // keeps the memory the image points into alive
    QImage image;
    QImage reduced;  // the picture stretched to the last size smaller than it that it was drawn at

    const QImage& Image() {
        if (image.isNull()) {
            image = Wrap(pixels, alpha, samples);
        }
        return image;
    }
    const QImage& ReducedTo(const QSize& size) {
        if (reduced.size() != size) {
            const bool direct = image.isNull() && pixels.type() == CV_8UC3 && alpha.empty();
            const QImage source = direct ? QImage(pixels.data, pixels.cols, pixels.rows,
                                                  static_cast<qsizetype>(pixels.step), QImage::Format_BGR888)
                                         : Image();
            // Opaque pictures stay opaque, so that the copy is blitted rather than blended.
            reduced = QImage(
                size, source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            reduced.fill(Qt::transparent);
            QPainter painter(&reduced);
            painter.drawImage(QRect(QPoint(0, 0), size), source);
        }
        return reduced;
    }
    ~DisplayCache() {
        image = QImage();
        KeepSpare(samples);
    }
};

void CxImage::Draw(QPainter& painter, const QRect& rect) const {
    if (!IsValid()) {
        return;
    }
    if (!display) {
        display = std::make_shared<DisplayCache>();
        display->pixels = pixels;
        display->alpha = alpha;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (DrawsReduced(painter, rect, QSize(pixels.cols, pixels.rows))) {
        painter.drawImage(rect.topLeft(), display->ReducedTo(rect.size()));
    } else {
        painter.drawImage(rect, display->Image());
    }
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
        return Fail(QT_TRANSLATE_NOOP("reasons", "The image is empty"));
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
