/*
 * Checks that help for the listed commands, --help and --version succeed and begin or read as
 * expected, while an unknown topic or no command at all ends with status 2.
 */
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

namespace {

TEST(Help, EveryCommandHasItsHelpAndTheVersionIsPrinted)
{
    // A new command is covered here once its name is added to this list.
    for (const char* command : {"catalogue", "ephemeris", "today", "render", "scope", "scope-sim", "help"}) {
        const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, {"help", command});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_TRUE(run.out.startsWith(QByteArray("usage: nokra-cli ") + command)) << command;
    }
    const ProcessRun usage = RunProgram(NOKRA_CLI_BINARY, {"--help"});
    EXPECT_EQ(usage.status, 0);
    // One command name stands for the whole list in the general usage text.
    EXPECT_TRUE(usage.out.contains("scope-sim"));
    const ProcessRun version = RunProgram(NOKRA_CLI_BINARY, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("nokra-cli "));

    const ProcessRun unknown = RunProgram(NOKRA_CLI_BINARY, {"help", "aim"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("no such command: aim"));
    EXPECT_EQ(RunProgram(NOKRA_CLI_BINARY, {}).status, 2); // no command: usage on standard error
}

} // namespace
