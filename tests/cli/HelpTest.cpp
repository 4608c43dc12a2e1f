#include "cli/CliCommand.h"
#include "cli/HelpCommand.h"
#include "support/ProcessRun.h"

#include <set>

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

// Every command is one row of the table: its name is unique, its help's
// usage begins with it, the usage lists it, and the program runs it by that
// name (a bad option is refused by the command itself, never called unknown).
TEST(Help, EveryRowOfTheCommandTableIsListedAndRunByItsName)
{
    std::set<QString> names;
    const QString usage = nokra::CliUsage();
    for (const nokra::CliCommand& command : nokra::CliCommands()) {
        const QString name = QString::fromLatin1(command.name);
        EXPECT_TRUE(names.insert(name).second) << command.name;
        ASSERT_NE(command.help, nullptr) << command.name;
        ASSERT_NE(command.run, nullptr) << command.name;
        const QString synopsis = QString::fromUtf8(command.help->synopsis);
        EXPECT_TRUE(synopsis == name || synopsis.startsWith(name + ' ')) << command.name;
        EXPECT_TRUE(usage.contains("\n  " + synopsis.section('\n', 0, 0) + '\n')) << command.name;
        EXPECT_EQ(nokra::FindCliCommand(name), &command);
        EXPECT_TRUE(nokra::CommandHelp(name).startsWith("usage: nokra-cli " + synopsis)) << command.name;
    }
    EXPECT_EQ(nokra::FindCliCommand("aim"), nullptr);
    EXPECT_TRUE(nokra::CommandHelp("aim").isEmpty());
    for (const char* name : {"ephemeris", "today", "find", "render", "orbits", "list", "plan", "scope-sim", "serve"}) {
        const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, {name, "--no-such-option", "1"});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_FALSE(run.err.contains("unknown command")) << name;
    }
}

} // namespace
