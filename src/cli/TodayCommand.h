#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli today --date YYYY-MM-DD [--lon D:M] [--lat D:M] [--tz H]: the
// Today scan's header and its lines in the order the list shows them.
int RunTodayCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
extern const CliHelp kTodayHelp;

} // namespace nokra
