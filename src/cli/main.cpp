// halvicap-cli: picks the subcommand and runs it. Pictures are drawn (labels, measurements, the camera's
// image window) without a screen, so the offscreen platform is the default.
#include <QApplication>
#include <cstdio>

#include "cli/Cli.h"
#include "platform/Language.h"
#include "res/Translations.h"

namespace {

void PrintHelp() {
    QString text = QStringLiteral(
        "Usage: halvicap-cli COMMAND [OPTIONS]\n"
        "Capture, process and measure pictures with Halvicap's own camera library and imaging code.\n\n"
        "Commands:\n");
    for (const cli::Subcommand& command : cli::Subcommands())
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(10), command.summary);
    text += QStringLiteral(
        "\n'halvicap-cli COMMAND --help' describes a command's options.\n"
        "'halvicap-cli --lang=en|zh_CN COMMAND ...' picks the language of the texts drawn on pictures (the "
        "desktop's when not given).\n");
    std::fputs(qPrintable(text), stdout);
}

// Scripts read stderr for progress and the one-line reason of a failure; Qt's own notices about the desktop
// session (no runtime folder on a server, say) are not theirs to parse.
void KeepQtNoticesOffStderr(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtNoticesOffStderr);
    // Widgets: the camera library draws into a window of the program's kind, even when nobody sees it.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvicap"));
    QStringList arguments = application.arguments().mid(1);
    // The language of the texts drawn on pictures (labels, measurements); the messages stay English, for
    // scripts to read.
    QString language;
    if (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--lang="))) {
        language = arguments.takeFirst().mid(7);
        if (language != QLatin1String("en") && language != QLatin1String("zh_CN"))
            return cli::Fail(QStringLiteral("--lang takes en or zh_CN, not \"%1\"").arg(language));
    }
    res::InstallLanguage(platform::ChooseLanguage(language, {}, platform::ReadEnvironment));
    if (arguments.isEmpty())
        return cli::Fail(QStringLiteral("no command given (see halvicap-cli --help)"));
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        PrintHelp();
        return 0;
    }
    if (name == QLatin1String("--version")) {
        std::printf("halvicap-cli %s\n", HALVICAP_VERSION);
        return 0;
    }
    for (const cli::Subcommand& command : cli::Subcommands())
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    return cli::Fail(QStringLiteral("'%1' is not a command (see halvicap-cli --help)").arg(name));
}
