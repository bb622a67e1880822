// What the simulated camera draws once and keeps in the user's cache folder: its scenes and noise fields.
// Making the largest takes longer than a first frame should wait; reading it back takes a few milliseconds.
// The frames are the same either way.
#pragma once

#include <cstdint>
#include <future>
#include <string>

#include <opencv2/core.hpp>

#include "backends/sim/SimScene.h"

namespace zorizided {

// The matrix stored under `name`, mapped read-only; false when there is none of that size and type, or it
// cannot be read.
bool ReadCached(const std::string& name, cv::Size size, int type, cv::Mat& into);

// Stores `mat` (not changed afterwards) under `name` on a thread of its own; the future is ready once it is
// written. A cache that cannot be written costs only time: the matrix is made again next time.
std::future<void> StoreCached(const std::string& name, const cv::Mat& mat);

// A scene read from the cache, or rendered when it was not there (and so still to be stored).
struct MadeScene {
    SimScene scene;
    bool rendered = false;
};

std::string SceneName(cv::Size size, bool colour, std::uint32_t seed);

// Starts making a scene on a thread of its own, for a camera that may soon stream: the program builds its
// windows meanwhile. TakeScene hands it over.
void PrepareScene(cv::Size size, bool colour, std::uint32_t seed);
// The scene prepared before, else read from the cache, else rendered now.
MadeScene TakeScene(cv::Size size, bool colour, std::uint32_t seed);

}  // namespace zorizided
