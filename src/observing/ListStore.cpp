#include "observing/ListStore.h"

#include "document/DataFolder.h"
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

constexpr const char* kFormat = "nokra-observing-list";

QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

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
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < low || value.toDouble() > high)
        return false;
    out = value.toDouble();
    return true;
}

} // namespace

QString ListsFolder(const QString& dataFolder) { return WritableDataFolder(dataFolder) + QStringLiteral("lists/"); }

QString ListFilePath(const QString& listsFolder, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kLongestListName)
        return {};
    // Letters of any script stay readable; everything else that a path
    // could take for its own is encoded.
    QString file;
    for (const QChar c : trimmed) {
        if (c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_')
            file += c;
        else
            file += QString::fromLatin1(QUrl::toPercentEncoding(QString(c), {}, "."));
    }
    return listsFolder + file + QStringLiteral(".json");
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

std::optional<ObservingList> ParseListFile(const QByteArray& bytes, QString& error)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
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
    if (list.name.isEmpty() || list.name.size() > kLongestListName) {
        error = Tr("リストの名前がありません");
        return std::nullopt;
    }
    for (const QJsonValue value : entries) {
        const QJsonObject o = value.toObject();
        ListEntry entry;
        entry.name = o.value("name").toString().trimmed();
        entry.kind = o.value("kind").toString();
        entry.note = o.value("note").toString();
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

std::optional<ObservingList> LoadList(const QString& listsFolder, const QString& name, QString& error)
{
    const QString path = ListFilePath(listsFolder, name);
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = Tr("そのリストはありません: %1").arg(name);
        return std::nullopt;
    }
    if (file.size() > kLargestListFile) {
        error = Tr("ファイルが大きすぎます: %1").arg(path);
        return std::nullopt;
    }
    std::optional<ObservingList> list = ParseListFile(file.readAll(), error);
    if (!list)
        error = QStringLiteral("%1: %2").arg(path, error);
    return list;
}

std::optional<ObservingList> LoadOrNewList(const QString& listsFolder, const QString& name, QString& error)
{
    if (!QFileInfo::exists(ListFilePath(listsFolder, name)))
        return ObservingList{name.trimmed(), {}};
    return LoadList(listsFolder, name, error);
}

bool SaveList(const QString& listsFolder, const ObservingList& list, QString& error)
{
    const QString path = ListFilePath(listsFolder, list.name);
    if (path.isEmpty()) {
        error = Tr("リストの名前は 1 字から %1 字までです").arg(kLongestListName);
        return false;
    }
    QDir().mkpath(listsFolder);
    if (!WriteWholeFile(path, ListFileText(list))) {
        error = Tr("保存できません: %1").arg(path);
        return false;
    }
    return true;
}

QStringList ListNames(const QString& listsFolder)
{
    QStringList names;
    const QFileInfoList files = QDir(listsFolder).entryInfoList({"*.json"}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        if (info.size() > kLargestListFile)
            continue;
        QFile file(info.filePath());
        QString error;
        if (file.open(QIODevice::ReadOnly))
            if (const auto list = ParseListFile(file.readAll(), error))
                names << list->name;
    }
    names.sort();
    return names;
}

} // namespace nokra
