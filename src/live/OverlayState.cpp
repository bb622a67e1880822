/*
 * Holds the overlays and the burn-in switch, read from the store at construction if there is one.
 * Each setter ignores an equal value and otherwise ends in Keep, so Changed means a real
 * difference and a listener that sets the same values again starts no loop.
 */
#include "live/OverlayState.h"

#include "platform/Settings.h"

namespace live {

namespace {

const QString kOverlaysKey = QStringLiteral("LiveOverlays/overlays");
const QString kBurnInKey = QStringLiteral("LiveOverlays/burnIn");

}  // namespace

measurelib::Overlays StoredOverlays(const platform::Settings& store) {
    return measurelib::Overlays::FromMap(store.Value(kOverlaysKey).toMap());
}

OverlayState::OverlayState(platform::Settings* store, CalibrationSource calibration)
    : store(store), calibration(std::move(calibration)) {
    if (store != nullptr) {
        overlays = StoredOverlays(*store);
        burnIn = store->Value(kBurnInKey, false).toBool();
    }
}

void OverlayState::SetOverlays(const measurelib::Overlays& changed) {
    if (changed == overlays) {
        return;
    }
    overlays = changed;
    Keep();
}

void OverlayState::SetShown(measurelib::OverlayKind kind, bool shown) {
    measurelib::Overlays changed = overlays;
    changed.Look(kind).shown = shown;
    SetOverlays(changed);
}

void OverlayState::SetBurnIn(bool on) {
    if (on == burnIn) {
        return;
    }
    burnIn = on;
    Keep();
}

// Writes both values whichever changed, and before the signal, so a receiver that reads the store
// finds the new ones.
void OverlayState::Keep() {
    if (store != nullptr) {
        store->SetValue(kOverlaysKey, overlays.ToMap());
        store->SetValue(kBurnInKey, burnIn);
    }
    Q_EMIT Changed();
}

}  // namespace live
