// The camera back ends as both front ends offer them: the program and halvicap-cli take the same names and
// list the same back ends in --help, all from the camera library's table, and the manual names them all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "GigeEmulator.h"
#include "camera/CameraBackends.h"
#include "cli/Cli.h"
#include "cli_fixture.h"

namespace {

using clitest::RunCli;

// What --camera takes for a back end: "sim", or "name:ARGUMENT".
QString Spelling(const camera::BackendInfo& backend) {
    const QString name = QString::fromStdString(backend.name);
    return backend.argument.empty() ? name : name + u':' + QString::fromStdString(backend.argument);
}

// Help texts wrap long lines where they like: compare with the white space folded.
QString Folded(const QString& text) {
    return text.simplified();
}

QString ProgramHelp() {
    QProcess program;
    program.start(QStringLiteral(HALVICAP_EXE), {QStringLiteral("--help")});
    program.waitForFinished(60000);
    return QString::fromUtf8(program.readAllStandardOutput());
}

TEST(CameraBackends, BothProgramsListTheSameBackEnds) {
    const QString program = Folded(ProgramHelp());
    ASSERT_FALSE(program.isEmpty());
    for (const char* command : {"capture", "record"}) {
        const auto result = RunCli({command, "--help"});
        ASSERT_EQ(result.exitCode, 0) << command;
        const QString cli = Folded(result.out);
        for (const camera::BackendInfo& backend : camera::Backends()) {
            // "sim the built-in ... cameras": the name with its help line, in both.
            const QString entry = Folded(Spelling(backend) + u' ' + QString::fromStdString(backend.help));
            EXPECT_TRUE(program.contains(entry)) << entry.toStdString() << "\n" << program.toStdString();
            EXPECT_TRUE(cli.contains(entry)) << command << ": " << entry.toStdString() << "\n"
                                             << cli.toStdString();
        }
    }
}

// Every name is taken; where this machine has no such camera the command says so, never that it does not
// know the name.
TEST(CameraBackends, CaptureTakesEveryBackEndOfTheTable) {
    // The back ends that search the network would find, and take over, an emulator another test runs
    // meanwhile: none runs while this one holds the emulators' lock.
    std::optional<testsupport::GigeEmulator> held;
    if (testsupport::GigeEmulator::Installed()) {
        held.emplace("HALVICAP-HOLD");
        held->Stop();
    }
    for (const camera::BackendInfo& backend : camera::Backends()) {
        if (!backend.argument.empty()) {
            continue;  // needs an address of a real camera
        }
        const QString name = Spelling(backend);
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir out;
        const auto result = RunCli({"capture", "--camera=" + name, "--count", "1", "--out", out.path()});
        EXPECT_FALSE(result.err.contains(QStringLiteral("unknown camera"))) << result.err.toStdString();
        if (backend.simulated) {
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(result.out.count(u'\n'), 1) << result.out.toStdString();
        } else if (result.exitCode != 0) {
            EXPECT_EQ(result.exitCode, cli::kExitFailed);
            EXPECT_TRUE(result.err.contains(QStringLiteral("no camera found")) ||
                        result.err.contains(QStringLiteral("cannot be used")))
                << result.err.toStdString();
        }
    }
    const auto unknown = RunCli({"capture", "--camera=firewire", "--out", QDir::tempPath()});
    EXPECT_EQ(unknown.exitCode, cli::kExitFailed);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("unknown camera 'firewire' (") +
                                     QString::fromStdString(camera::BackendNameList()) + u')'))
        << unknown.err.toStdString();
}

QString SourceFile(const QString& name) {
    QFile file(QStringLiteral(HALVICAP_SOURCE_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The manual's list of supported cameras and the command line synopses of the manual and the README name
// exactly the back ends of the table.
TEST(CameraBackends, TheManualAndTheReadmeNameEveryBackEnd) {
    QStringList table;
    for (const camera::BackendInfo& backend : camera::Backends()) {
        table << Spelling(backend);
    }
    const QString manual = SourceFile(QStringLiteral("docs/manual.md"));
    ASSERT_FALSE(manual.isEmpty());
    const qsizetype from = manual.indexOf(QStringLiteral("Supported cameras"));
    const qsizetype to = manual.indexOf(QStringLiteral("\n\n"), manual.indexOf(QStringLiteral("\n- "), from));
    ASSERT_GE(from, 0);
    const QString list = manual.mid(from, to - from);
    QStringList listed;
    // Each back end is named in bold at the start of an item or after a semicolon.
    static const QRegularExpression named(QStringLiteral("(?:^- |; )\\*\\*([A-Za-z0-9:]+)\\*\\*"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : named.globalMatch(list)) {
        listed << match.captured(1);
    }
    listed.sort();
    QStringList sorted = table;
    sorted.sort();
    EXPECT_EQ(listed, sorted) << list.toStdString();

    const QString synopsis = QStringLiteral("[--camera=") + table.join(u'|') + u']';
    EXPECT_TRUE(manual.contains(synopsis)) << synopsis.toStdString();
    EXPECT_TRUE(SourceFile(QStringLiteral("README.md")).contains(synopsis)) << synopsis.toStdString();
}

}  // namespace
