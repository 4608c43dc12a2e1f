#pragma once

#include "catalogue/CatalogueFile.h"
#include "catalogue/DeepCatalogue.h"
#include "catalogue/MinorBody.h"
#include "catalogue/SkyNames.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace nokra {

// The catalogue, the user's taps (NokraUser.tap beside it) and orbits that
// a command looks objects up in.
struct CommandSky {
    SkyObjectList catalogue;
    SkyObjectList userTaps;
    DeepCatalogue deep; // nokradeep.dat beside the catalogue, when it is there
    OtherNames otherNames; // the records' names in the other language
    MinorBodies orbits; // the user's comets and asteroids (orbits.txt), may be null
    // What was refused beside the catalogue (a damaged names file or deep
    // catalogue), for the command to say before it answers.
    QStringList warnings;
};

// Reads them from a catalogue path, or from the default data folder when
// the path is empty. Nothing, with the reason in error, when the catalogue
// is missing or not a whole catalogue file; a missing tap file or deep
// catalogue is no error.
std::optional<CommandSky> LoadCommandSky(const QString& cataloguePath, QString& error);

} // namespace nokra
