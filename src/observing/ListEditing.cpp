/*
 * Edits the stored observing lists, with every change to a file going through ChangeList. The
 * functions check notes and names first, then pass a callback that alters the list in memory and
 * returns true, or returns false with the reason. AddToList and ImportIntoList let a missing list
 * be made; marking, moving and removing share ChangeEntry, which needs both the list and the entry
 * to exist.
 */
#include "observing/ListEditing.h"

#include "catalogue/NameIndex.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "settings/PlaceTime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>

namespace nokra {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

// The minutes must carry the sign of the degrees: -24 and -37 give -24.62.
double DegreesOf(int degrees, int minutes) { return degrees + minutes / 60.0; }

} // namespace

QString NoteError(const QString& note)
{
    // QString counts UTF-16 units, so a character outside the basic plane counts as two.
    if (note.size() <= kLongestNote)
        return {};
    return Tr("メモは %1 字までです (%2 字あります)").arg(kLongestNote).arg(note.size());
}

bool AddToList(const QString& listsFolder, const QString& listName, const NameIndex& index, const QString& object,
               const QString& note, QString& error)
{
    if (error = NoteError(note); !error.isEmpty())
        return false;
    // Resolving first replaces the typed name with the catalogue's, so the duplicate test below
    // also catches an object asked for by another of its names.
    ResolvedList resolved = ResolveEntries(index, {ListEntry{object.trimmed(), {}, {}, {}, note, {}}});
    if (!resolved.notFound.isEmpty() || resolved.entries.empty() || resolved.entries.front().kind == "place") {
        error = Tr("その名前の天体はありません: %1").arg(object);
        return false;
    }
    if (error = ListNameError(listName); !error.isEmpty())
        return false;
    return ChangeList(
        listsFolder, listName, IfMissing::Make,
        [&](ObservingList& list, QString& why) {
            // Tested before the limit, so asking again for an object in a full list still
            // succeeds. The entry there keeps its own note.
            if (EntryIndex(list, resolved.entries.front().name) >= 0)
                return true;
            if (list.entries.size() >= static_cast<std::size_t>(kMostListEntries)) {
                why = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
                return false;
            }
            list.entries.push_back(resolved.entries.front());
            return true;
        },
        error);
}

std::optional<int> AddImported(ObservingList& list, std::vector<ListEntry> entries)
{
    // All work is done on a copy, so going over the limit leaves the caller's list untouched.
    ObservingList grown = list;
    int added = 0;
    for (ListEntry& entry : entries) {
        // Both are tested because a moving body found by name has a kind but may have no right
        // ascension.
        if (!entry.raDeg && entry.kind.isEmpty())
            continue; // not found and without a place
        // The search covers entries added earlier in this loop, so an object named twice in the
        // import is merged too: the first gives the entry, the last sighting wins.
        const int already = EntryIndex(grown, entry.name);
        if (already >= 0) {
            // An import without a sighting must not wipe the one already stored.
            if (entry.seen)
                grown.entries[static_cast<std::size_t>(already)].seen = entry.seen;
            continue;
        }
        grown.entries.push_back(std::move(entry));
        ++added;
    }
    // Checked after merging, so entries already in the list don't count against the limit.
    if (grown.entries.size() > static_cast<std::size_t>(kMostListEntries))
        return std::nullopt;
    list = std::move(grown);
    return added;
}

std::optional<int> ImportIntoList(const QString& listsFolder, const QString& listName, std::vector<ListEntry> entries,
                                  QString& error, IfUnreadable unreadable)
{
    // Notes are checked before the list is touched, and a single one too long refuses the whole
    // import. The entry's own note is looked at before that of its sighting.
    for (const ListEntry& entry : entries) {
        const QString long_ = !NoteError(entry.note).isEmpty()                       ? entry.note
                              : entry.seen && !NoteError(entry.seen->note).isEmpty() ? entry.seen->note
                                                                                     : QString();
        if (!long_.isEmpty()) {
            error = QStringLiteral("%1: %2").arg(entry.name, NoteError(long_));
            return std::nullopt;
        }
    }
    int added = 0;
    const bool changed = ChangeList(
        listsFolder, listName, IfMissing::Make,
        [&](ObservingList& list, QString& why) {
            // This empties the entries, so the callback can do its work only once.
            const std::optional<int> grown = AddImported(list, std::move(entries));
            if (!grown) {
                why = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
                return false;
            }
            added = *grown;
            return true;
        },
        error, unreadable);
    // A result of 0 is a success that added nothing new; only nullopt means failure.
    return changed ? std::optional(added) : std::nullopt;
}

Sighting SightingAt(const ViewSettings& place, const astro::DateTime& utc, const QString& note)
{
    const astro::DateTime local = LocalTimeOf(place, utc);
    const int offset = UtcOffsetMinutesAtUt(place, utc);
    // The sign is written apart from the digits, or an offset under an hour would lose it: -210
    // gives "-03:30" and -30 gives "-00:30".
    const int magnitude = std::abs(offset);
    Sighting seen;
    seen.localTime =
        QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.year, local.month, local.day, local.hour,
                          local.minute, local.second, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    seen.latDeg = DegreesOf(place.m_latDeg, place.m_latMin);
    seen.lonDeg = DegreesOf(place.m_longDeg, place.m_longMin);
    seen.site = PlaceNameOf(place);
    seen.note = note;
    return seen;
}

namespace {

// A change to the entry of a name of a stored list.
bool ChangeEntry(const QString& listsFolder, const QString& listName, const QString& object,
                 const std::function<void(ObservingList&, std::size_t)>& change, QString& error)
{
    // A missing list is refused, as a new one would have no entry to change.
    return ChangeList(
        listsFolder, listName, IfMissing::Refuse,
        [&](ObservingList& list, QString& why) {
            const int entry = EntryIndex(list, object);
            if (entry < 0) {
                why = Tr("リスト %1 に %2 はありません").arg(listName, object);
                return false;
            }
            change(list, static_cast<std::size_t>(entry));
            return true;
        },
        error);
}

} // namespace

bool MarkSeen(const QString& listsFolder, const QString& listName, const QString& object, const Sighting& seen,
              QString& error)
{
    if (error = NoteError(seen.note); !error.isEmpty())
        return false;
    // Replaces an earlier sighting; the entry's own note stays.
    return ChangeEntry(
        listsFolder, listName, object, [&](ObservingList& list, std::size_t entry) { list.entries[entry].seen = seen; },
        error);
}

bool MoveEntry(const QString& listsFolder, const QString& listName, const QString& object, int by, QString& error)
{
    return ChangeEntry(
        listsFolder, listName, object,
        [by](ObservingList& list, std::size_t entry) {
            // Only the sign of the step is used. At either end the entry is swapped with itself,
            // which changes nothing but still succeeds. The size is at least 1 here, because
            // ChangeEntry has found the entry, so subtracting 1 can't wrap.
            const std::size_t to =
                by < 0 ? (entry > 0 ? entry - 1 : entry) : std::min(entry + 1, list.entries.size() - 1);
            std::swap(list.entries[entry], list.entries[to]);
        },
        error);
}

bool RemoveEntry(const QString& listsFolder, const QString& listName, const QString& object, QString& error)
{
    return ChangeEntry(
        listsFolder, listName, object,
        [](ObservingList& list, std::size_t entry) {
            list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(entry));
        },
        error);
}

} // namespace nokra
