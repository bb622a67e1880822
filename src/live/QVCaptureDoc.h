// The picture document: the picture view's open file. Opening goes through the image processor; the
// document then brings the view and the panels that show picture data up to date.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace processing {
class CImageProcessor;
}

namespace live {

class CQVCaptureView;

class CQVCaptureDoc {
public:
    // What the document's mouse does in the picture view.
    enum MouseMode : int { kModePan = 0, kModeCrop = 1, kModeMeasure = 2 };

    explicit CQVCaptureDoc(processing::CImageProcessor& processor);

    processing::CImageProcessor& Processor() { return processor; }

    int mouseMode = kModePan;

    // Opens the picture with its information at 1:1 in pan mode, then refreshes the views and calls the
    // opened hook. False when the file could not be read; the view is then empty.
    bool OnOpenDocument(const QString& path);
    // No file: the picture view becomes empty.
    void OpenNoFile();
    void UpdateAllViews();

    void AddView(CQVCaptureView* view);
    void RemoveView(CQVCaptureView* view);
    // Called after every open, with or without a picture: the measurement, information, adjustment and
    // label panels show the new picture's data.
    void SetOpenedHook(std::function<void()> hook) { opened = std::move(hook); }

private:
    processing::CImageProcessor& processor;
    std::vector<CQVCaptureView*> views;
    std::function<void()> opened;
};

}  // namespace live
