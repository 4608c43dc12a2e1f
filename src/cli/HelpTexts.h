#pragma once

#include <QString>

namespace nokra {

// nokra-cli's usage: every command with its options in one screen.
QString CliUsage();
// The help of one command ("" for a command that does not exist).
QString CommandHelp(const QString& command);

} // namespace nokra
