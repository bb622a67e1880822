// The measurement tool bar of the process page (dialog 392): a column of tool buttons and push-like
// check boxes, each with its label, and a small box that folds the first five rows. It drives the image
// processor's measurement object and puts the picture view's mouse into measurement mode.
#pragma once

#include "ui/SkinPanel.h"

namespace pictureview {
class CQVCaptureDoc;
}  // namespace pictureview
namespace picture {
class CImageProcessor;
}

namespace processing {

class CMeasureToolBar : public ui::CSkinPanel {
    Q_OBJECT
public:
    CMeasureToolBar(pictureview::CQVCaptureDoc& document, QWidget* parent = nullptr);

    // The box of the measurement object's tool is checked in measurement mode, every other tool box cleared.
    void RefreshTools();
    // A new picture (opened or cropped): no units, no scale bar, unlocked, nothing checked.
    void ResetTools();
    // The check box that shows a tool index (Tool), 0 for none.
    static int BoxOfTool(int tool);

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    picture::CImageProcessor& Processor();
    void ToolChecked(int id);
    void Fold(bool open);
    void RepaintView();

    pictureview::CQVCaptureDoc& document;
};

}  // namespace processing
