// Measuring on the live image: the pictures' measurement (units, tools, calibration and table dialogs) over
// the camera's picture. The units are held in the pixels of a captured full frame, unmirrored, so that they
// stay on the specimen through zoom, scrolling, mirroring, crop and full screen; lengths are converted by
// the calibrations the pictures use. Captures carry the units when the user asks: burnt in, or as a CSV
// table beside the picture.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <opencv2/core.hpp>

#include "measurelib/QVMeasure.h"

class QPainter;
class QPoint;
class QRect;
class QWidget;

namespace platform {
class Settings;
}

namespace live {

class LiveMeasure : public QObject {
    Q_OBJECT
public:
    // The order the section's list shows them in.
    enum class Carry { None, BurnIn, Csv };

    // `store` keeps how captures carry the units (may be null); `pictures` is the picture view's
    // measurement, whose calibrations and precision these units share.
    LiveMeasure(platform::Settings* store, const measurelib::CQVMeasure& pictures);
    ~LiveMeasure() override;

    measurelib::CQVMeasure& Measure() { return *measure; }
    // The window the units are drawn in and the dialogs belong to (the live image's overlay layer).
    void SetView(QWidget* layer);

    // A menu code of the measurement (a tool's, select's); nothing chosen gives the mouse back to the image.
    void ChooseTool(std::optional<int> code);
    bool Measuring() const { return measuring; }
    // Something to draw: units, or one being drawn.
    bool Shown() const;
    // The mouse on the layer, in layer pixels; Escape and right click drop the unit being drawn, Delete
    // removes the selected one.
    using Mouse = measurelib::MouseEvent;
    void OnMouse(Mouse event, const QPoint& at);
    void CancelUnit();
    void DeleteSelected();
    // The measurement's dialogs: calibrate with the newest line, the calibrations, the table.
    void RunCommand(int code);
    void DeleteAll();

    // The units over the live image on a layer covering the image control, `scale` layer pixels per
    // captured pixel; the camera's crop and mirroring are read fresh.
    void Paint(QPainter& painter, const QRect& layer, double scale);

    Carry Carrying() const { return carry; }
    void SetCarrying(Carry how);
    // The burn-in step of a capture now: empty unless the units are to be burnt in and there are some.
    std::function<void(cv::Mat&)> Burner();
    // After a picture was saved: the table beside it ("<picture>.csv") when asked for. False with the file
    // and the reason in *error when it cannot be written.
    bool WriteTableBeside(const QString& picture, QString* error);

Q_SIGNALS:
    // The units, the tool or the mouse's owner changed.
    void Changed();
    // A calibration was made or chosen here: lists of calibrations show it.
    void CalibrationsChanged();

private:
    // The units follow a change of the capture resolution, staying on the same features.
    void FollowCaptureSize();

    platform::Settings* store;
    std::unique_ptr<measurelib::CQVMeasure> measure;
    // The capture size the units are held in (empty before the first look).
    cv::Size unitsIn;
    bool measuring = false;
    Carry carry = Carry::None;
};

// The live image's place in the units' plane, as the camera shows it now.
measurelib::UnitsView LiveUnitsView();

}  // namespace live
