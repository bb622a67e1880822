#include "picture/Adjustments.h"

#include <opencv2/core.hpp>
#include <vector>

#include "picture/PictureDocument.h"

namespace picture {

void Adjustments::SetBrightness(int value) {
    brightness = value;
    Requested();
}

void Adjustments::SetGammaPercent(int value) {
    gammaPercent = value;
    Requested();
}

void Adjustments::SetContrast(int value) {
    contrast = value;
    Requested();
}

void Adjustments::SetSaturation(int value) {
    saturation = value;
    Requested();
}

void Adjustments::SetLevels(int black, int white) {
    levelsBlack = black;
    levelsWhite = white;
    Requested();
}

void Adjustments::SetWake(std::function<void()> function) {
    wake = std::move(function);
}

void Adjustments::Requested() {
    if (wake) {
        wake();
    }
}

bool Adjustments::Pending() const {
    return saturation != appliedSaturation || brightness != appliedBrightness ||
           contrast != appliedContrast || gammaPercent != appliedGamma || levelsBlack != appliedLevelsBlack ||
           levelsWhite != appliedLevelsWhite;
}

void Adjustments::Reset() {
    brightness = appliedBrightness = 0;
    contrast = appliedContrast = 0;
    saturation = appliedSaturation = 0;
    levelsBlack = appliedLevelsBlack = 0;
    gammaPercent = appliedGamma = 100;
    levelsWhite = appliedLevelsWhite = 255;
}

// Always from the base, so moving a slider back and forth never accumulates rounding. A step also runs
// once when its value has just returned to neutral, which shows the neutral mapping. The table steps are
// chained into one pass, which maps 8-bit samples exactly as applying them one after another would.
bool Adjustments::RecomputePreview(PictureDocument& picture) {
    std::lock_guard guard(picture.Lock());
    kit::CxImage* base = picture.Base();
    kit::CxImage* current = picture.Current();
    if (!picture.HasImage() || base == nullptr) {
        return false;
    }
    std::vector<std::array<std::uint8_t, 256>> tables;
    if (brightness != 0 || appliedBrightness != 0) {
        appliedBrightness = brightness.load();
        tables.push_back(kit::BrightnessContrastTable(appliedBrightness, 0));
    }
    if (contrast != 0 || appliedContrast != 0) {
        appliedContrast = contrast.load();
        tables.push_back(kit::BrightnessContrastTable(0, appliedContrast));
    }
    if (gammaPercent != 100 || appliedGamma != 100) {
        appliedGamma = gammaPercent.load();
        tables.push_back(kit::GammaTable(static_cast<float>(appliedGamma) * 0.01f));
    }
    const bool saturate = saturation != 0 || appliedSaturation != 0;
    if (saturate) {
        appliedSaturation = saturation.load();
    }
    appliedLevelsBlack = levelsBlack.load();
    appliedLevelsWhite = levelsWhite.load();
    const auto levels = kit::LevelsTable(appliedLevelsBlack, appliedLevelsWhite);
    if (!saturate) {
        tables.push_back(levels);
    }
    if (base->IsDeep()) {
        // 16-bit samples are interpolated within each table, so they go through them one by one.
        current->Copy(*base);
        for (const auto& table : tables) {
            current->ApplyLut(table);
        }
    } else {
        std::array<std::uint8_t, 256> chained{};
        for (int i = 0; i < 256; ++i) {
            chained[i] = static_cast<std::uint8_t>(i);
        }
        for (const auto& table : tables) {
            chained = kit::ChainTables(chained, table);
        }
        current->CopyMapped(*base, chained);
    }
    if (saturate) {
        current->Saturate(appliedSaturation);
        current->ApplyLut(levels);
    }
    return true;
}

void Adjustments::ComputeHistogram(const PictureDocument& picture) {
    histogram.fill(0);
    std::lock_guard guard(picture.Lock());
    const kit::CxImage* base = picture.Base();
    if (!picture.HasImage() || base == nullptr) {
        return;
    }
    cv::Mat samples = base->Pixels();
    if (samples.depth() != CV_8U) {
        samples.convertTo(samples, CV_8U, 1.0 / 256.0);
    }
    // A grey pixel counts as three equal samples, as the 24-bit form has.
    const int perPixel = samples.channels() == 1 ? 3 : 1;
    long long counts[256] = {};
    for (int y = 0; y < samples.rows; ++y) {
        const std::uint8_t* row = samples.ptr<std::uint8_t>(y);
        const int n = samples.cols * samples.channels();
        for (int x = 0; x < n; ++x) {
            counts[row[x]] += perPixel;
        }
    }
    for (int i = 0; i < 256; ++i) {
        histogram[i] = static_cast<int>(counts[i] / 3);
    }
    // 0.0001 in single precision is slightly below 0.0001, so 100 × 100 pixels give a threshold of 0.
    const long double q = 0.0001f;
    const auto threshold = static_cast<long long>(static_cast<long double>(samples.cols) *
                                                  static_cast<long double>(samples.rows) * q);
    autoBlack = 0;
    for (int i = 0; i < 256; ++i) {
        if (histogram[i] >= threshold) {
            autoBlack = i;
            break;
        }
    }
    autoWhite = 255;
    for (int i = 255; i >= 0; --i) {
        if (histogram[i] >= threshold) {
            autoWhite = i;
            break;
        }
    }
}

}  // namespace picture
