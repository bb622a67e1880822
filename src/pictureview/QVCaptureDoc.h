// The picture document: the picture view's open file. Opening goes through the image processor; the
// document then brings the view and the panels that show picture data up to date.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace picture {
class CImageProcessor;
}

namespace pictureview {

class CQVCaptureView;

class CQVCaptureDoc : public QObject {
    Q_OBJECT
public:
    // What the document's mouse does in the picture view.
    enum MouseMode : int { kModePan = 0, kModeCrop = 1, kModeMeasure = 2 };

    explicit CQVCaptureDoc(picture::CImageProcessor& processor);

    picture::CImageProcessor& Processor() { return processor; }

    int mouseMode = kModePan;

    // Opens the picture with its information at 1:1 in pan mode, then refreshes the views and announces
    // Opened. False when the file could not be read; the view is then empty.
    bool OnOpenDocument(const QString& path);
    // No file: the picture view becomes empty.
    void OpenNoFile();
    void UpdateAllViews();

    void AddView(CQVCaptureView* view);
    void RemoveView(CQVCaptureView* view);
Q_SIGNALS:
    // After every open, with or without a picture: the panels that show picture data follow it.
    void Opened();
    // The measurement tool bar shows the measurement object's tool afresh (mouse released, move button).
    void MeasureRefresh();
    // The picture changed under the units (a crop): the measurement tool bar resets.
    void MeasureReset();

private:
    picture::CImageProcessor& processor;
    std::vector<CQVCaptureView*> views;
};

}  // namespace pictureview
