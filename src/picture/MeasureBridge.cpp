/*
 * Connects one measurement object to the open picture and to the view that shows it. Create builds
 * the object and has to come first; until then the other operations return without effect.
 * Commands go to the object and are recorded here once it accepts them, while mouse points are
 * converted to picture-relative positions using the rectangle held by the view state. Paint sets
 * the scale before it has the units drawn.
 */
#include "picture/MeasureBridge.h"

#include <QPainter>

#include "measurelib/QVMeasure.h"
#include "picture/PictureDocument.h"
#include "picture/PictureScale.h"
#include "picture/PictureViewState.h"

namespace picture {

// Both are kept as references, so they must outlive the bridge.
MeasureBridge::MeasureBridge(const PictureDocument& picture, const PictureViewState& view)
    : picture(picture), view(view) {}

// Defined here because unique_ptr needs the complete CQVMeasure to delete it, and the header only
// declares that class.
MeasureBridge::~MeasureBridge() = default;

void MeasureBridge::Create(QWidget* owner) {
    measure = std::make_unique<measurelib::CQVMeasure>(owner);
    lastCode = measurelib::CQVMeasure::kSelect;
    selectedUnit = 0;
    scaleLineShown = 0;
    unitsLocked = false;
    measurelib::CQVMeasure::CreateCursor();
    AdoptPictureScale();
}

void MeasureBridge::AdoptPictureScale() {
    if (!measure) {
        return;
    }
    std::optional<measurelib::Calibration> own;
    {
        // Held while the current image is looked up and read, and released before the measurement
        // object is called.
        std::lock_guard guard(picture.Lock());
        const kit::CxImage* current = picture.Current();
        if (current && current->Metadata().scale.Known()) {
            own = CalibrationFromPicture(current->Metadata().scale);
        }
    }
    // Also passed when empty, which tells the object that this picture brings no scale of its own.
    measure->SetPictureCalibration(own);
}

bool MeasureBridge::Command(int code) {
    if (!picture.HasImage() || !measure || !measurelib::CQVMeasure::MenuItemEvent(code, measure.get())) {
        return false;
    }
    // Reached only after the object took the command, so a refused one leaves both records as they
    // were.
    lastCode = code;
    selectedUnit = measurelib::CQVMeasure::GetCurSelItem();
    return true;
}

bool MeasureBridge::ToggleUnitLock() {
    if (!picture.HasImage() || !measure ||
        !measurelib::CQVMeasure::MenuItemEvent(measurelib::CQVMeasure::kLock, measure.get())) {
        return false;
    }
    lastCode = measurelib::CQVMeasure::kLock;
    // Flipped here instead of read back, so it stays in step only while lock commands come through
    // this method.
    unitsLocked = !unitsLocked;
    return true;
}

void MeasureBridge::ShowScaleLine(int flag) {
    if (!picture.HasImage() || !measure) {
        return;
    }
    scaleLineShown = flag;
    measure->ScaleLine(flag);
}

void MeasureBridge::DeleteAllUnits() {
    if (measure) {
        measure->DeleteAllUnit();
    }
}

int MeasureBridge::CurrentTool() {
    if (!picture.HasImage() || !measure) {
        return 0;
    }
    // Refreshes the record as well as returning it; the early return of 0 leaves the record alone.
    selectedUnit = measurelib::CQVMeasure::GetCurSelItem();
    return selectedUnit;
}

void MeasureBridge::MouseEvent(measurelib::MouseEvent event, const PictureViewport& viewport,
                               const QPoint& point) {
    if (!picture.HasImage() || !measure) {
        return;
    }
    // With point (50, 40), scroll (100, 0) and the picture drawn from (120, 10), this gives (150,
    // 40), and the object receives (30, 30).
    const QPoint scrolled = point + viewport.ScrollPosition();
    const QRect& drawn = view.ImageRect();
    if (!drawn.contains(scrolled)) {
        return;
    }
    measure->OnMouse(event, scrolled - drawn.topLeft());
}

void MeasureBridge::Paint(QPainter& painter, const QRect& rect, float scale, bool onPaper) {
    if (!measure) {
        return;
    }
    // Screen and saved pictures pass the scale on; paper also makes lines and labels grow with it.
    measure->SetScale(scale);
    if (onPaper) {
        measure->SetInfoFrmZoom(1, scale);
    }
    measure->DrawAllUnit(painter, rect);
    if (onPaper) {
        // Undoes the paper setting, which would otherwise stay on the object for the next screen
        // paint.
        measure->SetInfoFrmZoom(0, 1.0f);
    }
}

}  // namespace picture
