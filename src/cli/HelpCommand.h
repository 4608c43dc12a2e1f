#pragma once

#include "cli/CliCommand.h"

#include <QString>

namespace nokra {

// nokra-cli's usage: every command of the table with its options in one
// screen.
QString CliUsage();
// The help of one command ("" for a command that does not exist).
QString CommandHelp(const QString& command);

// nokra-cli help [COMMAND]: the usage, or the help of one command. Exit
// status 0, or 2 with the usage on err for a command that does not exist.
int RunHelpCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
extern const CliHelp kHelpHelp;

} // namespace nokra
