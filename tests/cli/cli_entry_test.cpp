/*
 * Runs halvicap-cli with only what can stand before a command's own arguments and checks the exit
 * code and which stream the text goes to: help and version succeed on stdout, a bad start fails on
 * stderr.
 */
#include <gtest/gtest.h>

#include "cli/Cli.h"
#include "cli_fixture.h"

using clitest::RunCli;

TEST(CliEntry, HelpListsEveryCommandAndSucceeds) {
    const auto result = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(0, result.exitCode);
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("Usage: halvicap-cli COMMAND")));
    // The names come from the program's own table, so a command added there must also appear in
    // the help.
    for (const cli::Subcommand& command : cli::Subcommands())
        EXPECT_TRUE(result.out.contains(QString::fromLatin1(command.name))) << command.name;
}

TEST(CliEntry, VersionIsTheProgramsOwn) {
    const auto result = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(0, result.exitCode);
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("halvicap-cli 3."))) << result.out.toStdString();
}

// A script sees a non-zero exit and one line saying why, on stderr only.
TEST(CliEntry, AMissingOrUnknownCommandFailsWithOneLine) {
    // The last row gives a language that is accepted, so the complaint moves on to the missing
    // command, and its reason is still expected in English.
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{}, "no command given"},
        {{QStringLiteral("photograph")}, "'photograph' is not a command"},
        {{QStringLiteral("--lang=fr"), QStringLiteral("info")}, "--lang takes en or zh_CN, not \"fr\""},
        {{QStringLiteral("--lang=zh_CN")}, "no command given"},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.arguments);
        // This is kExitFailed, not kExitUsage.
        EXPECT_EQ(cli::kExitFailed, result.exitCode) << c.reason;
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(1, result.err.count(QLatin1Char('\n'))) << result.err.toStdString();
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("halvicap-cli: ") + QLatin1String(c.reason)))
            << result.err.toStdString();
    }
}
