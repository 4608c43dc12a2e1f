#pragma once

#include "astro/DateTime.h"
#include "observing/ObservingList.h"
#include "settings/ViewSettings.h"

#include <QString>
#include <optional>
#include <vector>

namespace nokra {

class NameIndex;

// What the window, the remote control and nokra-cli do to the stored lists,
// each change written whole before it counts.

// Adds an object found by name to a list (made when there is none yet),
// after its last entry; an object already in it stays once. False, with
// the reason, for a name nothing is called, or a list that cannot be read
// or written (it then stays as it was).
bool AddToList(const QString& listsFolder, const QString& listName, const NameIndex& index, const QString& object,
               const QString& note, QString& error);

// Adds the entries of an import (resolved) after the list's own: those
// found by name or with a place, each once; an object already in the list
// keeps its place and takes what the import saw of it. The number added,
// or nothing, and the list as it was, when it would hold more than a list
// keeps.
std::optional<int> AddImported(ObservingList& list, std::vector<ListEntry> entries);

// What was seen, now, from the place: its local time with the offset in
// force, its latitude and longitude and its name.
Sighting SightingAt(const ViewSettings& place, const astro::DateTime& utc, const QString& note);

// Marks an entry of a list seen; false, with the reason, when the list or
// the entry is not there or the list cannot be written.
bool MarkSeen(const QString& listsFolder, const QString& listName, const QString& object, const Sighting& seen,
              QString& error);

} // namespace nokra
