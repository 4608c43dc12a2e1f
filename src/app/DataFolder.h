#pragma once

#include <QString>

namespace nokra {

// Where the catalogue is looked for when no path is stored: nokra.dat in the
// data folder $XDG_DATA_HOME/nokra/ (normally ~/.local/share/nokra/). The
// set-up installs the generated data files there.
QString DefaultCataloguePath();

// The folder of a file path, with its trailing separator ("/a/b/" for
// "/a/b/nokra.dat"); the default data folder when the path has none.
QString FolderOfPath(const QString& path);

} // namespace nokra
