#pragma once

#include "observing/ObservingList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace nokra {

// The lists are files in "lists/" of the data folder (of the user's own
// data folder when that cannot be written to), one JSON file to a list,
// each written whole.
QString ListsFolder(const QString& dataFolder);

// The file of a list: its name with every character that could reach
// beyond the folder (a separator, a dot, a control character) written as
// %XX, then ".json". Empty for a name that is empty or too long.
QString ListFilePath(const QString& listsFolder, const QString& name);

// A list's file: {"format": "nokra-observing-list", "version": 1, "name",
// "entries": [{"name", "kind", "ra", "dec", "note", "seen": {"time", "lat",
// "lon", "site", "note"}}]}.
QByteArray ListFileText(const ObservingList& list);
// Nothing, with the reason, for a file that is not a list (not JSON, the
// wrong format, more entries than a list keeps, values of the wrong kind).
std::optional<ObservingList> ParseListFile(const QByteArray& bytes, QString& error);

// Larger than this is no list file.
inline constexpr qint64 kLargestListFile = 16 << 20;

// The list of that name, or nothing with the reason (no such list, a
// damaged file: the file stays as it is).
std::optional<ObservingList> LoadList(const QString& listsFolder, const QString& name, QString& error);
// The same, or an empty list of that name when there is no file yet.
std::optional<ObservingList> LoadOrNewList(const QString& listsFolder, const QString& name, QString& error);
// Writes the list's file whole; false with the reason when it could not.
bool SaveList(const QString& listsFolder, const ObservingList& list, QString& error);
// The names of the stored lists, sorted.
QStringList ListNames(const QString& listsFolder);

} // namespace nokra
