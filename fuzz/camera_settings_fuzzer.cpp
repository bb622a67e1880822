// The camera library's settings file: capture configuration, parameter groups and each model's start-up
// settings, read as a new start of the library reads them and fitted to every simulated model.
#include "FuzzInput.h"
#include "ParameterStore.h"
#include "backends/sim/SimModels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("camera.ini", {data, size});
    zorizided::CameraState state;
    zorizided::LastError errors;
    const zorizided::ParameterStore store(path, state, errors);
    for (const zorizided::CameraModel& model : zorizided::SimModels()) {
        zorizided::CameraSettings startup = zorizided::CameraSettings::Defaults(model);
        store.ReadStartup(model.code, &startup);
        startup.FitTo(model);
        startup.SensorGain(model);
        for (const zorizided::ParameterStore::Group& group : store.Groups()) {
            zorizided::CameraSettings fitted = group.settings;
            fitted.FitTo(model);
            fitted.SensorGain(model);
        }
    }
    return 0;
}
