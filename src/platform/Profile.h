#pragma once

#include <QHash>
#include <QSettings>
#include <QString>
#include <shared_mutex>

namespace nokra {

// The application's persistent profile: named sections holding named int or
// string values, kept in an INI file (normally ~/.config/KOV/Nokra.ini).
//
// A missing value yields the default the reader passes. Writing a null string
// deletes the key. Reads may come from the drawing thread while the
// user-interface thread writes: every value lives in a table guarded by a
// read-write lock, and the file is only touched by writes and Commit().
class Profile {
public:
    // The profile of an application below a company key, in the user's
    // configuration folder.
    static QString UserProfilePath(const QString& company, const QString& application);

    explicit Profile(const QString& iniPath);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // A stored value that is not a whole number yields the default.
    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const;
    QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const;
    void WriteProfileInt(const QString& section, const QString& key, int value);
    // A null QString deletes the key; an empty non-null one stores "".
    void WriteProfileString(const QString& section, const QString& key, const QString& value);

    // Commits the profile to disk; false when the file could not be written.
    bool Commit();

    QString FilePath() const;

private:
    static QString Address(const QString& section, const QString& key) { return section + '/' + key; }

    mutable std::shared_mutex lock_;
    QHash<QString, QString> values_;
    QSettings settings_;
};

} // namespace nokra
