// Cost of the window layer's posted messages against Qt's own posted events, and of profile files.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "platform/ProfileFile.h"
#include "platform/Window.h"

namespace {

constexpr int kMessages = 10000;

class CountingWindow : public platform::Window {
public:
    int received = 0;

protected:
    platform::LResult OnMessage(unsigned, platform::WParam, platform::LParam) override {
        ++received;
        return 0;
    }
};

class CountingObject : public QObject {
public:
    int received = 0;

protected:
    void customEvent(QEvent*) override { ++received; }
};

// Baseline: a plain Qt event posted to an object and delivered by the same loop.
void PostQtEvents(benchmark::State& state) {
    CountingObject target;
    for (auto _ : state) {
        for (int i = 0; i < kMessages; ++i) {
            QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        }
        QCoreApplication::sendPostedEvents();
    }
    benchmark::DoNotOptimize(target.received);
}
BENCHMARK(PostQtEvents)->Unit(benchmark::kMicrosecond);

void PostWindowMessages(benchmark::State& state) {
    CountingWindow window;
    for (auto _ : state) {
        for (int i = 0; i < kMessages; ++i) {
            platform::PostMessage(window.Handle(), 0x0465, i, 0);
        }
        QCoreApplication::sendPostedEvents();
    }
    benchmark::DoNotOptimize(window.received);
}
BENCHMARK(PostWindowMessages)->Unit(benchmark::kMicrosecond);

// Baseline for notes: the same bytes replaced in one step and read back, with no parsing.
void SaveFileRoundTrip(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.ini");
    const QByteArray data = ("[img1.jpg]\nNote=" + QString(200, u'注') + "\n").toUtf8();
    for (auto _ : state) {
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(data);
        out.commit();
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
}
BENCHMARK(SaveFileRoundTrip)->Unit(benchmark::kMicrosecond);

// A note written and read back, as the picture information panel does on every save.
void NoteRoundTrip(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("img1.jpg20121102153012.ini");
    const QString note = QString(200, u'注');
    for (auto _ : state) {
        platform::WritePrivateProfileString("img1.jpg", QString("Note"), note, path);
        benchmark::DoNotOptimize(platform::GetPrivateProfileString("img1.jpg", "Note", {}, path));
    }
}
BENCHMARK(NoteRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    std::printf("figure post_message_vs_qt_event %.3f\n",
                reporter.Ratio("PostWindowMessages", "PostQtEvents"));
    std::printf("figure note_round_trip_vs_plain_file %.3f\n",
                reporter.Ratio("NoteRoundTrip", "SaveFileRoundTrip"));
    return 0;
}
