#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli pair: a fresh code of the server running for this user.
// Exit status 0, or 1 when none runs.
int RunPairCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
extern const CliHelp kPairHelp;

} // namespace nokra
