#include "CameraSettings.h"

#include <cmath>

#include "platform/IniFile.h"

namespace zorizided {
namespace {

constexpr double kDbPerAnalogStep = 0.3;

// One table of every stored value, so writing and reading never drift apart.
template <class Settings, class Visit>
void ForEachValue(Settings& s, Visit&& visit) {
    visit("aeState", s.aeState);
    visit("aeLock", s.aeLock);
    visit("aeTarget", s.aeTarget);
    visit("longExposure", s.longExposure);
    visit("analogGain", s.analogGain);
    visit("gainValue", s.gainValue);
    visit("frameSpeed", s.frameSpeed);
    visit("dataWide16", s.dataWide16);
    visit("autoLevels", s.autoLevels);
    auto& p = s.processing;
    visit("blackLevel", p.blackLevel);
    visit("blackBalanceB", p.blackBalance[0]);
    visit("blackBalanceG", p.blackBalance[1]);
    visit("blackBalanceR", p.blackBalance[2]);
    visit("gainBlue", p.gains[0]);
    visit("gainGreen", p.gains[1]);
    visit("gainRed", p.gains[2]);
    visit("gammaValue", p.gammaValue);
    visit("contrastValue", p.contrastValue);
    visit("saturationValue", p.saturationValue);
    visit("levelsLow", p.levelsLow);
    visit("levelsHigh", p.levelsHigh);
}

template <class Settings, class Visit>
void ForEachSwitch(Settings& s, Visit&& visit) {
    auto& p = s.processing;
    visit("gammaOn", p.gammaOn);
    visit("contrastOn", p.contrastOn);
    visit("saturationOn", p.saturationOn);
    visit("colorEnhancement", p.colorEnhancement);
    visit("monochrome", p.monochrome);
    visit("sharpDemosaic", p.sharpDemosaic);
    visit("mirrorHorizontal", p.mirrorHorizontal);
    visit("mirrorVertical", p.mirrorVertical);
    visit("flatField", p.flatField);
}

}  // namespace

CameraSettings CameraSettings::Defaults(const CameraModel& model) {
    CameraSettings s;
    s.analogGain = model.analogGainDefault;
    s.gainValue = model.gainValueDefault;
    s.aeTarget = model.colour ? 110 : 60;
    s.exposureMs = model.colour ? 20 : 50;
    s.processing.blackLevel = 8;  // the sensor's pedestal
    return s;
}

void CameraSettings::ResetColour(const CameraSettings& defaults) {
    const ProcessingSettings& d = defaults.processing;
    ProcessingSettings& p = processing;
    p.gains = d.gains;
    p.blackBalance = d.blackBalance;
    p.gammaOn = d.gammaOn;
    p.gammaValue = d.gammaValue;
    p.contrastOn = d.contrastOn;
    p.contrastValue = d.contrastValue;
    p.saturationOn = d.saturationOn;
    p.saturationValue = d.saturationValue;
    p.colorEnhancement = d.colorEnhancement;
    p.monochrome = d.monochrome;
    p.sharpDemosaic = d.sharpDemosaic;
}

double CameraSettings::SensorGain(const CameraModel& model) const {
    if (model.gainMode == 2) {
        return gainValue / 100.0;
    }
    if (model.analogGainInDb) {
        return std::pow(10.0, analogGain * kDbPerAnalogStep / 20.0);
    }
    return double(analogGain);
}

void CameraSettings::Write(platform::IniFile& file, const std::string& section) const {
    ForEachValue(*this, [&](const char* key, const int& value) { file.SetInt(section, key, value); });
    ForEachSwitch(*this,
                  [&](const char* key, const bool& value) { file.SetInt(section, key, value ? 1 : 0); });
    file.SetInt(section, "exposureUs", int(std::lround(exposureMs * 1000)));
}

void CameraSettings::Read(const platform::IniFile& file, const std::string& section) {
    ForEachValue(*this, [&](const char* key, int& value) { value = file.GetInt(section, key, value); });
    ForEachSwitch(
        *this, [&](const char* key, bool& value) { value = file.GetInt(section, key, value ? 1 : 0) != 0; });
    exposureMs = file.GetInt(section, "exposureUs", int(std::lround(exposureMs * 1000))) / 1000.0;
}

}  // namespace zorizided
