// The simulated camera's cache changes how soon its first frame comes, never what its frames show.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <opencv2/core.hpp>

#include "UserFolders.h"
#include "backends/sim/SimCamera.h"
#include "backends/sim/SimModels.h"

namespace {

using namespace zorizided;

// The first two frames of a fresh camera, one above the other; the camera has stored its cache when it goes.
cv::Mat FirstFrames(const CameraModel& model, std::uint32_t seed) {
    SimCamera camera(model, "sim:cache-test", seed, 0);
    const SensorSettings settings;
    const Frame first = camera.Shoot(0, settings);
    const Frame second = camera.Shoot(0, settings);
    cv::Mat both;
    cv::vconcat(first.data, second.data, both);
    return both;
}

// The smallest colour and the smallest monochrome model: the scenes differ, the sizes do not matter.
std::vector<const CameraModel*> SmallestOfEachKind() {
    std::vector<const CameraModel*> smallest(2, nullptr);
    const auto area = [](const CameraModel& m) {
        return m.resolutions.front().width * m.resolutions.front().height;
    };
    for (const CameraModel& model : SimModels()) {
        const CameraModel*& kept = smallest[model.colour ? 0 : 1];
        if (kept == nullptr || area(model) < area(*kept)) {
            kept = &model;
        }
    }
    return smallest;
}

TEST(SimCache, FramesAreTheSameRenderedReadBackOrAfterTheCacheWasDamaged) {
    const std::filesystem::path cache = std::filesystem::path(CacheFolder()) / "sim";
    for (const CameraModel* kind : SmallestOfEachKind()) {
        const CameraModel& model = *kind;
        SCOPED_TRACE(model.name);
        std::filesystem::remove_all(cache);
        const cv::Mat rendered = FirstFrames(model, 77);
        ASSERT_FALSE(std::filesystem::is_empty(cache));
        EXPECT_EQ(cv::norm(rendered, FirstFrames(model, 77), cv::NORM_INF), 0.0);
        for (const auto& file : std::filesystem::directory_iterator(cache)) {
            std::filesystem::resize_file(file.path(), 100);
        }
        EXPECT_EQ(cv::norm(rendered, FirstFrames(model, 77), cv::NORM_INF), 0.0);
    }
}

}  // namespace
