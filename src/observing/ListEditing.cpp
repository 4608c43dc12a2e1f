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
    if (ListFilePath(listsFolder, listName).isEmpty()) {
        error = Tr("リストの名前は 1 字から %1 字までです").arg(kLongestListName);
        return false;
    }
    std::optional<ObservingList> stored = LoadOrNewList(listsFolder, listName, error);
    if (!stored)
        return false;
    ObservingList& list = *stored;
    if (EntryIndex(list, resolved.entries.front().name) >= 0)
        return true;
    if (list.entries.size() >= static_cast<std::size_t>(kMostListEntries)) {
        error = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
        return false;
    }
    list.entries.push_back(std::move(resolved.entries.front()));
    return SaveList(listsFolder, list, error);
}

std::optional<int> AddImported(ObservingList& list, std::vector<ListEntry> entries)
{
    ObservingList grown = list;
    int added = 0;
    for (ListEntry& entry : entries) {
        if (!entry.raDeg && entry.kind.isEmpty())
            continue; // not found and without a place
        const int already = EntryIndex(grown, entry.name);
        if (already >= 0) {
            if (entry.seen)
                grown.entries[static_cast<std::size_t>(already)].seen = entry.seen;
            continue;
        }
        grown.entries.push_back(std::move(entry));
        ++added;
    }
    if (grown.entries.size() > static_cast<std::size_t>(kMostListEntries))
        return std::nullopt;
    list = std::move(grown);
    return added;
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
