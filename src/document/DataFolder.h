#pragma once

#include <QString>

namespace nokra {

// The user's own data folder, $XDG_DATA_HOME/nokra/ (normally
// ~/.local/share/nokra/), with its trailing separator. Files the program
// writes for the user (the go-to history, taps) go there when the folder of
// the catalogue cannot be written to.
QString UserDataFolder();

// The data installed with the program: share/nokra/ beside the program's
// folder, or nokra/ in one of $XDG_DATA_DIRS; empty when none holds a
// catalogue.
QString InstalledDataFolder();

// Where the catalogue is looked for when no path is stored: nokra.dat in the
// user's data folder when it is there (a folder of the user's own wins),
// else in the installed data, else the user's data folder again (the path
// the messages name).
QString DefaultCataloguePath();

// The folder of a file path, with its trailing separator ("/a/b/" for
// "/a/b/nokra.dat"); the default data folder when the path has none.
QString FolderOfPath(const QString& path);

// Where the program writes the user's files beside a data folder: the
// folder itself, or the user's own data folder (made when missing) when the
// data folder is one that cannot be written to (the installed data).
QString WritableDataFolder(const QString& dataFolder);

} // namespace nokra
