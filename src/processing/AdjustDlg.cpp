/*
 * Turns slider movement into adjustment requests on the open picture's processor and keeps the
 * number beside each slider in step. One table pairs a slider with its adjustment's range and
 * setter, and the constructor, the reset and the move handler all work from it. Slider movement
 * arrives through OnMessage and button clicks through OnCommand. Apply commits and default reverts
 * on the processor, and both then refresh the view and bring the sliders back to neutral.
 */
#include "processing/AdjustDlg.h"

#include "picture/AdjustmentRanges.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "processing/LevelsDlg.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"

namespace processing {

using namespace res::ids::adjust;

namespace {

// Each slider and the adjustment it sets.
struct Slider {
    int id;
    const picture::AdjustmentRange& adjustment;
};
// A new slider needs a row here, its id in the skin and refresh lists, and a case in ShowValue;
// without the case its text never changes.
constexpr Slider kSliders[] = {{kBrightness, picture::kBrightnessRange},
                               {kGamma, picture::kGammaRange},
                               {kContrast, picture::kContrastRange},
                               {kSaturation, picture::kSaturationRange}};

}  // namespace

CAdjustDlg::CAdjustDlg(Peers peers, QWidget* parent) : CSkinPanel(kDialog, parent), peers(peers) {
    SkinButtons({kLevels, kApply, kDefault}, res::kSkinPushButton);
    SkinSliders({kBrightness, kGamma, kContrast, kSaturation});
    for (const Slider& slider : kSliders) {
        SetSliderRange(slider.id, slider.adjustment.minimum, slider.adjustment.maximum);
    }
    ResetToNeutral();
}

void CAdjustDlg::ShowValue(int id, int value) {
    switch (id) {
        case kBrightness:
            SetItemText(kBrightnessText, QString::number(value));
            break;
        case kGamma:
            // The gamma slider counts in hundredths, so position 100 reads "1.00" and position 85
            // reads "0.85".
            SetItemText(kGammaText, QString::asprintf("%.2f", value * 0.01));
            break;
        case kContrast:
            SetItemText(kContrastText, QString::number(value));
            break;
        case kSaturation:
            SetItemText(kSaturationText, QString::number(value));
            break;
        default:
            break;
    }
}

// Calls no setter itself: the processor's own values have to be settled by Commit or Revert.
void CAdjustDlg::ResetToNeutral() {
    for (const Slider& slider : kSliders) {
        SetSliderPos(slider.id, slider.adjustment.neutral);
        ShowValue(slider.id, slider.adjustment.neutral);
    }
}

void CAdjustDlg::RefreshAdjustPanel() {
    for (int id : {kBrightness, kGamma, kContrast, kSaturation}) {
        ShowValue(id, SliderPos(id));
    }
}

void CAdjustDlg::SliderMoved(int id) {
    const int value = SliderPos(id);
    ShowValue(id, value);
    // The matching row supplies the setter as a member pointer, called on the current document's
    // processor. An id outside the table finds no row and sets nothing.
    for (const Slider& slider : kSliders) {
        if (slider.id == id) {
            (peers.document.Processor().*slider.adjustment.set)(value);
        }
    }
}

platform::LResult CAdjustDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    // wParam carries the slider's id. Release takes the same path as dragging, so the resting
    // position is recorded too.
    if (msg == ui::kMsgSliderDragging || msg == ui::kMsgSliderReleased) {
        SliderMoved(static_cast<int>(wParam));
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CAdjustDlg::AfterCommitOrRevert() {
    peers.view.RefreshPictureView();
    peers.view.update();
    ResetToNeutral();
}

void CAdjustDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kApply:
            // The processor must finish before AfterCommitOrRevert, whose refresh is meant to show
            // the result.
            peers.document.Processor().Commit();
            AfterCommitOrRevert();
            break;
        case kDefault:
            peers.document.Processor().Revert();
            AfterCommitOrRevert();
            break;
        case kLevels:
            CLevelsDlg::Run(peers.document.Processor(), window());
            break;
        default:
            CSkinPanel::OnCommand(controlId, notifyCode);
            break;
    }
}

}  // namespace processing
