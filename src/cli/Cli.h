// What every subcommand of halvicap-cli shares: its entry in the command table, its argument parsing with
// the Unix conventions (--help, a one-line reason and a non-zero exit on bad arguments), failure and
// progress reporting on stderr.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

namespace cli {

// Exit codes: 0 done, 1 the work failed (a file, a device), 2 the command line was wrong.
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct Subcommand {
    const char* name;
    const char* summary;
    // Gets the arguments after the subcommand's name; returns the exit code.
    std::function<int(const QStringList& arguments)> run;
};

// Every subcommand, in the order --help lists them.
std::span<const Subcommand> Subcommands();

// Prints "halvicap-cli: <reason>" on stderr and returns kExitFailed.
int Fail(const QString& reason);
// Prints "halvicap-cli <command>: <reason>" and a hint to --help on stderr and returns kExitUsage.
int UsageError(const QString& command, const QString& reason);
// One line of progress on stderr.
void Progress(const QString& line);

// Parses a subcommand's arguments with --help added. Returns the exit code when parsing ends the command
// (help printed: 0; an unknown or malformed option: kExitUsage), nothing when the command goes on.
std::optional<int> Parse(QCommandLineParser& parser, const QString& command, const QString& description,
                         const QStringList& arguments);

// A number option's value, or a usage error naming the option. Absent options give `fallback`.
std::optional<double> NumberOption(const QCommandLineParser& parser, const QString& option, double fallback,
                                   double minimum, double maximum, const QString& command);

}  // namespace cli
