#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli plan LIST [--date YYYY-MM-DD] [--zone ID | --tz H] [--lon D:M]
// [--lat D:M] [--min-alt D] [--plot FILE.png] [--data nokra.dat]: the
// night's plan of a list, as JSON, and its picture.
int RunPlanCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
extern const CliHelp kPlanHelp;

} // namespace nokra
