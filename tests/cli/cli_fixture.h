// Runs the real halvicap-cli and collects what a script would see.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace clitest {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Outcome RunCli(const QStringList& arguments, int timeoutMs = 120000) {
    QProcess process;
    process.start(QStringLiteral(HALVICAP_CLI), arguments);
    process.waitForFinished(timeoutMs);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace clitest
