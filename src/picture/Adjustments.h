// The adjustments of the open picture: the values the sliders and the levels dialog request, the values the
// preview last applied, the preview recomputation the worker runs, and the histogram with its automatic
// black and white points.
#pragma once

#include <array>
#include <atomic>
#include <functional>

namespace picture {

class PictureDocument;

class Adjustments {
public:
    // The user-interface thread writes the requests, the preview worker reads them and writes the applied
    // twins, so each is a single atomic value.
    int Brightness() const { return brightness; }
    int GammaPercent() const { return gammaPercent; }
    int Contrast() const { return contrast; }
    int Saturation() const { return saturation; }
    int LevelsBlack() const { return levelsBlack; }
    int LevelsWhite() const { return levelsWhite; }

    // Each request calls the wake function (the preview worker's), on the caller's thread.
    void SetBrightness(int value);
    void SetGammaPercent(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetLevels(int black, int white);
    // Set and cleared on the user-interface thread, the one that makes the requests.
    void SetWake(std::function<void()> wake);

    // A requested value differs from its applied twin: the preview is due.
    bool Pending() const;
    // Requests and applied values back to neutral. The caller holds the picture's lock, so the worker never
    // sees half of it.
    void Reset();
    // The picture's shown image := its base with every requested adjustment, in the fixed order. False
    // without a picture.
    bool RecomputePreview(PictureDocument& picture);

    // Counts per 8-bit value of the picture's base, with the automatic black and white points.
    void ComputeHistogram(const PictureDocument& picture);
    const std::array<int, 256>& Histogram() const { return histogram; }
    int AutoBlack() const { return autoBlack; }
    int AutoWhite() const { return autoWhite; }

private:
    void Requested();

    std::atomic<int> levelsBlack = 0, levelsWhite = 255, appliedLevelsBlack = 0, appliedLevelsWhite = 255;
    std::atomic<int> brightness = 0, appliedBrightness = 0, gammaPercent = 100, appliedGamma = 100;
    std::atomic<int> contrast = 0, appliedContrast = 0, saturation = 0, appliedSaturation = 0;
    std::function<void()> wake;
    std::array<int, 256> histogram{};
    int autoBlack = 0;
    int autoWhite = 255;
};

}  // namespace picture
