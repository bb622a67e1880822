/*
 * Draws a made-up microscope slide with a seeded random generator and turns it into the light each
 * pixel collects. RenderScene picks bright field for colour and fluorescence otherwise, draws it
 * at up to 1024 pixels wide, scales it to the full size and multiplies in the vignetting and the
 * full rate. Colour scenes also get the channel response and end as an RGGB mosaic. Cells and
 * spots take their random numbers in turn from one generator, so an added or moved draw changes
 * the picture for the same seed.
 */
#include "backends/sim/SimScene.h"

#include <algorithm>
#include <random>

#include <opencv2/imgproc.hpp>

namespace zorizided {
namespace {

// Scenes are drawn at this width and scaled up: detail beyond it adds nothing but time.
constexpr int kDrawWidth = 1024;
// Brightest light, in 8-bit steps per millisecond at unit gain.
constexpr double kFullRate = 10.0;

cv::Mat DrawBrightField(cv::Size size, std::mt19937& rng) {
    // Transmittance per channel (BGR): a clean slide with stained cells.
    cv::Mat slide(size, CV_32FC3, cv::Scalar(0.93, 0.93, 0.93));
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const int cells = 70;
    // One percent of the width, so cells fill the same share of the picture at any draw size: at
    // 1024 pixels it is 10.24, and a blood cell's radius of 1.6 to 2.6 percent comes to 16 to 26
    // pixels.
    const float scale = size.width / 100.f;
    for (int i = 0; i < cells; ++i) {
        const cv::Point centre(int(unit(rng) * size.width), int(unit(rng) * size.height));
        const bool bloodCell = unit(rng) < 0.3f;
        const float radius = scale * (bloodCell ? 1.6f + unit(rng) : 2.5f + 3.f * unit(rng));
        const cv::Size axes(int(radius), int(radius * (0.7f + 0.3f * unit(rng))));
        const double angle = unit(rng) * 180.0;
        if (bloodCell) {
            cv::ellipse(slide, centre, axes, angle, 0, 360, cv::Scalar(0.45, 0.38, 0.86), cv::FILLED,
                        cv::LINE_AA);
            cv::ellipse(slide, centre, axes / 2, angle, 0, 360, cv::Scalar(0.6, 0.55, 0.9), cv::FILLED,
                        cv::LINE_AA);
            continue;
        }
        cv::ellipse(slide, centre, axes, angle, 0, 360, cv::Scalar(0.78, 0.56, 0.86), cv::FILLED,
                    cv::LINE_AA);
        const cv::Point offset(int((unit(rng) - 0.5f) * radius * 0.4f),
                               int((unit(rng) - 0.5f) * radius * 0.4f));
        cv::ellipse(slide, centre + offset, cv::Size(axes.width * 9 / 20, axes.height * 9 / 20), angle, 0,
                    360, cv::Scalar(0.52, 0.2, 0.4), cv::FILLED, cv::LINE_AA);
    }
    cv::GaussianBlur(slide, slide, cv::Size(), 1.2);
    return slide;
}

cv::Mat DrawFluorescence(cv::Size size, std::mt19937& rng) {
    cv::Mat glow(size, CV_32FC1, cv::Scalar(0.02));
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float scale = size.width / 100.f;
    // Faintly stained cells, then bright labelled spots.
    for (int i = 0; i < 40; ++i) {
        const cv::Point centre(int(unit(rng) * size.width), int(unit(rng) * size.height));
        const int radius = int(scale * (2.f + 2.f * unit(rng)));
        cv::circle(glow, centre, radius, cv::Scalar(0.08 + 0.1 * unit(rng)), cv::FILLED, cv::LINE_AA);
    }
    cv::GaussianBlur(glow, glow, cv::Size(), 3.0);
    cv::Mat spots(size, CV_32FC1, cv::Scalar(0));
    // Spots are 1 or 2 pixels in radius whatever the width, unlike the cells, so a smaller drawing
    // shows them relatively larger.
    for (int i = 0; i < 400; ++i) {
        const cv::Point centre(int(unit(rng) * size.width), int(unit(rng) * size.height));
        cv::circle(spots, centre, 1 + int(2 * unit(rng)), cv::Scalar(0.3 + 0.7 * unit(rng)), cv::FILLED,
                   cv::LINE_AA);
    }
    cv::GaussianBlur(spots, spots, cv::Size(), 1.5);
    // The blur spreads a spot's light over its surroundings and lowers its peak; the factor 3
    // lifts it again.
    return glow + spots * 3.0;
}

// Relative illumination falling towards the corners.
cv::Mat Vignetting(cv::Size size) {
    cv::Mat v(size, CV_32FC1);
    const float cx = (size.width - 1) / 2.f;
    const float cy = (size.height - 1) / 2.f;
    const float corner2 = cx * cx + cy * cy;
    for (int y = 0; y < size.height; ++y) {
        float* row = v.ptr<float>(y);
        const float dy2 = (y - cy) * (y - cy);
        for (int x = 0; x < size.width; ++x) {
            // The squared distance from the centre as a share of the corner's: the centre gives a
            // factor of 1, half way out gives 0.25 and so 1 - 0.45 * 0.25 = 0.8875, the corner
            // gives 0.55.
            const float r2 = ((x - cx) * (x - cx) + dy2) / corner2;
            row[x] = float(1.0 - (1.0 - kVignettingCorner) * r2);
        }
    }
    return v;
}

}  // namespace

SimScene RenderScene(int width, int height, bool colour, std::uint32_t seed) {
    std::mt19937 rng(seed);
    const int drawWidth = std::min(width, kDrawWidth);
    // Keeps the aspect ratio: 2592 x 1944 is drawn at 1024 x 768. A very flat picture still gets
    // one row.
    const cv::Size drawSize(drawWidth, std::max(1, height * drawWidth / width));
    const cv::Size size(width, height);
    const cv::Mat vignetting = Vignetting(size);

    SimScene scene;
    scene.radiance.create(size, CV_16UC1);
    if (colour) {
        cv::Mat slide;
        cv::resize(DrawBrightField(drawSize, rng), slide, size, 0, 0, cv::INTER_LINEAR);
        // Warm lamp and the sensor's channel response: raw green is strongest, blue weakest.
        const float response[3] = {0.55f, 0.95f, 0.72f};  // B, G, R
        for (int y = 0; y < height; ++y) {
            const cv::Vec3f* in = slide.ptr<cv::Vec3f>(y);
            const float* vig = vignetting.ptr<float>(y);
            std::uint16_t* out = scene.radiance.ptr<std::uint16_t>(y);
            for (int x = 0; x < width; ++x) {
                // RGGB: red on even rows and columns, blue on odd rows and columns.
                const int channel = (y % 2 == 0) ? (x % 2 == 0 ? 2 : 1) : (x % 2 == 0 ? 1 : 0);
                // The bare slide at the centre gives green 0.93 * 0.95 * 10 * 256 = 2261.76,
                // stored as 2262, far below the 16-bit limit.
                const float value = in[x][channel] * response[channel] * vig[x] * kFullRate * 256.f;
                out[x] = cv::saturate_cast<std::uint16_t>(value);
            }
        }
    } else {
        cv::Mat glow;
        cv::resize(DrawFluorescence(drawSize, rng), glow, size, 0, 0, cv::INTER_LINEAR);
        cv::Mat lit = glow.mul(vignetting) * (kFullRate * 256.0);
        // convertTo rounds and caps at 65535, as saturate_cast does for colour.
        lit.convertTo(scene.radiance, CV_16U);
    }
    scene.meanRadiance = cv::mean(scene.radiance)[0];
    return scene;
}

}  // namespace zorizided
