#pragma once

#include "observing/ObservingList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace nokra {

// The lists are files in "lists/" of the data folder, one JSON file to a
// list, each written whole. A list is read where its file is; when the data
// folder cannot be written to, the lists of the user's own data folder are
// read beside its own, and new lists are made there.
QString ListsFolder(const QString& dataFolder);
// The folder new lists go to when the lists folder's data folder cannot be
// written to (the user's own "lists/"); empty while it can.
QString FallbackListsFolder(const QString& listsFolder);

// The file of a list: its name with every character that could reach
// beyond the folder (a separator, a dot, a control character) written, by
// code point, as the %XX of its UTF-8 bytes, then ".json". Empty for a name
// that is empty, longer than kLongestListName or whose file name would be
// longer than kLongestListFileName bytes.
QString ListFilePath(const QString& listsFolder, const QString& name);
// Why a name cannot be a list's (empty: it can).
QString ListNameError(const QString& name);

// The longest file name of a list, in bytes (the file system's limit, 255,
// less room for the lock and the save's temporary file beside it).
inline constexpr int kLongestListFileName = 240;

// A list's file: {"format": "nokra-observing-list", "version": 1, "name",
// "entries": [{"name", "kind", "ra", "dec", "note", "seen": {"time", "lat",
// "lon", "site", "note"}}]}.
QByteArray ListFileText(const ObservingList& list);
// Nothing, with the reason, for a file that is not a list (not JSON, the
// wrong format, more entries than a list keeps, values of the wrong kind).
std::optional<ObservingList> ParseListFile(const QByteArray& bytes, QString& error);

// Larger than this is no list file.
inline constexpr qint64 kLargestListFile = 16 << 20;

// Where the list of a name is kept: the file it is read from and written
// to, whether it is there and can be read, and, for a list found under the
// older encoding of its name, that file (renamed at the list's next save).
struct StoredList {
    QString path;
    QString oldPath;
    bool exists = false;
    bool otherList = false; // the file is another list's (its name's older encoding)
    std::optional<ObservingList> list; // nothing: missing, or unreadable (error says why)
    QString error;
};
// The list of a name, read afresh. The inner name of a file is only shown:
// a file is the list of the name its file is called by.
StoredList ReadStoredList(const QString& listsFolder, const QString& name);

// The list of that name, or nothing with the reason (no such list, a
// damaged file: the file stays as it is).
std::optional<ObservingList> LoadList(const QString& listsFolder, const QString& name, QString& error);
// Writes a new list's file whole (a list of that name there already is
// replaced); false with the reason when it could not.
bool SaveList(const QString& listsFolder, const ObservingList& list, QString& error);

// How a change meets a list: one with no file yet is made or refused; one
// whose file cannot be read is refused, or replaced when the user chose so
// (the unreadable file kept beside it as NAME.json.unreadable).
enum class IfMissing { Make, Refuse };
enum class IfUnreadable { Refuse, Replace };

// One change to a list, serialised across processes by the lock file beside
// it (NAME.json.lock): the file is read afresh under the lock, edit applied
// to what it holds now, and the result written back to the file it was read
// from. Nothing is written when edit refuses (false, with its reason), the
// list cannot be read, its folder cannot be written, or the result would be
// larger or other than the reader takes.
bool ChangeList(const QString& listsFolder, const QString& name, IfMissing missing,
                const std::function<bool(ObservingList&, QString&)>& edit, QString& error,
                IfUnreadable unreadable = IfUnreadable::Refuse);

// The names of the stored lists, sorted: the names their files are called
// by.
QStringList ListNames(const QString& listsFolder);

} // namespace nokra
