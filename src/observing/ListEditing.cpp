#include "observing/ListEditing.h"

#include "catalogue/NameIndex.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "settings/PlaceTime.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nokra {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

double DegreesOf(int degrees, int minutes) { return degrees + minutes / 60.0; }

} // namespace

bool AddToList(const QString& listsFolder, const QString& listName, const NameIndex& index, const QString& object,
               const QString& note, QString& error)
{
    ResolvedList resolved = ResolveEntries(index, {ListEntry{object.trimmed(), {}, {}, {}, note, {}}});
    if (!resolved.notFound.isEmpty() || resolved.entries.empty() || resolved.entries.front().kind == "place") {
        error = Tr("その名前の天体はありません: %1").arg(object);
        return false;
    }
    ObservingList list{listName.trimmed(), {}};
    const QString path = ListFilePath(listsFolder, listName);
    if (path.isEmpty()) {
        error = Tr("リストの名前は 1 字から %1 字までです").arg(kLongestListName);
        return false;
    }
    if (QFileInfo::exists(path)) {
        std::optional<ObservingList> stored = LoadList(listsFolder, listName, error);
        if (!stored)
            return false;
        list = std::move(*stored);
    }
    if (EntryIndex(list, resolved.entries.front().name) >= 0)
        return true;
    if (list.entries.size() >= static_cast<std::size_t>(kMostListEntries)) {
        error = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
        return false;
    }
    list.entries.push_back(std::move(resolved.entries.front()));
    return SaveList(listsFolder, list, error);
}

Sighting SightingAt(const ViewSettings& place, const astro::DateTime& utc, const QString& note)
{
    const astro::DateTime local = LocalTimeOf(place, utc);
    const int offset = UtcOffsetMinutesAtUt(place, utc);
    const int magnitude = std::abs(offset);
    Sighting seen;
    seen.localTime =
        QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.year, local.month, local.day, local.hour,
                          local.minute, local.second, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    seen.latDeg = DegreesOf(place.m_latDeg, place.m_latMin);
    seen.lonDeg = DegreesOf(place.m_longDeg, place.m_longMin);
    seen.site = place.m_locationName.isEmpty()
                    ? QStringLiteral("%1, %2").arg(seen.latDeg, 0, 'f', 2).arg(seen.lonDeg, 0, 'f', 2)
                    : place.m_locationName;
    seen.note = note;
    return seen;
}

bool MarkSeen(const QString& listsFolder, const QString& listName, const QString& object, const Sighting& seen,
              QString& error)
{
    std::optional<ObservingList> list = LoadList(listsFolder, listName, error);
    if (!list)
        return false;
    const int entry = EntryIndex(*list, object);
    if (entry < 0) {
        error = Tr("リスト %1 に %2 はありません").arg(listName, object);
        return false;
    }
    list->entries[static_cast<std::size_t>(entry)].seen = seen;
    return SaveList(listsFolder, *list, error);
}

} // namespace nokra
