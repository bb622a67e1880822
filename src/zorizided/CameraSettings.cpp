/*
 * Gives one camera its start values, carries its settings to and from an INI section, and works
 * out the sensor gain they ask for. Two tables of keys serve both Write and Read, which differ
 * only in the lambda they pass; the exposure is a double and is handled beside them. Read does not
 * check ranges, so values from a file need FitTo before a device sees them.
 */
#include "CameraSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ControlRanges.h"
#include "platform/IniFile.h"

namespace zorizided {
namespace {

constexpr double kDbPerAnalogStep = 0.3;

// One table of every stored value, so writing and reading never drift apart.
template <class Settings, class Visit>
void ForEachValue(Settings& s, Visit&& visit) {
    // The keys are the file format: after renaming one, Read no longer finds the stored number and
    // keeps the current value.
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
    // Index 0 is blue and index 2 red, here and in the gains.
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

// Separate from the numbers because a bool passes through the file as 0 or 1. Settings is deduced
// const when writing and mutable when reading.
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

// Sets just what depends on the model, plus the black level; the rest comes from the member
// initialisers.
CameraSettings CameraSettings::Defaults(const CameraModel& model) {
    CameraSettings s;
    s.analogGain = model.analogGainDefault;
    s.gainValue = model.gainValueDefault;
    s.aeTarget = model.colour ? 110 : 60;
    s.exposureMs = model.colour ? 20 : 50;
    s.processing.blackLevel = 8;  // the sensor's pedestal
    return s;
}

// Black level, levels, mirroring and flat field stay untouched, as does everything outside the
// processing settings.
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
    // Here gainValue is a percentage, so 250 means a factor of 2.5, and analogGain is ignored.
    if (model.gainMode == 2) {
        return gainValue / 100.0;
    }
    if (model.analogGainInDb) {
        // Amplitude decibels, hence the 20: step 20 is 6 dB, and 10^(6/20) is about 2.
        return std::pow(10.0, analogGain * kDbPerAnalogStep / 20.0);
    }
    return double(analogGain);
}

void CameraSettings::Write(platform::IniFile& file, const std::string& section) const {
    ForEachValue(*this, [&](const char* key, const int& value) { file.SetInt(section, key, value); });
    ForEachSwitch(*this,
                  [&](const char* key, const bool& value) { file.SetInt(section, key, value ? 1 : 0); });
    // Milliseconds as a decimal number: whole microseconds overflow an int beyond 35 minutes.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", exposureMs);
    file.Set(section, "exposureMs", text);
}

void CameraSettings::Read(const platform::IniFile& file, const std::string& section) {
    // The current value is also the fallback.
    ForEachValue(*this, [&](const char* key, int& value) { value = file.GetInt(section, key, value); });
    ForEachSwitch(
        *this, [&](const char* key, bool& value) { value = file.GetInt(section, key, value ? 1 : 0) != 0; });
    const std::string text = file.Get(section, "exposureMs");
    char* end = nullptr;
    const double ms = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "20ms" stops at the m and is refused. A refused text leaves
    // exposureMs alone, since the older key counts only when this one is absent or empty.
    if (!text.empty() && end != nullptr && *end == '\0' && std::isfinite(ms) && ms > 0) {
        exposureMs = ms;
    } else if (const int us = file.GetInt(section, "exposureUs", 0); text.empty() && us > 0) {
        exposureMs = us / 1000.0;  // a file written before: whole microseconds, good below 35 minutes
    }
}

void CameraSettings::FitTo(const CameraModel& model) {
    const CameraSettings defaults = Defaults(model);
    aeState = aeState != 0 ? 1 : 0;
    aeLock = aeLock != 0 ? 1 : 0;
    aeTarget = std::clamp(aeTarget, kAeTargetMin, kAeTargetMax);
    longExposure = longExposure != 0 && model.longExposure ? 1 : 0;
    analogGain = std::clamp(analogGain, model.analogGainMin, model.analogGainMax);
    gainValue = std::clamp(gainValue, model.gainValueMin, model.gainValueMax);
    // Any value but 1 becomes 2, as does 1 on a model without the high speed.
    frameSpeed = model.frameSpeed && frameSpeed == 1 ? 1 : 2;
    dataWide16 = dataWide16 != 0 && model.wide16 ? 1 : 0;
    autoLevels = autoLevels != 0 ? 1 : 0;
    // Must precede the std::min below, which would let NaN through because comparisons with it are
    // false.
    if (!std::isfinite(exposureMs) || exposureMs <= 0) {
        exposureMs = defaults.exposureMs;
    }
    exposureMs = std::min(exposureMs, double(kLongExposureMsMax));
    ProcessingSettings& p = processing;
    p.blackLevel = std::clamp(p.blackLevel, 0, 255);
    for (int& b : p.blackBalance) {
        b = std::clamp(b, -255, 255);
    }
    for (int& g : p.gains) {
        g = std::clamp(g, kColourGainMin, kColourGainMax);
    }
    p.gammaValue = std::clamp(p.gammaValue, kGammaMin, kGammaMax);
    p.contrastValue = std::clamp(p.contrastValue, kContrastMin, kContrastMax);
    p.saturationValue = std::clamp(p.saturationValue, kSaturationMin, kSaturationMax);
    p.levelsLow = std::clamp(p.levelsLow, 0, 255);
    // Needs levelsLow already clamped, as it is the lower bound: 300 and 100 become 255 and 255. A
    // bound above 255 would make std::clamp undefined.
    p.levelsHigh = std::clamp(p.levelsHigh, p.levelsLow, 255);
    if (!model.colour) {
        // A monochrome camera has no colour gains or colour stages to carry over.
        p.gains = defaults.processing.gains;
        p.colorEnhancement = false;
        p.monochrome = false;
        p.sharpDemosaic = false;
    }
}

}  // namespace zorizided
