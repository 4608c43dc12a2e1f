#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli scope --port PATH|HOST:PORT COMMAND [OPTIONS]: the telescope
// code from a shell. Commands: init, goto, position, move, speed, stop.
// Exit status 0 on success, 2 for bad arguments or a port that cannot be
// opened, 3 when the controller does not answer in time, 4 when it refuses
// (the failure text on err).
int RunScopeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kScopeHelp;

} // namespace nokra
