#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli ephemeris --utc YYYY-MM-DDTHH:MM:SS [--lon D:M] [--lat D:M]:
// the engine's places for one universal instant as one JSON object, angles in
// degrees. Returns 0, or 2 after a message on err for bad options.
int RunEphemerisCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kEphemerisHelp;

} // namespace nokra
