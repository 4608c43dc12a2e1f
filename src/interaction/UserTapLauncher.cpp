/*
 * Turns the text of a user tap into an action and, separately, tells in advance whether that
 * action would start a program. Both functions trim the text, test for a web address and resolve
 * anything else against the data folder by the same rules, so the path reported by one is the path
 * the other starts. A change to these tests has to be made in both.
 */
#include "interaction/UserTapLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace nokra {

QString UserTapProgram(const QString& target, const QString& dataFolder)
{
    const QString name = target.trimmed();
    const QUrl url(name, QUrl::StrictMode);
    if (name.isEmpty() || (url.isValid() && (url.scheme() == "http" || url.scheme() == "https")))
        return {};
    const QFileInfo file(QDir(dataFolder).absoluteFilePath(name));
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

QString OpenUserTapTarget(const QString& target, const QString& dataFolder)
{
    const QString name = target.trimmed();
    const QUrl url(name, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https"))
        return QDesktopServices::openUrl(url)
                   ? QString()
                   : QCoreApplication::translate("UserTapLauncher", "Can't open %1").arg(name);

    const QFileInfo file(QDir(dataFolder).absoluteFilePath(name));
    // An empty name would resolve to the data folder itself, which may well exist, so it needs its
    // own test.
    if (name.isEmpty() || !file.exists())
        return QCoreApplication::translate("UserTapLauncher", "Can't find \"%1\"").arg(name);
    // A folder can carry the execute permission too; isFile sends it on to the desktop instead.
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath())
                   ? QString()
                   : QCoreApplication::translate("UserTapLauncher", "Can't start %1").arg(file.absoluteFilePath());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
               ? QString()
               : QCoreApplication::translate("UserTapLauncher", "Can't open %1").arg(file.absoluteFilePath());
}

} // namespace nokra
