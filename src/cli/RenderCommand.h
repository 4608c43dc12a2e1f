#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli render --out FILE.png --size WxH --local YYYY-MM-DDTHH:MM:SS
//   [--tz 9] [--lon 139:22] [--lat 35:34] [--mode 0|1|2|11|21|22]
//   [--set SECTION/KEY=VALUE]... [--data nokra.dat]
// Draws one frame with the window's own frame drawing into a PNG. Settings
// start from their defaults (the user's stored settings are neither read nor
// changed); the catalogue is the default one unless --data names another.
// Returns 0, 2 for bad options (with a message), 1 when the picture cannot
// be written.
int RunRenderCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kRenderHelp;

} // namespace nokra
