// The live overlays as the user set them: kept in the program's settings store, read by the live panel's
// overlay layer and by captures that burn them in, changed by the capture tool bar and the overlay section.
#pragma once

#include <QObject>
#include <functional>

#include "measurelib/LiveOverlays.h"

namespace platform {
class Settings;
}

namespace live {

// The overlays kept in `store`, the defaults where it holds none.
measurelib::Overlays StoredOverlays(const platform::Settings& store);

class OverlayState : public QObject {
    Q_OBJECT
public:
    using CalibrationSource = std::function<measurelib::Calibration()>;

    // `store` may be null (nothing is kept); `calibration` gives the calibration the program measures with.
    OverlayState(platform::Settings* store, CalibrationSource calibration);

    const measurelib::Overlays& Overlays() const { return overlays; }
    void SetOverlays(const measurelib::Overlays& changed);
    void SetShown(measurelib::OverlayKind kind, bool shown);
    // Captures carry the overlays burnt in only when asked: off by default, so raw data stays raw.
    bool BurnIn() const { return burnIn; }
    void SetBurnIn(bool on);
    measurelib::Calibration Calibration() const { return calibration(); }

Q_SIGNALS:
    void Changed();

private:
    void Keep();

    platform::Settings* store;
    CalibrationSource calibration;
    measurelib::Overlays overlays;
    bool burnIn = false;
};

}  // namespace live
