/*
 * Makes frames in software at a sensor's pace: a worker thread waits out each exposure, scales a
 * scene's radiance, adds noise from ready-made fields and hands the frame to the sink. Other
 * threads change settings and flags under the camera's lock and wake the worker, which alone uses
 * the scenes, noise fields and frame count. The registry lists plugged devices and keeps plain
 * pointers to open cameras under its own lock, which is taken before a camera's when both are
 * needed.
 */
#include "backends/sim/SimCamera.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <utility>

#include "backends/sim/SceneCache.h"
#include "backends/sim/SimModels.h"

namespace zorizided {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPedestal = 8.0;           // dark level the sensor adds, in 8-bit steps
constexpr double kReadNoise = 1.2;          // 8-bit steps at unit gain
constexpr double kStepsPerElectron = 0.05;  // 8-bit steps per photo-electron at unit gain
constexpr int kNoiseSpareRows = 64;         // noise fields are taller than a frame and read at a random row

double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Xorshift: a state of zero would stay zero for good, which is why the constructor sets the lowest
// bit of the starting state.
std::uint32_t NextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

SimCamera::SimCamera(const CameraModel& model, std::string devicePath, std::uint32_t seed, int loseEvery)
    : model(model),
      devicePath(std::move(devicePath)),
      seed(seed),
      loseEvery(loseEvery),
      noiseState(seed | 1u) {
    // Previews start at the full resolution: its scene is made while the program builds its windows.
    const Resolution& full = model.resolutions.front();
    PrepareScene(cv::Size(full.width, full.height), model.colour, seed);
}

// The worker is joined first, as it uses the members; Forget then waits for any Unplug still
// holding this pointer.
SimCamera::~SimCamera() {
    StopStream();
    SimRegistry::Instance().Forget(this);
}

double SimCamera::RowTimeUs(int resolutionIndex, bool highSpeed) const {
    const Resolution& full = model.resolutions.front();
    const Resolution& res = model.resolutions.at(resolutionIndex);
    // Binned modes read shorter rows.
    const double binned = double(res.width) / full.width;
    return model.rowTimeUs * binned * (highSpeed ? 0.5 : 1.0);
}

// A frame cannot come faster than its rows are read: 1000 rows at 20 us take 20 ms, so a 5 ms
// exposure still has a period of 20 ms and a 50 ms one has 50.
double SimCamera::PeriodMs(int resolutionIndex, const SensorSettings& s) const {
    const double readoutMs =
        model.resolutions.at(resolutionIndex).height * RowTimeUs(resolutionIndex, s.highSpeed) / 1000.0;
    return std::max(s.exposureMs, readoutMs);
}

bool SimCamera::StartStream(int resolutionIndex, const SensorSettings& s, FrameSink sink, LostSink lost) {
    if (resolutionIndex < 0 || resolutionIndex >= int(model.resolutions.size()) || !sink) {
        return false;
    }
    // Joins an earlier worker before its flags are cleared below: otherwise it could miss its
    // stop, and assigning over a joinable std::thread ends the program.
    StopStream();
    {
        std::lock_guard<std::mutex> guard(lock);
        if (unplugged) {
            return false;
        }
        settings = s;
        stopRequested = false;
        restartRequested = false;
    }
    thread = std::thread(&SimCamera::Run, this, resolutionIndex, std::move(sink), std::move(lost));
    return true;
}

// Without a stream it merely sets the flag. Not to be called from a sink, which runs on the
// worker: the thread would be joining itself.
void SimCamera::StopStream() {
    {
        std::lock_guard<std::mutex> guard(lock);
        stopRequested = true;
    }
    wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
}

void SimCamera::Apply(const SensorSettings& s, bool restartExposure) {
    {
        std::lock_guard<std::mutex> guard(lock);
        settings = s;
        settingsChanged = true;
        restartRequested = restartRequested || restartExposure;
    }
    wake.notify_all();
}

// Called with the registry's lock held, so it only raises the flag and wakes the worker, which
// calls the lost sink later.
void SimCamera::Unplugged() {
    {
        std::lock_guard<std::mutex> guard(lock);
        unplugged = true;
    }
    wake.notify_all();
}

bool SimCamera::Gone() const {
    std::lock_guard<std::mutex> guard(lock);
    return unplugged;
}

void SimCamera::Run(int resolutionIndex, FrameSink sink, LostSink lost) {
    Clock::time_point exposureStart = Clock::now();
    // A stream's first frame is drawn while its exposure runs, so that the preview does not wait for the
    // drawing on top of the exposure; a setting changed meanwhile has it drawn again when the exposure ends.
    // Later frames are drawn when their exposure ends: while the automatic exposure settles, most would be
    // drawn twice.
    std::optional<std::pair<SensorSettings, Frame>> exposed;
    bool first = true;
    std::unique_lock<std::mutex> guard(lock);
    while (true) {
        if (first && !exposed) {
            const SensorSettings current = settings;
            guard.unlock();
            Frame drawn = Shoot(resolutionIndex, current);
            guard.lock();
            exposed.emplace(current, std::move(drawn));
        }
        // Cleared under the same lock that covers reading the settings for the period, so a change
        // is either in this period or wakes the wait.
        settingsChanged = false;
        const auto period = std::chrono::duration<double, std::milli>(PeriodMs(resolutionIndex, settings));
        const auto due = exposureStart + std::chrono::duration_cast<Clock::duration>(period);
        wake.wait_until(guard, due,
                        [&] { return stopRequested || unplugged || restartRequested || settingsChanged; });
        if (stopRequested) {
            return;
        }
        if (unplugged) {
            // The sink may call Gone, which takes this same non-recursive lock.
            guard.unlock();
            if (lost) {
                lost();
            }
            return;
        }
        if (restartRequested) {
            restartRequested = false;
            exposureStart = Clock::now();
            // Before the first delivery this also has the frame drawn again at the top of the
            // loop.
            exposed.reset();
            continue;
        }
        // With a short readout, changing 100 ms to 30 at 40 ms finds the end already past and goes
        // on to the frame at once; changing to 200 waits 160 more.
        if (Clock::now() < due) {
            continue;  // a new setting changed the frame period: wait for the new end of exposure
        }
        const SensorSettings current = settings;
        guard.unlock();
        Frame frame = exposed && exposed->first == current ? std::move(exposed->second)
                                                           : Shoot(resolutionIndex, current);
        exposed.reset();
        first = false;
        // Counted even for a frame withheld below, so the consumer sees a gap: with loseEvery 3,
        // numbers 3, 6 and 9 never arrive. The count runs on across streams.
        frame.sequence = ++sequence;
        frame.timestampSec = Seconds(Clock::now());
        if (loseEvery <= 0 || frame.sequence % std::uint64_t(loseEvery) != 0) {
            sink(std::move(frame));
        }
        // Up to a millisecond of lateness is absorbed to hold the pace: due at 100 ms and back at
        // 100.4, the next exposure starts from 100; back at 130, from 129.
        guard.lock();
        // The next exposure began when this one ended; a slow consumer pushes it later.
        exposureStart = std::max(due, Clock::now() - std::chrono::milliseconds(1));
    }
}

const SimScene& SimCamera::Scene(int resolutionIndex) {
    auto found = scenes.find(resolutionIndex);
    if (found != scenes.end()) {
        return found->second;
    }
    const Resolution& res = model.resolutions.at(resolutionIndex);
    const cv::Size size(res.width, res.height);
    MadeScene made = TakeScene(size, model.colour, seed);
    if (made.rendered) {
        KeepInCache(SceneName(size, model.colour, seed), made.scene.radiance);
    }
    return scenes.emplace(resolutionIndex, std::move(made.scene)).first->second;
}

// The futures are held because one from std::async blocks in its destructor until the write ends;
// only finished ones are dropped, so a frame does not wait for the disk.
void SimCamera::KeepInCache(const std::string& name, const cv::Mat& mat) {
    std::erase_if(cacheWrites, [](const std::future<void>& write) {
        return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    cacheWrites.push_back(StoreCached(name, mat));
}

// A sigma of 3.97 gives 15.88 quarters, rounded to 16, so the field is drawn at 4.0; the floor of
// 1 avoids a field without noise.
const SimCamera::Noise& SimCamera::NoiseFields(cv::Size size, bool wide, double sigma) {
    // Sigma in quarter steps keeps the number of fields small while the brightness settles.
    const int quarterSteps = std::max(1, int(std::lround(sigma * 4)));
    const auto key = std::make_tuple(size.width, size.height, wide, quarterSteps);
    auto found = noiseFields.find(key);
    if (found != noiseFields.end()) {
        return found->second;
    }
    // Done before the new entry is added, so the reference returned stays good; earlier references
    // do not survive. At most nine entries are held.
    if (noiseFields.size() > 8) {
        noiseFields.clear();
    }
    const cv::Size fieldSize(size.width, size.height + kNoiseSpareRows);
    const int type = wide ? CV_16U : CV_8U;
    const std::string name = "noise-" + std::to_string(size.width) + "x" + std::to_string(size.height) + "-" +
                             (wide ? "16" : "8") + "-q" + std::to_string(quarterSteps) + "-" +
                             std::to_string(seed);
    Noise noise;
    if (!ReadCached(name + "-up", fieldSize, type, noise.up) ||
        !ReadCached(name + "-down", fieldSize, type, noise.down)) {
        cv::Mat gauss(fieldSize, CV_32F);
        cv::RNG rng(seed ^ std::uint32_t(quarterSteps * 7919));
        const double scale = wide ? 256.0 : 1.0;
        rng.fill(gauss, cv::RNG::NORMAL, 0.0, quarterSteps / 4.0 * scale);
        // Both halves come from the same draw; read at different rows they add up to fresh noise. Unsigned
        // samples clip the other half to zero.
        gauss.convertTo(noise.up, type);
        gauss.convertTo(noise.down, type, -1.0);
        // Only the first frame's noise is kept: that is what a start waits for, and the levels that follow
        // while the exposure settles would fill the cache folder.
        if (sequence == 0) {
            KeepInCache(name + "-up", noise.up);
            KeepInCache(name + "-down", noise.down);
        }
    }
    return noiseFields.emplace(key, std::move(noise)).first->second;
}

// Radiance 1280 at 10 ms and gain 2 gives 100 steps, or 108 with the pedestal; in 16 bits the same
// point is 108 * 256 = 27648, before noise.
Frame SimCamera::Shoot(int resolutionIndex, const SensorSettings& s) {
    const SimScene& scene = Scene(resolutionIndex);
    const bool wide = s.wide16 && model.wide16;
    const double steps = s.exposureMs * s.gain / 256.0;  // radiance units to 8-bit steps

    Frame frame;
    frame.format = model.colour ? (wide ? PixelFormat::BayerRg16 : PixelFormat::BayerRg8)
                                : (wide ? PixelFormat::Mono16 : PixelFormat::Mono8);
    const double unit = wide ? 256.0 : 1.0;
    scene.radiance.convertTo(frame.data, wide ? CV_16U : CV_8U, steps * unit, kPedestal * unit);

    const double meanSignal = std::min(255.0, scene.meanRadiance * steps);
    // One level serves the whole frame, taken from its mean. Mean signal 100 at gain 2: read noise
    // 5.76 plus shot noise 10 make a variance of 15.76, so sigma is 3.97.
    const double sigma =
        std::sqrt(kReadNoise * kReadNoise * s.gain * s.gain + meanSignal * s.gain * kStepsPerElectron);
    const cv::Size size = frame.data.size();
    const Noise& noise = NoiseFields(size, wide, sigma);
    const cv::Mat& up = noise.up;
    const cv::Mat& down = noise.down;
    // Rows 0 to 63 keep the range within the field's 64 spare rows; separate draws for the two
    // halves make their pairing vary.
    const int upRow = int(NextRandom(noiseState) % kNoiseSpareRows);
    const int downRow = int(NextRandom(noiseState) % kNoiseSpareRows);
    cv::add(frame.data, up.rowRange(upRow, upRow + size.height), frame.data);
    cv::subtract(frame.data, down.rowRange(downRow, downRow + size.height), frame.data);
    return frame;
}

SimRegistry& SimRegistry::Instance() {
    static SimRegistry registry;
    return registry;
}

SimRegistry::SimRegistry() {
    const char* list = std::getenv("HALVICAP_SIM_CAMERAS");
    // Unset means one camera of model code 4; "4,,7" asks for codes 4 and 7, and codes without a
    // model plug nothing.
    std::stringstream codes(list != nullptr ? list : "4");
    std::string code;
    while (std::getline(codes, code, ',')) {
        if (!code.empty()) {
            Plug(std::atoi(code.c_str()));
        }
    }
    if (const char* every = std::getenv("HALVICAP_SIM_LOSE_EVERY")) {
        loseEvery = std::max(0, std::atoi(every));
    }
    if (const char* timeline = std::getenv("HALVICAP_SIM_HOTPLUG")) {
        if (const auto parsed = ParseHotplugTimeline(timeline)) {
            hotplug = std::make_unique<SimHotplug>(*this, *parsed);
        } else {
            std::fprintf(stderr, "HALVICAP_SIM_HOTPLUG wants \"OUT,BACK\" in seconds, BACK after OUT: %s\n",
                         timeline);
        }
    }
}

std::string SimRegistry::Plug(int modelCode, const std::string& devicePath) {
    const CameraModel* model = FindSimModel(modelCode);
    if (model == nullptr) {
        return {};
    }
    std::string path = devicePath;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (path.empty()) {
            char made[96];
            std::snprintf(made, sizeof made, "sim:usb-VID_0547&PID_%04X-%04d", unsigned(model->productId),
                          ++serial);
            path = made;
        }
        plugged.push_back({path, model->name, model->code});
    }
    // Announced after the lock is released, so a listener can ask the registry for its list.
    AnnounceDevice(path, true);
    return path;
}

bool SimRegistry::Unplug(const std::string& devicePath) {
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = std::find_if(plugged.begin(), plugged.end(), [&](const DeviceEntry& entry) {
            return entry.devicePath == devicePath;
        });
        if (found == plugged.end()) {
            return false;
        }
        plugged.erase(found);
        // The lock keeps these pointers alive: a camera being destroyed waits in Forget until the
        // loop is done.
        for (SimCamera* camera : open) {
            if (camera->DevicePath() == devicePath) {
                camera->Unplugged();
            }
        }
    }
    AnnounceDevice(devicePath, false);
    return true;
}

void SimRegistry::UnplugAll() {
    for (const DeviceEntry& entry : Plugged()) {
        Unplug(entry.devicePath);
    }
}

std::vector<DeviceEntry> SimRegistry::Plugged() {
    std::lock_guard<std::mutex> guard(lock);
    return plugged;
}

std::unique_ptr<Device> SimRegistry::Open(const std::string& devicePath) {
    std::lock_guard<std::mutex> guard(lock);
    for (const DeviceEntry& entry : plugged) {
        if (entry.devicePath == devicePath) {
            // Plug lists only models it found, which is what lets the lookup go unchecked. Seed
            // and loss rate are fixed here; later setter calls reach only cameras opened
            // afterwards.
            auto camera =
                std::make_unique<SimCamera>(*FindSimModel(entry.modelCode), devicePath, seed, loseEvery);
            open.push_back(camera.get());
            return camera;
        }
    }
    return nullptr;
}

void SimRegistry::Forget(SimCamera* camera) {
    std::lock_guard<std::mutex> guard(lock);
    open.erase(std::remove(open.begin(), open.end(), camera), open.end());
}

void SimRegistry::SetSeed(std::uint32_t value) {
    std::lock_guard<std::mutex> guard(lock);
    seed = value;
}

// Zero turns the losses off, and negative values count as zero.
void SimRegistry::SetLoseEvery(int n) {
    std::lock_guard<std::mutex> guard(lock);
    loseEvery = std::max(0, n);
}

}  // namespace zorizided
