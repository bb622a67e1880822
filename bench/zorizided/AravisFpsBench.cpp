// Frames per second reaching the display through the library's whole chain: Aravis's in-process fake
// GenICam camera against the simulated camera, both at 1280×1024 with 8-bit raw Bayer data, a 1 ms
// exposure at high speed and the same show rectangle, measured one after the other in the same run. Then
// the same fake camera over the GigE Vision protocol (Aravis's emulator on 127.0.0.1, when aravis-tools is
// installed) against it in-process, and the frames lost over the network with 1 % of the packets dropped.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "GigeEmulator.h"
#include "camera/ZORIzided.h"
#include "platform/Window.h"
#include "zorizided/TestSeam.h"

namespace {

constexpr int kSeconds = 5;
// Turns of the in-process fake camera and the emulator; the median ratio is the figure.
constexpr int kRounds = 3;

int IndexOfSize(int width, int height) {
    QComboBox names;
    ZORIzidedRegisterpixel(&names, 1);
    const QString wanted = QStringLiteral("%1x%2").arg(width).arg(height);
    for (int i = 0; i < names.count(); ++i) {
        if (names.itemText(i).remove(' ').replace(QChar(0xD7), 'x').contains(wanted)) {
            return i;
        }
    }
    return -1;
}

// Frames delivered per second by the current camera at 1280×1024; -1 when it cannot stream that size.
// With `resent` and `missing`, also the stream's packet counts at the end.
double DisplayFps(QWidget& image, platform::Window& notify, std::uint64_t* resent = nullptr,
                  std::uint64_t* missing = nullptr) {
    const int resolution = IndexOfSize(1280, 1024);
    if (resolution < 0 || ZORIzidedSetDataWide(0) != 1 || ZORIzidedSetAeState(0) != 1 ||
        ZORIzidedSetFrameSpeed(1) != 1 || ZORIzidedSetExposureTimeMS(1, 1) != 1 ||
        ZORIzidedInit(resolution, &image, &notify, 1) != 1) {
        std::fprintf(stderr, "cannot stream 1280x1024: %s\n", ZORIzidedGetLastError().c_str());
        return -1;
    }
    const QRect show(0, 0, 640, 512);
    ZORIzidedSetShowRect(&show);
    cv::Mat display;
    zorizided::testseam::NextFrame(&display);  // the stream has settled
    QElapsedTimer clock;
    clock.start();
    int frames = 0;
    while (clock.elapsed() < kSeconds * 1000) {
        if (zorizided::testseam::NextFrame(&display, nullptr, 2000)) {
            ++frames;
        }
        QApplication::processEvents();  // the drawing into the image window happens here
    }
    const double fps = frames * 1000.0 / double(clock.elapsed());
    if (resent != nullptr && missing != nullptr) {
        ZORIzidedGetPacketCounts(false, resent, missing);
    }
    ZORIzidedUnInit();
    return fps;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Over the network: the emulator on loopback at the in-process fake camera's size, in turns with the fake
// camera in-process (this machine's load changes from one to the next), then with 1 % of its stream packets
// dropped.
int Network(QWidget& image, platform::Window& notify) {
    using testsupport::GigeEmulator;
    if (!GigeEmulator::Installed()) {
        std::fprintf(stderr, "%s\n", GigeEmulator::kMissing);
        return 0;
    }
    const std::string backend = std::string("aravis:") + GigeEmulator::kAddress;
    std::vector<double> loopbacks, ratios;
    for (int round = 0; round < kRounds; ++round) {
        if (ZORIzidedSelectBackend("aravis:fake") != 1) {
            std::fprintf(stderr, "no Aravis fake camera: %s\n", ZORIzidedGetLastError().c_str());
            return 1;
        }
        const double inProcess = DisplayFps(image, notify);
        GigeEmulator emulator("HALVICAP-BENCH");
        if (!emulator.Running() || ZORIzidedSelectBackend(backend.c_str()) != 1) {
            std::fprintf(stderr, "the emulator does not answer: %s\n", ZORIzidedGetLastError().c_str());
            return 1;
        }
        loopbacks.push_back(DisplayFps(image, notify));
        ZORIzidedSelectBackend("sim");  // the camera is let go before its emulator stops
        if (inProcess <= 0 || loopbacks.back() <= 0) {
            return 1;
        }
        ratios.push_back(loopbacks.back() / inProcess);
    }
    GigeEmulator lossy("HALVICAP-BENCH", 10);
    if (!lossy.Running() || ZORIzidedSelectBackend(backend.c_str()) != 1) {
        std::fprintf(stderr, "the emulator does not answer: %s\n", ZORIzidedGetLastError().c_str());
        return 1;
    }
    const std::uint64_t lostBefore = zorizided::testseam::FramesLost();
    std::uint64_t resent = 0, missing = 0;
    const double lossyFps = DisplayFps(image, notify, &resent, &missing);
    const std::uint64_t lost = zorizided::testseam::FramesLost() - lostBefore;
    ZORIzidedSelectBackend("sim");
    std::printf("figure gige_loopback_fps %.1f\n", Median(loopbacks));
    std::printf("figure gige_loopback_fps_vs_fake %.2f\n", Median(ratios));
    std::printf("figure gige_1pct_loss_fps %.1f\n", lossyFps);
    // Frames that arrived incomplete and the gaps in the frames' numbers; the emulator does not resend.
    std::printf("figure gige_1pct_loss_frames_lost %llu\n", static_cast<unsigned long long>(lost));
    std::printf("figure gige_1pct_loss_packets_resent %llu\n", static_cast<unsigned long long>(resent));
    std::printf("figure gige_1pct_loss_packets_missing %llu\n", static_cast<unsigned long long>(missing));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    QWidget image;
    image.resize(640, 512);
    platform::Window notify;

    zorizided::testseam::UnplugAllSimCameras();
    zorizided::testseam::PlugSimCamera(2);  // ZR-C130 Colour: 1280×1024 raw Bayer
    if (ZORIzidedSelectBackend("sim") != 1 || QVCSetCamera(2) != 1) {
        std::fprintf(stderr, "no simulated camera: %s\n", ZORIzidedGetLastError().c_str());
        return 1;
    }
    const double sim = DisplayFps(image, notify);
    if (ZORIzidedSelectBackend("aravis:fake") != 1) {
        std::fprintf(stderr, "no Aravis fake camera: %s\n", ZORIzidedGetLastError().c_str());
        return 1;
    }
    const double aravis = DisplayFps(image, notify);
    if (sim <= 0 || aravis <= 0) {
        return 1;
    }
    std::printf("figure aravis_fake_fps %.1f\n", aravis);
    std::printf("figure sim_fps_1280x1024 %.1f\n", sim);
    std::printf("figure aravis_fake_fps_vs_sim %.2f\n", aravis / sim);
    return Network(image, notify);
}
