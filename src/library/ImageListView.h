// The thumbnail row of the main window: it holds only the thumbnail strip, sized to it.
#pragma once

#include <QWidget>

namespace live {
class CQVCaptureDoc;
}

namespace library {

class CThumbStripDlg;

class CImageListView : public QWidget {
    Q_OBJECT
public:
    explicit CImageListView(live::CQVCaptureDoc& document, QWidget* parent = nullptr);

    CThumbStripDlg* Strip() const { return strip; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CThumbStripDlg* strip = nullptr;
};

}  // namespace library
