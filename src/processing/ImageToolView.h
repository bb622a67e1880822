// The 40-pixel column right of the picture view: it holds only the picture tool bar, sized to it.
#pragma once

#include <QWidget>

#include "processing/ImageToolBar.h"

namespace processing {

class CImageToolView : public QWidget {
    Q_OBJECT
public:
    explicit CImageToolView(const CImageToolBar::Peers& peers, QWidget* parent = nullptr);

    CImageToolBar* ToolBar() const { return toolBar; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CImageToolBar* toolBar = nullptr;
};

}  // namespace processing
