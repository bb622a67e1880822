// The image processor's side of measurement: the measurement object of the picture view, the tool
// commands it records, mouse input on the drawn picture and the units drawn over the picture.
#include <QPainter>

#include "measurelib/QVMeasure.h"
#include "picture/ImageProcessor.h"
#include "picture/PictureScale.h"

namespace picture {

void CImageProcessor::CreateMeasure(QWidget* view) {
    // A new object starts with no tool, no scale bar and no lock; what the processor records follows it.
    measure = std::make_unique<measurelib::CQVMeasure>(view);
    lastMeasureCode = measurelib::CQVMeasure::kSelect;
    selectedUnit = 0;
    scaleLineShown = 0;
    unitsLocked = false;
    measurelib::CQVMeasure::CreateCursor();
    AdoptPictureScale();
    SetOverlay(Overlay::Measure, [this](QPainter& painter, const QRect& rect, float scale) {
        if (!measure) {
            return;
        }
        // Screen and saved pictures pass the scale on; paper also makes lines and labels grow with it.
        measure->SetScale(scale);
        if (printingOverlays) {
            measure->SetInfoFrmZoom(1, scale);
        }
        measure->DrawAllUnit(painter, rect);
        if (printingOverlays) {
            measure->SetInfoFrmZoom(0, 1.0f);
        }
    });
}

void CImageProcessor::AdoptPictureScale() {
    if (!measure) {
        return;
    }
    std::optional<measurelib::Calibration> own;
    {
        std::lock_guard guard(lock);
        if (currentImage && currentImage->Metadata().scale.Known()) {
            own = CalibrationFromPicture(currentImage->Metadata().scale);
        }
    }
    measure->SetPictureCalibration(own);
}

bool CImageProcessor::MeasureCommand(int code) {
    if (!HasImage() || !measure || !measurelib::CQVMeasure::MenuItemEvent(code, measure.get())) {
        return false;
    }
    lastMeasureCode = code;
    selectedUnit = measurelib::CQVMeasure::GetCurSelItem();
    return true;
}

bool CImageProcessor::MeasureSelect() {
    return MeasureCommand(measurelib::CQVMeasure::kSelect);
}

bool CImageProcessor::ToggleUnitLock() {
    if (!HasImage() || !measure ||
        !measurelib::CQVMeasure::MenuItemEvent(measurelib::CQVMeasure::kLock, measure.get())) {
        return false;
    }
    lastMeasureCode = measurelib::CQVMeasure::kLock;
    unitsLocked = !unitsLocked;
    return true;
}

void CImageProcessor::ShowScaleLine(int flag) {
    if (!HasImage() || !measure) {
        return;
    }
    scaleLineShown = flag;
    measure->ScaleLine(flag);
}

void CImageProcessor::DeleteAllUnits() {
    if (measure) {
        measure->DeleteAllUnit();
    }
}

int CImageProcessor::CurrentTool() {
    if (!HasImage() || !measure) {
        return 0;
    }
    selectedUnit = measurelib::CQVMeasure::GetCurSelItem();
    return selectedUnit;
}

void CImageProcessor::MeasureMouseEvent(MeasureMouse event, const PictureViewport& view,
                                        const QPoint& point) {
    if (!HasImage() || !measure) {
        return;
    }
    const QPoint scrolled = point + view.ScrollPosition();
    if (!imageRect.contains(scrolled)) {
        return;
    }
    measure->OnMouse(event, scrolled - imageRect.topLeft());
}

}  // namespace picture
