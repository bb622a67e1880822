/*
 * Copies the sensor's settings under the lock and calls the device after releasing it, so a slow
 * device cannot stall the processing thread. Needs a current camera.
 */
#include "CameraState.h"

namespace zorizided {

SensorSettings CameraState::Sensor() const {
    SensorSettings s;
    s.exposureMs = settings.exposureMs;
    s.gain = settings.SensorGain(device->Model());
    s.highSpeed = settings.frameSpeed == 1;
    s.wide16 = settings.dataWide16 != 0;
    return s;
}

void CameraState::ApplySensor(bool restartExposure) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(lock);
        sensor = Sensor();
    }
    device->Apply(sensor, restartExposure);
}

}  // namespace zorizided
