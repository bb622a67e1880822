/*
 * Turns the outcome of a subcommand into the text and exit code a shell sees. Parse adds --help,
 * reads the arguments and either ends the command with an exit code or lets it go on; NumberOption
 * then reads numbers out of the parsed options. Messages go to stderr through one helper and the
 * help text goes to stdout, so a command's piped results stay free of messages.
 */
#include "cli/Cli.h"

#include <cstdio>

namespace cli {

namespace {

void PrintLine(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

}  // namespace

int Fail(const QString& reason) {
    PrintLine(QStringLiteral("halvicap-cli: %1").arg(reason));
    return kExitFailed;
}

int UsageError(const QString& command, const QString& reason) {
    PrintLine(QStringLiteral("halvicap-cli %1: %2 (see halvicap-cli %1 --help)").arg(command, reason));
    return kExitUsage;
}

void Progress(const QString& line) {
    PrintLine(line);
}

std::optional<int> Parse(QCommandLineParser& parser, const QString& command, const QString& description,
                         const QStringList& arguments) {
    parser.setApplicationDescription(description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    // The parser expects the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("halvicap-cli ") + command} + arguments))
        return UsageError(command, parser.errorText());
    // A wrong option has already returned above, so --help next to an unknown option still ends as
    // a usage error.
    if (parser.isSet(help)) {
        // Qt names the program by how it was started ("./halvicap-cli"); the usage names the command.
        QString text = parser.helpText();
        const QString usage = QStringLiteral("Usage: ");
        if (text.startsWith(usage)) {
            // Replaces everything up to the space after the program's name: in "Usage:
            // ./halvicap-cli [options]" that is the first 21 characters.
            text.replace(0, text.indexOf(u' ', usage.size()),
                         usage + QStringLiteral("halvicap-cli ") + command);
        }
        std::fputs(qPrintable(text), stdout);
        // Zero inside a filled optional: callers have to test whether there is a value, not
        // whether the code is non-zero.
        return 0;
    }
    return std::nullopt;
}

std::optional<double> NumberOption(const QCommandLineParser& parser, const QString& option, double fallback,
                                   double minimum, double maximum, const QString& command) {
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const double value = parser.value(option).toDouble(&ok);
    // Both limits themselves are accepted; text that is not a number leaves ok false.
    if (!ok || value < minimum || value > maximum) {
        UsageError(command, QStringLiteral("--%1 takes a number from %2 to %3, not '%4'")
                                .arg(option)
                                .arg(minimum)
                                .arg(maximum)
                                .arg(parser.value(option)));
        return std::nullopt;
    }
    return value;
}

}  // namespace cli
