#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli places QUERY: the world's cities matching QUERY as one JSON array
// in libgeonames' order, at most 50, each {name, state, country, lat, lon,
// zone} (degrees north and east). Exit status 0 with at least one city, 1
// with none, 2 for bad arguments.
int RunPlacesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kPlacesHelp;

} // namespace nokra
