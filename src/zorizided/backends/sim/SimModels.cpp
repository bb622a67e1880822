#include "backends/sim/SimModels.h"

namespace zorizided {
namespace {

// The fluorescence models (codes 9, 10, 11): 16-bit data, analog gain in 0.3 dB steps, long exposure and the
// averaging capture modes.
void MakeFluorescenceModel(CameraModel& model) {
    model.wide16 = true;
    model.gainMode = 1;
    model.analogGainInDb = true;
    model.analogGainMin = 0;
    model.analogGainMax = 80;
    model.analogGainDefault = 0;
    model.longExposure = true;
    model.captureModes = true;
}

std::vector<CameraModel> BuildModels() {
    std::vector<CameraModel> models;

    CameraModel c130;  // small colour camera for routine work
    c130.code = 2;
    c130.name = "ZR-C130 Colour";
    c130.productId = 0x6002;
    c130.resolutions = {{1280, 1024}, {640, 512}};
    c130.colour = true;
    c130.gainMode = 2;
    c130.rowTimeUs = 24;
    c130.exposureMaxRows = 5000;  // ms for gain-value cameras
    models.push_back(c130);

    CameraModel c500;  // 5 MP colour, gain in percent
    c500.code = 4;
    c500.name = "ZR-C500 Colour";
    c500.productId = 0x6004;
    c500.resolutions = {{2592, 1944}, {1296, 972}, {648, 486}};
    c500.colour = true;
    c500.wide16 = true;
    c500.gainMode = 2;
    c500.rowTimeUs = 25;
    c500.exposureMaxRows = 5000;
    models.push_back(c500);

    CameraModel c300;  // 3 MP colour with analog gain and long exposure
    c300.code = 7;
    c300.name = "ZR-C300L Colour";
    c300.productId = 0x6007;
    c300.resolutions = {{2048, 1536}, {1024, 768}};
    c300.colour = true;
    c300.gainMode = 1;
    c300.analogGainMin = 1;
    c300.analogGainMax = 8;
    c300.rowTimeUs = 28;
    c300.exposureMaxRows = 40000;
    c300.longExposure = true;
    models.push_back(c300);

    CameraModel m140;  // cooled monochrome for fluorescence, 16-bit
    m140.code = 9;
    m140.name = "ZR-M140F Mono";
    m140.productId = 0x6009;
    m140.resolutions = {{1392, 1040}, {696, 520}};
    m140.rowTimeUs = 40;
    m140.exposureMaxRows = 60000;
    MakeFluorescenceModel(m140);
    models.push_back(m140);

    CameraModel c200;  // cooled colour for fluorescence, 16-bit
    c200.code = 10;
    c200.name = "ZR-C200F Colour";
    c200.productId = 0x600A;
    c200.resolutions = {{1920, 1080}, {960, 540}};
    c200.colour = true;
    c200.rowTimeUs = 30;
    c200.exposureMaxRows = 60000;
    MakeFluorescenceModel(c200);
    models.push_back(c200);

    CameraModel m500;  // 5 MP monochrome, 16-bit, fixed exposure range
    m500.code = 11;
    m500.name = "ZR-M500F Mono";
    m500.productId = 0x600B;
    m500.resolutions = {{2448, 2048}, {1224, 1024}};
    m500.rowTimeUs = 22;
    m500.exposureMaxRows = 65535;
    m500.fixedExposureRange = true;
    m500.exposureMin = 1;
    m500.exposureMax = 20000;
    MakeFluorescenceModel(m500);
    models.push_back(m500);

    // Pictures of the simulated cameras say where they come from.
    for (CameraModel& model : models) {
        model.vendor = "Halvicap simulated camera";
    }
    return models;
}

}  // namespace

const std::vector<CameraModel>& SimModels() {
    static const std::vector<CameraModel> models = BuildModels();
    return models;
}

const CameraModel* FindSimModel(int code) {
    for (const CameraModel& model : SimModels()) {
        if (model.code == code) {
            return &model;
        }
    }
    return nullptr;
}

}  // namespace zorizided
