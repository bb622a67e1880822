// Start-up cost: from starting the program to its first live frame on the screen, against the time a
// minimal Qt program takes to show an empty window, both started as fresh processes in the same run.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A private home for the started programs: their settings, lock and pictures stay out of the user's.
QProcessEnvironment PrivateEnvironment(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", root);
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_CACHE_HOME", root + "/cache");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    return env;
}

// Milliseconds from start until the program has printed `marker` on stderr; -1 when it never does. What it
// printed goes into *said when given.
double TimeToMarker(const QString& program, const QStringList& arguments, const QByteArray& marker,
                    QByteArray* said = nullptr) {
    static QTemporaryDir home;
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess process;
    process.setProcessEnvironment(PrivateEnvironment(home.path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The thumbnail row starts on the working folder: an empty one keeps the figure about start-up.
    process.setWorkingDirectory(home.path());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray seen;
    double elapsed = -1;
    // The marker is the program's last word: it ends right after printing it.
    while (process.waitForReadyRead(60000)) {
        seen += process.readAll();
        if (seen.contains(marker)) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.waitForFinished(60000);
    if (said != nullptr) {
        *said = seen + process.readAll();
    }
    return elapsed;
}

void StartEmptyWindow(benchmark::State& state) {
    for (auto _ : state) {
        const double ms = TimeToMarker(EMPTY_WINDOW_EXE, {}, "empty window painted");
        if (ms < 0) {
            state.SkipWithError("the empty window never painted");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(StartEmptyWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Shared objects mapped in the program when its first live frame showed, as it reports them.
int sharedObjects = 0;

void StartHalvicapToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray said;
        const double ms = TimeToMarker(HALVICAP_EXE, {"--camera=sim", "--report-first-frame"},
                                       "first live frame painted", &said);
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral("(\\d+) shared objects mapped")).match(QString::fromUtf8(said));
        sharedObjects = count.hasMatch() ? count.captured(1).toInt() : 0;
        if (ms < 0) {
            state.SkipWithError("halvicap never painted a live frame");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(StartHalvicapToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("figure first_frame_vs_empty_window %.3f\n",
                reporter.Ratio("StartHalvicapToFirstFrame", "StartEmptyWindow"));
    std::printf("figure startup_shared_objects %d\n", sharedObjects);
    return 0;
}
