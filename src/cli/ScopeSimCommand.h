#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli scope-sim [--link PATH] [--tcp PORT] [--slew-rate DEG]: the
// practice telescope; prints its port and serves until interrupted.
int RunScopeSimCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
extern const CliHelp kScopeSimHelp;

} // namespace nokra
