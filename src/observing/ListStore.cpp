/*
 * Keeps each observing list as one JSON file and finds it again by the file's name, which is the
 * list's name percent-encoded. Reading goes through ReadStoredList, which tries the lists folder
 * and then the fallback, each under the current encoding and then the older one. Changes,
 * SaveList's included, go through ChangeList: it takes the lock, reads again, applies the edit,
 * parses its own output back and only then writes the file. The StoredList handed between them
 * carries the path to write to, so a list goes back to the folder it was found in.
 */
#include "observing/ListStore.h"

#include "document/DataFolder.h"
#include "document/SkyFiles.h"
#include "platform/FileLock.h"
#include "platform/FileRead.h"
#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cmath>

namespace nokra {
namespace {

// Written into each file and demanded by ParseListFile: with another value here, the lists already
// stored would be refused.
constexpr const char* kFormat = "nokra-observing-list";

QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

// Nothing is written as null, so the key stays in the file; ReadAngle takes null and a missing key
// alike.
QJsonValue Optional(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A finite number in its range, or nothing; false when the value is there
// but is no such number.
bool ReadAngle(const QJsonValue& value, double low, double high, std::optional<double>& out)
{
    if (value.isUndefined() || value.isNull())
        return true;
    // Both ends belong to the range, so a right ascension of 360 is read. A number written as a
    // string is refused.
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < low || value.toDouble() > high)
        return false;
    out = value.toDouble();
    return true;
}

// The percent sign is not among these, so a name that itself holds "%2F" is stored with "%252F"
// and decodes back to itself.
bool KeptAsItIs(char32_t c) { return QChar::isLetterOrNumber(c) || c == ' ' || c == '-' || c == '_'; }

// The file name of a list, without ".json": letters of any script stay
// readable, everything else a path could take for its own is written as
// the %XX of its UTF-8 bytes.
QString EncodedName(const QString& trimmed)
{
    QString file;
    // Code points, not UTF-16 units, so that a surrogate pair is encoded as one character. The dot
    // has to be asked for, since percent-encoding leaves it alone by default: "M.31/a" gives
    // "M%2E31%2Fa".
    for (const char32_t c : trimmed.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (KeptAsItIs(c))
            file += character;
        else
            file += QString::fromLatin1(QUrl::toPercentEncoding(character, {}, "."));
    }
    return file;
}

// The file name earlier versions gave a name: each UTF-16 unit on its own,
// so a character beyond the Basic Multilingual Plane became "%3F%3F".
QString OlderEncodedName(const QString& trimmed)
{
    // Different characters of that kind give the same file name here, so the name alone does not
    // tell whose file it is; ReadStoredList compares the inner name as well.
    QString file;
    for (const QChar c : trimmed) {
        if (c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_')
            file += c;
        else
            file += QString::fromLatin1(QUrl::toPercentEncoding(QString(c), {}, "."));
    }
    return file;
}

QString JsonName(const QString& encoded) { return encoded + QStringLiteral(".json"); }

// Whether new files can be made in a folder (the folder, or where it would
// be made).
bool CanWriteIn(const QString& folder)
{
    QFileInfo info(folder);
    // A folder not made yet is judged by its nearest existing ancestor, where mkpath would begin.
    // The climb ends at the root, whose parent is itself.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return false;
        info = QFileInfo(parent);
    }
    return info.isDir() && info.isWritable();
}

struct ReadFile {
    std::optional<ObservingList> list;
    QString error;
};

ReadFile ReadListFile(const QString& path)
{
    ReadFile read;
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kLargestListFile, read.error);
    if (bytes)
        read.list = ParseListFile(*bytes, read.error);
    if (!read.list)
        read.error = QStringLiteral("%1: %2").arg(path, read.error);
    return read;
}

} // namespace

QString ListsFolder(const QString& dataFolder) { return SkyFiles(dataFolder).Lists(); }

QString FallbackListsFolder(const QString& listsFolder)
{
    if (CanWriteIn(listsFolder))
        return {};
    const QString fallback = SkyFiles(UserDataFolder()).Lists();
    // Also empty when the given folder already is the user's own, so that it is not searched
    // twice; both paths are cleaned first, so a trailing slash makes no difference.
    return QDir::cleanPath(fallback) == QDir::cleanPath(listsFolder) ? QString() : fallback;
}

QString ListNameError(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kLongestListName)
        return Tr("リストの名前は 1 字から %1 字までです").arg(kLongestListName);
    // Measured after encoding, because symbols grow: an emoji of four UTF-8 bytes takes 12 here.
    // Nineteen of them with ".json" make 233 bytes and pass this limit; twenty make 245 and do
    // not.
    const qsizetype bytes = JsonName(EncodedName(trimmed)).toUtf8().size();
    if (bytes > kLongestListFileName)
        return Tr("リストの名前が長すぎます: ファイル名 (記号を %XX にした名前と .json) は %1 "
                  "バイトまでで、この名前では %2 "
                  "バイトです")
            .arg(kLongestListFileName)
            .arg(bytes);
    return {};
}

// The file name is appended directly, so listsFolder must end with its separator; the same holds
// in ReadStoredList.
QString ListFilePath(const QString& listsFolder, const QString& name)
{
    if (!ListNameError(name).isEmpty())
        return {};
    return listsFolder + JsonName(EncodedName(name.trimmed()));
}

QByteArray ListFileText(const ObservingList& list)
{
    QJsonArray entries;
    for (const ListEntry& e : list.entries) {
        QJsonObject entry{{"name", e.name},
                          {"kind", e.kind},
                          {"ra", Optional(e.raDeg)},
                          {"dec", Optional(e.decDeg)},
                          {"note", e.note}};
        // An entry not yet seen gets no "seen" key at all: ParseListFile would refuse a null one
        // for having no time.
        if (e.seen) {
            entry["seen"] = QJsonObject{{"time", e.seen->localTime},
                                        {"lat", e.seen->latDeg},
                                        {"lon", e.seen->lonDeg},
                                        {"site", e.seen->site},
                                        {"note", e.seen->note}};
        }
        entries.append(entry);
    }
    const QJsonObject json{{"format", kFormat}, {"version", 1}, {"name", list.name}, {"entries", entries}};
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// One bad entry refuses the whole file. ChangeList writes back what was parsed, so an entry
// skipped here would be lost at the next save.
std::optional<ObservingList> ParseListFile(const QByteArray& bytes, QString& error)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    // JSON that is not an object gives an empty object here and fails on the format. Missing
    // entries, by contrast, read as an empty list.
    const QJsonObject json = document.object();
    if (parse.error != QJsonParseError::NoError || json.value("format").toString() != kFormat) {
        error = Tr("観測リストのファイルではありません");
        return std::nullopt;
    }
    const QJsonArray entries = json.value("entries").toArray();
    if (entries.size() > kMostListEntries) {
        error = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
        return std::nullopt;
    }
    ObservingList list;
    list.name = json.value("name").toString().trimmed();
    if (list.name.isEmpty()) {
        error = Tr("リストの名前がありません");
        return std::nullopt;
    }
    if (const QString nameError = ListNameError(list.name); !nameError.isEmpty()) {
        error = nameError;
        return std::nullopt;
    }
    for (const QJsonValue value : entries) {
        const QJsonObject o = value.toObject();
        ListEntry entry;
        entry.name = o.value("name").toString().trimmed();
        entry.kind = o.value("kind").toString();
        entry.note = o.value("note").toString();
        // A value that is not an object has no name and is refused here. Right ascension and
        // declination come as a pair or not at all.
        if (entry.name.isEmpty() || !ReadAngle(o.value("ra"), 0, 360, entry.raDeg)
            || !ReadAngle(o.value("dec"), -90, 90, entry.decDeg)
            || entry.raDeg.has_value() != entry.decDeg.has_value()) {
            error = Tr("読めない天体があります: %1").arg(entry.name);
            return std::nullopt;
        }
        if (o.contains("seen")) {
            const QJsonObject s = o.value("seen").toObject();
            Sighting seen;
            seen.localTime = s.value("time").toString();
            seen.site = s.value("site").toString();
            seen.note = s.value("note").toString();
            std::optional<double> lat, lon;
            // The time must be there but is kept as text, unparsed. A latitude or longitude that
            // is missing or null becomes 0 below.
            if (seen.localTime.isEmpty() || !ReadAngle(s.value("lat"), -90, 90, lat)
                || !ReadAngle(s.value("lon"), -180, 180, lon)) {
                error = Tr("読めない観測記録があります: %1").arg(entry.name);
                return std::nullopt;
            }
            seen.latDeg = lat.value_or(0);
            seen.lonDeg = lon.value_or(0);
            entry.seen = seen;
        }
        list.entries.push_back(std::move(entry));
    }
    return list;
}

// The first file that counts as this list's ends the search, and a file under the current encoding
// does so even when it cannot be read. An empty path in the result means a refused name; a list
// not found still gets the path where it would be made.
StoredList ReadStoredList(const QString& listsFolder, const QString& name)
{
    StoredList stored;
    stored.error = ListNameError(name);
    if (!stored.error.isEmpty())
        return stored;
    const QString key = name.trimmed();
    const QString fallback = FallbackListsFolder(listsFolder);
    QStringList folders{listsFolder};
    if (!fallback.isEmpty())
        folders << fallback;
    for (const QString& folder : folders) {
        const QString path = folder + JsonName(EncodedName(key));
        if (QFileInfo::exists(path)) {
            ReadFile read = ReadListFile(path);
            stored.path = path;
            stored.exists = true;
            stored.error = read.error;
            // A file of the older encoding that another list's name gave.
            if (read.list && read.list->name != key && folder + JsonName(OlderEncodedName(read.list->name)) == path
                && folder + JsonName(EncodedName(read.list->name)) != path) {
                stored.error = Tr("%1 はリスト「%2」のファイルです。別の名前にしてください").arg(path, read.list->name);
                stored.otherList = true;
                return stored;
            }
            stored.list = std::move(read.list);
            return stored;
        }
        const QString older = folder + JsonName(OlderEncodedName(key));
        // The two encodings differ only for names with characters beyond the Basic Multilingual
        // Plane. An older file that is unreadable or holds another name is passed over, and the
        // search goes on.
        if (older != path && QFileInfo::exists(older)) {
            ReadFile read = ReadListFile(older);
            if (read.list && read.list->name == key) {
                // The path is already the new name while the content came from oldPath; ChangeList
                // writes the first and then removes the second.
                stored.path = path;
                stored.oldPath = older;
                stored.exists = true;
                stored.list = std::move(read.list);
                return stored;
            }
        }
    }
    stored.path = (fallback.isEmpty() ? listsFolder : fallback) + JsonName(EncodedName(key));
    stored.error = Tr("そのリストはありません: %1").arg(key);
    return stored;
}

std::optional<ObservingList> LoadList(const QString& listsFolder, const QString& name, QString& error)
{
    StoredList stored = ReadStoredList(listsFolder, name);
    if (!stored.list)
        error = stored.error;
    return std::move(stored.list);
}

bool SaveList(const QString& listsFolder, const ObservingList& list, QString& error)
{
    return ChangeList(
        listsFolder, list.name, IfMissing::Make,
        [&list](ObservingList& stored, QString&) {
            // Only the entries are replaced. The name stays the one ChangeList starts from: the
            // file's inner name if it could be read, else the trimmed name asked for.
            stored.entries = list.entries;
            return true;
        },
        error, IfUnreadable::Replace);
}

bool ChangeList(const QString& listsFolder, const QString& name, IfMissing missing,
                const std::function<bool(ObservingList&, QString&)>& edit, QString& error, IfUnreadable unreadable)
{
    // This first reading only tells which file to lock; its content may be out of date by the time
    // the lock is held.
    StoredList stored = ReadStoredList(listsFolder, name);
    if (stored.path.isEmpty()) {
        error = stored.error;
        return false;
    }
    const QString folder = QFileInfo(stored.path).path();
    if (!CanWriteIn(folder)) {
        error = Tr("フォルダに書き込めないので、リストは変えられません: %1").arg(folder);
        return false;
    }
    // The lock file lies in the same folder, so the folder has to exist before the lock is taken.
    // The lock is held until the function returns, past the write and the removal of the old file.
    QDir().mkpath(folder);
    const FileLock lock(stored.path + QStringLiteral(".lock"));
    if (!lock.Locked()) {
        error = Tr("リストを使っているプログラムがほかにあります: %1").arg(stored.path);
        return false;
    }
    // What the file holds now, under the lock.
    stored = ReadStoredList(listsFolder, name);
    if (!stored.exists && missing == IfMissing::Refuse) {
        error = stored.error;
        return false;
    }
    // What edit receives when there is no file, or when an unreadable one is to be replaced: the
    // name and no entries.
    ObservingList list{name.trimmed(), {}};
    if (stored.list) {
        list = std::move(*stored.list);
    } else if (stored.exists) {
        if (unreadable == IfUnreadable::Refuse || stored.otherList) {
            error = stored.error;
            return false;
        }
    }
    if (!edit(list, error))
        return false;
    const QByteArray bytes = ListFileText(list);
    if (bytes.size() > kLargestListFile) {
        error = Tr("リストが大きくなりすぎるので保存しません (ファイルは %1 MB まで、これでは %2 バイト)")
                    .arg(kLargestListFile >> 20)
                    .arg(bytes.size());
        return false;
    }
    QString reason;
    // The bytes must pass the reader that will load them next time. This stops an edit that leaves
    // too many entries, an entry without a name or an angle out of range while the old file is
    // still untouched.
    if (!ParseListFile(bytes, reason)) {
        error = Tr("読み戻せないので保存しません: %1").arg(reason);
        return false;
    }
    if (stored.exists && !stored.list) {
        // QFile::copy does not overwrite, so an earlier copy has to go first; only the latest
        // unreadable file is kept.
        QFile::remove(stored.path + QStringLiteral(".unreadable"));
        QFile::copy(stored.path, stored.path + QStringLiteral(".unreadable"));
    }
    if (!WriteWholeFile(stored.path, bytes)) {
        error = Tr("保存できません: %1").arg(stored.path);
        return false;
    }
    // Removed only once the new file is written, so a failed save leaves the list under its older
    // name.
    if (!stored.oldPath.isEmpty())
        QFile::remove(stored.oldPath);
    return true;
}

QStringList ListNames(const QString& listsFolder)
{
    QStringList names;
    QStringList folders{listsFolder};
    if (const QString fallback = FallbackListsFolder(listsFolder); !fallback.isEmpty())
        folders << fallback;
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name);
        for (const QFileInfo& info : files) {
            const QString encoded = info.completeBaseName();
            QString name = QUrl::fromPercentEncoding(encoded.toUtf8());
            // A file of the older encoding is the list its inner name gives.
            if (encoded.contains(QStringLiteral("%3F"))) {
                const ReadFile read = ReadListFile(info.filePath());
                if (read.list && OlderEncodedName(read.list->name) == encoded)
                    name = read.list->name;
            }
            // A list present in both folders is named once. A name must also encode back to its
            // file: "my.list.json" decodes to "my.list", which is stored as "my%2Elist.json", so
            // that file is left out.
            if (ListNameError(name).isEmpty() && !names.contains(name)
                && (JsonName(EncodedName(name)) == info.fileName()
                    || JsonName(OlderEncodedName(name)) == info.fileName()))
                names << name;
        }
    }
    names.sort();
    return names;
}

} // namespace nokra
