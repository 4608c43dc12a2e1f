#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli find NAME [--local YYYY-MM-DDTHH:MM:SS] [--tz H | --zone ID]
// [--lon D:M] [--lat D:M] [--data nokra.dat]: the best match of a name as
// JSON; status 0 found, 1 nothing matched, 2 bad arguments or no data.
int RunFindCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kFindHelp;

} // namespace nokra
