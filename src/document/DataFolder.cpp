/*
 * Settles which folder the data files are read from and which one is written to. A catalogue in
 * the user's folder comes first, then the first installed candidate that holds one, and the user's
 * path is the answer even when neither exists.
 */
#include "document/DataFolder.h"

#include "document/SkyFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace nokra {

namespace {
const QString kCatalogue = QString::fromUtf8(skyfile::kCatalogue);
}

QString UserDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nokra/"; }

QString InstalledDataFolder()
{
    QStringList candidates;
    // applicationDirPath() needs an application object; without one just the standard locations
    // are searched.
    if (QCoreApplication::instance() != nullptr)
        candidates << QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/nokra");
    for (const QString& share : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << share + "/nokra";
    // The standard locations include the user's own folder, so it is filtered out by its cleaned
    // path.
    const QString user = QDir::cleanPath(UserDataFolder());
    for (const QString& folder : candidates)
        if (QDir::cleanPath(folder) != user && QFileInfo::exists(folder + '/' + kCatalogue))
            return QDir::cleanPath(folder) + '/';
    return {};
}

QString DefaultCataloguePath()
{
    QString user = UserDataFolder() + kCatalogue;
    if (QFileInfo::exists(user))
        return user;
    const QString installed = InstalledDataFolder();
    return installed.isEmpty() ? user : installed + kCatalogue;
}

QString FolderOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // The recursion ends after one step: the default path contains a "/".
    if (slash < 0)
        return FolderOfPath(DefaultCataloguePath());
    return path.left(slash + 1);
}

QString WritableDataFolder(const QString& dataFolder)
{
    const QFileInfo info(dataFolder);
    // A path that is no existing folder comes back unchanged.
    if (!info.isDir() || info.isWritable())
        return dataFolder;
    QString folder = UserDataFolder();
    QDir().mkpath(folder);
    return folder;
}

} // namespace nokra
