#pragma once

#include "astro/DateTime.h"
#include "observing/ListStore.h"
#include "observing/ObservingList.h"
#include "settings/ViewSettings.h"

#include <QString>
#include <optional>
#include <vector>

namespace nokra {

class NameIndex;

// What the window, the remote control and nokra-cli do to the stored lists:
// each a single edit of the file as it is now (ChangeList), written whole
// before it counts.

// Why a note cannot be kept (longer than kLongestNote); empty when it can.
QString NoteError(const QString& note);

// Adds an object found by name to a list (made when there is none yet),
// after its last entry; an object already in it stays once. False, with
// the reason, for a name nothing is called, a note too long, or a list
// that cannot be read or written (it then stays as it was).
bool AddToList(const QString& listsFolder, const QString& listName, const NameIndex& index, const QString& object,
               const QString& note, QString& error);

// Adds the entries of an import (resolved) after the list's own: those
// found by name or with a place, each once; an object already in the list
// keeps its place and takes what the import saw of it. The number added,
// or nothing, and the list as it was, when it would hold more than a list
// keeps.
std::optional<int> AddImported(ObservingList& list, std::vector<ListEntry> entries);
// The same on the stored list (made when there is none yet); nothing, with
// the reason, when it is not changed.
std::optional<int> ImportIntoList(const QString& listsFolder, const QString& listName, std::vector<ListEntry> entries,
                                  QString& error, IfUnreadable unreadable = IfUnreadable::Refuse);

// What was seen, now, from the place: its local time with the offset in
// force, its latitude and longitude and its name (its coordinates,
// "-24.62, -70.40", for a place without one).
Sighting SightingAt(const ViewSettings& place, const astro::DateTime& utc, const QString& note);

// Marks an entry of a list seen; false, with the reason, when the list or
// the entry is not there, the note is too long or the list cannot be
// written.
bool MarkSeen(const QString& listsFolder, const QString& listName, const QString& object, const Sighting& seen,
              QString& error);
// Moves the entry of that name by one place (-1 up, 1 down), or removes it.
bool MoveEntry(const QString& listsFolder, const QString& listName, const QString& object, int by, QString& error);
bool RemoveEntry(const QString& listsFolder, const QString& listName, const QString& object, QString& error);

} // namespace nokra
