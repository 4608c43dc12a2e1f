#include "interaction/UserTapLauncher.h"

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
        return QDesktopServices::openUrl(url) ? QString() : QStringLiteral("Can't open %1").arg(name);

    const QFileInfo file(QDir(dataFolder).absoluteFilePath(name));
    if (name.isEmpty() || !file.exists())
        return QStringLiteral("Can't find \"%1\"").arg(name);
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath())
                   ? QString()
                   : QStringLiteral("Can't start %1").arg(file.absoluteFilePath());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
               ? QString()
               : QStringLiteral("Can't open %1").arg(file.absoluteFilePath());
}

} // namespace nokra
