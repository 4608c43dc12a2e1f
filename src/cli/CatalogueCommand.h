#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli catalogue PATH: loads a catalogue through the program's own
// reader and load filter and prints the counts by kind as one JSON object.
// Returns the exit status: 0, or 2 when the file is missing, unreadable or
// too short to be a catalogue (with a message on err).
int RunCatalogueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kCatalogueHelp;

} // namespace nokra
