// Start-up cost: from starting the program to its first live frame on the screen, against the time a
// minimal Qt program takes to show an empty window, both started as fresh processes in turns; the ratio of
// the medians, with the least and the most of the rounds' ratios.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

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

// The same start measured in turns with the baseline, so that the machine's load falls on both alike.
constexpr int kRounds = 7;

struct Spread {
    double median, least, most;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<double> empty, halvicap, ratios;
    int sharedObjects = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double window = TimeToMarker(EMPTY_WINDOW_EXE, {}, "empty window painted");
        QByteArray said;
        const double frame = TimeToMarker(HALVICAP_EXE, {"--camera=sim", "--report-first-frame"},
                                          "first live frame painted", &said);
        if (window < 0 || frame < 0) {
            std::fprintf(
                stderr, "%s\n",
                window < 0 ? "the empty window never painted" : "halvicap never painted a live frame");
            return 1;
        }
        // Shared objects mapped in the program when its first live frame showed, as it reports them.
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral("(\\d+) shared objects mapped")).match(QString::fromUtf8(said));
        sharedObjects = count.hasMatch() ? count.captured(1).toInt() : 0;
        empty.push_back(window);
        halvicap.push_back(frame);
        ratios.push_back(frame / window);
        std::fprintf(stderr, "round %d: empty window %.0f ms, first live frame %.0f ms\n", round + 1, window,
                     frame);
    }
    const Spread windows = SpreadOf(empty), frames = SpreadOf(halvicap), spread = SpreadOf(ratios);
    std::printf("figure empty_window_ms %.0f\n", windows.median);
    std::printf("figure first_frame_ms %.0f\n", frames.median);
    std::printf("figure first_frame_vs_empty_window %.3f\n", frames.median / windows.median);
    std::printf("figure first_frame_vs_empty_window_least %.3f\n", spread.least);
    std::printf("figure first_frame_vs_empty_window_most %.3f\n", spread.most);
    std::printf("figure startup_shared_objects %d\n", sharedObjects);
    return 0;
}
