#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace nokra {

// What "nokra-cli help COMMAND" says of a command: its usage after
// "nokra-cli " (the usage indents its later lines) and what it does.
struct CliHelp {
    const char* synopsis;
    const char* details;
};

// One row of nokra-cli's command table: the command's name, its help, and
// what runs it with the arguments after the name, giving the exit status.
struct CliCommand {
    const char* name;
    const CliHelp* help;
    int (*run)(const QStringList& arguments, QTextStream& out, QTextStream& err);
};

// Every command, in the order the usage lists them.
const std::vector<CliCommand>& CliCommands();
// The row of a command, or null for a name no command has.
const CliCommand* FindCliCommand(const QString& name);

} // namespace nokra
