#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli list: the observing lists of the data folder.
//   list names | create NAME | show NAME | add NAME OBJECT [--note TEXT]
//   | seen NAME OBJECT [--note TEXT] [--local ...] | import NAME FILE
//   | export NAME FILE [--format csv|skylist|oal]   [--data nokra.dat]
// Prints JSON. Exit status 0 done, 1 refused (no such list or object, a
// file that is no list, nothing stored), 2 bad arguments.
int RunListCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kListHelp;

} // namespace nokra
