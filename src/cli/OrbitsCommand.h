#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli orbits import FILE | list | clear [--data nokra.dat]: the
// user's comets and asteroids, as the window's "Import orbits..." keeps
// them in the data folder. Prints JSON. Exit status 0 done, 1 nothing
// stored (the file gave no usable elements, or could not be stored), 2
// bad arguments or a file that cannot be read.
int RunOrbitsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kOrbitsHelp;

} // namespace nokra
