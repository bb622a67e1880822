// The processing chain: sensor frame → black level, flat field, colour gains, levels, gamma, contrast,
// saturation or monochrome, mirror. The display path scales first and colours the small image; the full
// path keeps the sensor's resolution and depth for captures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

#include "Device.h"

namespace zorizided {

// Neutral values of the colour controls.
inline constexpr int kGainUnit = 64;  // colour gains count 1/64
inline constexpr int kGammaNeutral = 100;
inline constexpr int kContrastNeutral = 50;
inline constexpr int kSaturationNeutral = 128;

struct ProcessingSettings {
    int blackLevel = 0;                        // 8-bit steps subtracted from every sample
    std::array<int, 3> blackBalance{0, 0, 0};  // extra per channel (B, G, R), from black balance
    std::array<int, 3> gains{kGainUnit, kGainUnit, kGainUnit};  // B, G, R in 1/64
    bool gammaOn = true;
    int gammaValue = kGammaNeutral;  // gamma = value / 100
    bool contrastOn = true;
    int contrastValue = kContrastNeutral;
    bool saturationOn = true;
    int saturationValue = kSaturationNeutral;
    bool colorEnhancement = false;  // saturation applies only with enhancement on
    bool monochrome = false;
    bool sharpDemosaic = false;
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
    int levelsLow = 0;
    int levelsHigh = 255;
    bool flatField = false;

    bool operator==(const ProcessingSettings&) const = default;
};

// Gains that undo the optics' fall-off, measured over the whole sensor at low resolution.
struct FlatField {
    cv::Mat gain;  // CV_32FC1 or CV_32FC3
    int version = 0;
};

// What the library measures on every frame, on the scaled image before colouring.
struct FrameStats {
    int channels = 0;
    std::array<double, 3> mean{};  // per channel (B, G, R or grey), 8-bit steps
    double saturatedFraction = 0;  // samples at the sensor's top in any channel
    // Histogram of the black-corrected, colour-balanced signal (what the levels act on).
    std::array<std::array<std::uint32_t, 256>, 3> histogram{};
    double outputMean = 0;  // mean brightness of the display image
};

class ProcessingChain {
public:
    void Configure(const ProcessingSettings& settings);
    const ProcessingSettings& Settings() const { return settings; }

    // The region of the frame scaled to `size` and processed; CV_8UC3 for colour, CV_8UC1 for grey.
    cv::Mat Display(const Frame& frame, cv::Rect region, cv::Size size, const FlatField* flat,
                    FrameStats* stats);
    // The region at full resolution and depth (8 or 16 bit), processed.
    cv::Mat Full(const Frame& frame, cv::Rect region, const FlatField* flat);

    // Bayer regions must start on the pattern's origin.
    static cv::Rect AlignRegion(cv::Rect region, const Frame& frame);
    // The region scaled to `size` and demosaiced, 8-bit, before any colouring.
    static cv::Mat ScaleSensor(const Frame& frame, cv::Rect region, cv::Size size, bool sharpDemosaic);

private:
    using Histograms = std::array<std::array<std::uint32_t, 256>, 3>;
    void BuildTables();
    void CellsDisplay(const Frame& frame, cv::Rect region, cv::Size size, cv::Mat* out, Histograms& raw,
                      double& n) const;
    void Summarise(const Histograms& raw, double n, int channels, FrameStats* stats) const;
    double Curve(int channel, double level, bool withBlack, bool withRest) const;
    // The flat field when it is switched on and calibrated, else nullptr.
    const FlatField* FlatInUse(const FlatField* flat) const;
    // The tables over an 8- or 16-bit image; with a flat field, the black level comes off before it and
    // the rest of the tables apply after it.
    cv::Mat Tone(const cv::Mat& image, const FlatField* flat, cv::Rect region, cv::Size frameSize);
    enum class Stage { All, Black, Rest };
    void LookUp(const cv::Mat& in, cv::Mat& out, Stage stage);
    cv::Mat ApplyFlat(const cv::Mat& image, const FlatField& flat, cv::Rect region, cv::Size frameSize,
                      int unit);
    cv::Mat FinishColour(cv::Mat image) const;

    ProcessingSettings settings;
    bool configured = false;
    // 8-bit tables for colour (three channels) and grey images.
    struct Table {
        std::array<cv::Mat, 3> channel;  // 1 × 256 each; grey images use the green one
        // Plane by plane: OpenCV's look-up of three-channel tables is several times slower.
        void Apply(const cv::Mat& in, cv::Mat& out) const;
    };
    std::array<std::vector<std::uint8_t>, 3> tableAll;  // the same as lutAll, for loops of our own
    Table lutAll;                                       // black level through contrast
    Table lutBlack;                                     // black level only (before the flat field)
    Table lutRest;                                      // after the flat field
    std::array<std::vector<std::uint16_t>, 3> wideAll, wideBlack, wideRest;  // the same for 16-bit samples
    bool wideBuilt = false;
    double saturation = 1.0;  // 0 grey, 1 as shot
    bool colourNeutral = true;

    // The flat field resized to the last region and size.
    struct FlatCache {
        int version = -1;
        cv::Rect region;
        cv::Size frameSize, size;
        int unit = 0;
        cv::Mat map;
    } flatCache;
};

}  // namespace zorizided
