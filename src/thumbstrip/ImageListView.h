// The thumbnail row of the main window: it holds only the thumbnail strip, sized to it.
#pragma once

#include <QWidget>

#include "thumbstrip/ThumbStripDlg.h"

namespace thumbstrip {

class CImageListView : public QWidget {
    Q_OBJECT
public:
    CImageListView(pictureview::CQVCaptureDoc& document, CThumbStripDlg::Host& host,
                   QWidget* parent = nullptr);

    CThumbStripDlg* Strip() const { return strip; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CThumbStripDlg* strip = nullptr;
};

}  // namespace thumbstrip
