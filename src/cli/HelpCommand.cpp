/*
 * Prints help taken from the command table, so each command's text comes from its own CliHelp.
 * RunHelpCommand shows the whole usage, or CommandHelp's text for the first argument, and ignores
 * further arguments.
 */
#include "cli/HelpCommand.h"

namespace nokra {

const CliHelp kHelpHelp{"help [COMMAND]", "Prints the usage, or the help of one command.\n"};

QString CliUsage()
{
    QString text = QStringLiteral("usage: nokra-cli COMMAND [ARGS]\n"
                                  "       nokra-cli --help | --version | help COMMAND\n"
                                  "commands:\n");
    // Inner newlines gain two spaces, which keeps the later lines of a long synopsis under its
    // first.
    for (const CliCommand& command : CliCommands())
        text += QStringLiteral("  ") + QString::fromUtf8(command.help->synopsis).replace('\n', "\n  ") + '\n';
    return text;
}

QString CommandHelp(const QString& command)
{
    const CliCommand* found = FindCliCommand(command);
    if (found == nullptr)
        return {};
    return QStringLiteral("usage: nokra-cli ") + QString::fromUtf8(found->help->synopsis) + "\n\n"
           + QString::fromUtf8(found->help->details);
}

int RunHelpCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty()) {
        out << CliUsage();
        return 0;
    }
    const QString help = CommandHelp(arguments.first());
    // A known command's text starts with "usage:", so an empty one can only mean an unknown name.
    if (help.isEmpty()) {
        err << "nokra-cli: no such command: " << arguments.first() << "\n" << CliUsage();
        return 2;
    }
    out << help;
    return 0;
}

} // namespace nokra
