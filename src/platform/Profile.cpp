/*
 * Keeps two stores in step: a table of texts that answers the value lookups, and a QSettings
 * object that stands for the INI file. The constructor fills the table from the file once; later
 * changes made to the file by others do not reach it. Each write changes both stores under the
 * exclusive lock, while lookups share the lock and run side by side.
 */
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <mutex>

namespace nokra {

QString Profile::UserProfilePath(const QString& company, const QString& application)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + '/' + company + '/' + application + ".ini";
}

Profile::Profile(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat)
{
    // allKeys() gives names as "section/key", the same form Address() builds, so lookups find
    // them. No lock is taken, since no other thread can know the object yet.
    for (const QString& address : settings_.allKeys()) {
        const QVariant value = settings_.value(address);
        // An INI value with unquoted commas comes back as a list; the profile
        // only knows single texts.
        values_.insert(address,
                       value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString());
    }
}

int Profile::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    std::shared_lock locker(lock_);
    const auto found = values_.constFind(Address(section, key));
    if (found == values_.constEnd())
        return defaultValue;
    bool ok = false;
    // Spaces around the number are accepted: " 12 " gives 12, while "12.5" or an empty text gives
    // the default.
    const int value = found->trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

QString Profile::GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const
{
    std::shared_lock locker(lock_);
    const auto found = values_.constFind(Address(section, key));
    return found == values_.constEnd() ? defaultValue : *found;
}

void Profile::WriteProfileInt(const QString& section, const QString& key, int value)
{
    std::unique_lock locker(lock_);
    const QString address = Address(section, key);
    // The table holds the number as decimal text, so GetProfileString can read it too.
    values_.insert(address, QString::number(value));
    settings_.setValue(address, value);
}

void Profile::WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    std::unique_lock locker(lock_);
    const QString address = Address(section, key);
    if (value.isNull()) {
        values_.remove(address);
        settings_.remove(address);
    } else {
        values_.insert(address, value);
        // The file gets its own copy of the text, so the table's texts that
        // readers hold are never shared with the settings object.
        settings_.setValue(address, QString(value.constData(), value.size()));
    }
}

bool Profile::Commit()
{
    std::unique_lock locker(lock_);
    // The folder may not exist on a first run, so it is created before the file is synchronised.
    QDir().mkpath(QFileInfo(settings_.fileName()).absolutePath());
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

QString Profile::FilePath() const { return settings_.fileName(); }

} // namespace nokra
