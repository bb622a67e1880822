// The picture view's side of measurement: the measurement object made with the view, the tool commands it
// records, mouse input on the drawn picture and the units drawn over the picture.
#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

class QPainter;
class QWidget;

namespace measurelib {
class CQVMeasure;
enum class MouseEvent;
}  // namespace measurelib

namespace picture {

class PictureDocument;
class PictureViewState;
class PictureViewport;

class MeasureBridge {
public:
    MeasureBridge(const PictureDocument& picture, const PictureViewState& view);
    ~MeasureBridge();
    MeasureBridge(const MeasureBridge&) = delete;
    MeasureBridge& operator=(const MeasureBridge&) = delete;

    // The measurement object; null until Create (compare panes and the command line tool go without).
    measurelib::CQVMeasure* Object() const { return measure.get(); }
    // What the tool bar last asked for, the tool it left selected, the scale bar and the lock.
    int LastCode() const { return lastCode; }
    int SelectedUnit() const { return selectedUnit; }
    int ScaleLineShown() const { return scaleLineShown; }
    bool UnitsLocked() const { return unitsLocked; }

    // A new object starts with no tool, no scale bar and no lock; what the bridge records follows it.
    void Create(QWidget* view);
    // The measurement takes the open picture's own scale, when it carries one, until the next picture.
    void AdoptPictureScale();
    // The operations do nothing without a picture or without the object; DeleteAllUnits works without
    // a picture.
    bool Command(int code);
    bool ToggleUnitLock();
    void ShowScaleLine(int flag);
    void DeleteAllUnits();
    int CurrentTool();
    // A mouse event at a view client point, forwarded when it falls on the picture as drawn last.
    void MouseEvent(measurelib::MouseEvent event, const PictureViewport& view, const QPoint& point);
    // The units over the picture drawn into `rect` at `scale`; on paper lines and labels grow with it.
    void Paint(QPainter& painter, const QRect& rect, float scale, bool onPaper);

private:
    const PictureDocument& picture;
    const PictureViewState& view;
    std::unique_ptr<measurelib::CQVMeasure> measure;
    int lastCode = 10;
    int selectedUnit = 0;
    int scaleLineShown = 0;
    bool unitsLocked = false;
};

}  // namespace picture
