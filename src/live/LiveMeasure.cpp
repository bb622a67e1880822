/*
 * Holds the units measured on the live image and keeps them matched to the camera's capture size
 * and shown region. Mouse input, painting, burning in and table writing go through
 * FollowCaptureSize before they use coordinates, so the units are in the present capture's pixels
 * by then. Tool choices and edits are handed to the wrapped measurement and followed by Changed,
 * on which the overlay layer reads the state again and repaints. How captures carry the units is
 * read from the store on construction and written back when it changes.
 */
#include "live/LiveMeasure.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include "camera/ZORIzided.h"
#include "measurelib/Table.h"
#include "picture/OverlayBurnIn.h"
#include "platform/AtomicFile.h"
#include "platform/ReasonText.h"
#include "platform/Settings.h"

namespace live {

namespace {

const QString kCarryKey = QStringLiteral("LiveMeasure/carry");

}  // namespace

// A camera read that fails leaves its part of the view at the defaults, while the other part is
// still filled in.
measurelib::UnitsView LiveUnitsView() {
    measurelib::UnitsView view;
    // The shown region is in the preview's pixels; the units are in a capture's.
    QRect region;
    int width = 0;
    int height = 0;
    if (ZORIzidedGetShowRect(&region) == 1 && ZORIzidedGetCaptureImageSize(&width, &height) == 1 &&
        !region.isEmpty()) {
        // Scales the region's corner from preview to capture pixels: a region at x 100 and 800
        // wide, with captures 1600 wide, gives 100 * 1600 / 800 = 200. The isEmpty check above
        // keeps the divisors from being zero.
        view.origin = {region.x() * double(width) / region.width(),
                       region.y() * double(height) / region.height()};
    }
    CameraCurParameter current;
    if (ZORIzidedGetCurParameter(&current) == 1) {
        view.mirrorHorizontal = current.mirrorHorizontal != 0;
        view.mirrorVertical = current.mirrorVertical != 0;
    }
    return view;
}

LiveMeasure::LiveMeasure(platform::Settings* store, const measurelib::CQVMeasure& pictures)
    : store(store), measure(std::make_unique<measurelib::CQVMeasure>(nullptr, pictures)) {
    if (store != nullptr) {
        const int kept = store->Value(kCarryKey, 0).toInt();
        // A stored number is cast only when it names an enumerator: 2 gives Csv, while 3 or -1
        // falls back to None. Csv must stay the last enumerator for this check to hold.
        carry = kept >= 0 && kept <= int(Carry::Csv) ? Carry(kept) : Carry::None;
    }
}

LiveMeasure::~LiveMeasure() = default;

void LiveMeasure::SetView(QWidget* layer) {
    measure->SetView(layer);
    measurelib::CQVMeasure::CreateCursor();
}

void LiveMeasure::ChooseTool(std::optional<int> code) {
    // Set before Changed goes out, because the overlay layer asks Measuring() in its slot to
    // decide whether it takes the mouse. With no tool, the measurement itself is put back to
    // select.
    measuring = code.has_value();
    measurelib::CQVMeasure::MenuItemEvent(code.value_or(measurelib::CQVMeasure::kSelect), measure.get());
    Q_EMIT Changed();
}

bool LiveMeasure::Shown() const {
    return !measure->Units().Units().empty() || measure->Units().Pending().has_value();
}

void LiveMeasure::FollowCaptureSize() {
    cv::Size now;
    if (ZORIzidedGetCaptureImageSize(&now.width, &now.height) != 1 || now.empty()) {
        return;
    }
    // The first successful look just records the size. After that, going from 1600x1200 to 800x600
    // rescales the units by 0.5 both ways. A failed read returns earlier and keeps the old size,
    // so the next good read still scales from the right one.
    if (!unitsIn.empty() && now != unitsIn) {
        measure->Units().Rescale(double(now.width) / unitsIn.width, double(now.height) / unitsIn.height);
        Q_EMIT Changed();
    }
    unitsIn = now;
}

void LiveMeasure::OnMouse(Mouse event, const QPoint& at) {
    FollowCaptureSize();
    measure->OnMouse(event, at);
    // The measurement repaints the layer itself while the mouse moves; nothing else follows it.
    if (event != Mouse::Move) {
        Q_EMIT Changed();
    }
}

void LiveMeasure::CancelUnit() {
    measure->CancelUnit();
    Q_EMIT Changed();
}

void LiveMeasure::DeleteSelected() {
    measure->DeleteSelectedUnit();
    Q_EMIT Changed();
}

void LiveMeasure::RunCommand(int code) {
    // Both are copies taken before the command runs; references would follow the change and the
    // comparison below would find no difference.
    const measurelib::Calibration before = measure->CurrentCalibration();
    const auto items = measure->Calibrations().Items();
    measurelib::CQVMeasure::MenuItemEvent(code, measure.get());
    if (!(measure->CurrentCalibration() == before) || measure->Calibrations().Items() != items) {
        Q_EMIT CalibrationsChanged();
    }
    Q_EMIT Changed();
}

void LiveMeasure::DeleteAll() {
    measure->DeleteAllUnit();
    Q_EMIT Changed();
}

void LiveMeasure::Paint(QPainter& painter, const QRect& layer, double scale) {
    FollowCaptureSize();
    // Scale and view are set on each paint, before drawing, since zoom, crop and mirroring may
    // have changed since the last one.
    measure->SetScale(float(scale));
    measure->SetUnitsView(LiveUnitsView());
    measure->DrawAllUnit(painter, layer);
}

void LiveMeasure::SetCarrying(Carry how) {
    if (how == carry) {
        return;
    }
    carry = how;
    if (store != nullptr) {
        store->SetValue(kCarryKey, int(carry));
    }
}

std::function<void(cv::Mat&)> LiveMeasure::Burner() {
    if (carry != Carry::BurnIn) {
        return {};
    }
    FollowCaptureSize();
    return picture::UnitsBurner(measure->Units(), LiveUnitsView(), measure->CurrentCalibration(),
                                measure->Precision());
}

bool LiveMeasure::WriteTableBeside(const QString& picture, QString* error) {
    // True also means there was nothing to write, so callers can treat false purely as a failed
    // write.
    if (carry != Carry::Csv || measure->Units().Units().empty()) {
        return true;
    }
    FollowCaptureSize();
    const measurelib::Calibration& calibration = measure->CurrentCalibration();
    // The suffix is added to the whole name: "a.jpg" gets "a.jpg.csv", which keeps the tables of
    // "a.jpg" and "a.png" apart.
    const std::string path = (picture + QStringLiteral(".csv")).toStdString();
    std::string reason;
    if (platform::WriteFileAtomically(
            path,
            measurelib::TableText(measurelib::TableRows(measure->Units().Units(), calibration), calibration,
                                  measure->Precision()),
            &reason)) {
        return true;
    }
    if (error != nullptr) {
        *error =
            QCoreApplication::translate("live", "The measurements were not written beside the picture: ") +
            platform::ReasonText(reason);
    }
    return false;
}

}  // namespace live
