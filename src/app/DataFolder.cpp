/*
 * Builds the default catalogue path and cuts paths down to their folders.
 */
#include "app/DataFolder.h"

#include <QStandardPaths>

namespace nokra {

QString DefaultCataloguePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nokra/nokra.dat";
}

QString FolderOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // The recursion ends after one step because the default path contains a slash.
    if (slash < 0)
        return FolderOfPath(DefaultCataloguePath());
    return path.left(slash + 1);
}

} // namespace nokra
