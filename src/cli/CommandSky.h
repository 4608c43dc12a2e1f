#pragma once

#include "document/SkyLoader.h"

#include <QString>
#include <memory>

namespace nokra {

// The sky a command looks objects up in, read by the sky loader from a
// catalogue path, or from the default data folder when the path is empty:
// the catalogue and everything beside it (names, deep catalogue, the user's
// taps and orbits). Nothing, with the reason in error, when the catalogue is
// missing or not a whole catalogue file; a missing tap file or deep
// catalogue is no error, and what was refused beside the catalogue is in the
// loader's Problems, for the command to say before it answers.
std::unique_ptr<SkyLoader> LoadCommandSky(const QString& cataloguePath, QString& error);

} // namespace nokra
