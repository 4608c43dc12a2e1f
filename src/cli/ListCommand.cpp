/*
 * Carries out the list subcommands on the observing lists kept beside the catalogue.
 * RunListCommand separates words from options, checks the list's name and the note once, then
 * takes one branch for each action. names, create, show and export are answered without loading
 * the sky; add, seen and import need its name index. Those three read the list back after changing
 * it, so their JSON tells what was stored. JSON goes to out, messages to err.
 */
#include "cli/ListCommand.h"

#include "catalogue/NameIndex.h"
#include "cli/Arguments.h"
#include "cli/CommandSky.h"
#include "document/DataFolder.h"
#include "observing/ListEditing.h"
#include "observing/ListExport.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "observing/NightPlan.h"
#include "observing/OalLog.h"
#include "observing/PlanPlot.h"
#include "platform/AccountName.h"
#include "platform/FileRead.h"
#include "platform/SafeWrite.h"
#include "settings/PlaceTime.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace nokra {
namespace {

// The status is 2, bad arguments, unless the caller passes 1 for a request that was understood but
// refused or failed.
int Fail(QTextStream& err, const char* command, const QString& error, int status = 2)
{
    err << "nokra-cli " << command << ": " << error << "\n";
    return status;
}

void Print(QTextStream& out, const QJsonObject& json) { PrintJson(out, json); }

// A missing number becomes null and not 0, because 0 is a real right ascension or declination.
QJsonValue Optional(const std::optional<double>& value)
{
    return value ? QJsonValue(Rounded(*value, 4)) : QJsonValue(QJsonValue::Null);
}

// An empty kind and an entry not yet seen are written as null, so each entry has the same keys
// whatever it holds.
QJsonObject EntryJson(const ListEntry& e)
{
    QJsonObject json{{"name", e.name},
                     {"kind", e.kind.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(e.kind)},
                     {"ra", Optional(e.raDeg)},
                     {"dec", Optional(e.decDeg)},
                     {"note", e.note}};
    json["seen"] = e.seen ? QJsonValue(QJsonObject{{"time", e.seen->localTime},
                                                   {"lat", e.seen->latDeg},
                                                   {"lon", e.seen->lonDeg},
                                                   {"site", e.seen->site},
                                                   {"note", e.seen->note}})
                          : QJsonValue(QJsonValue::Null);
    return json;
}

QJsonObject ListJson(const ObservingList& list, const QString& path)
{
    QJsonArray entries;
    for (const ListEntry& e : list.entries)
        entries.append(EntryJson(e));
    return {{"name", list.name}, {"path", path}, {"entries", entries}};
}

// The list as stored now.
int PrintStored(QTextStream& out, QTextStream& err, const QString& folder, const QString& name, const QString& path)
{
    QString error;
    const std::optional<ObservingList> list = LoadList(folder, name, error);
    if (!list)
        return Fail(err, "list", error, 1);
    Print(out, ListJson(*list, path));
    return 0;
}

} // namespace

const CliHelp kListHelp{
    "list names | create NAME | show NAME | add NAME OBJECT | seen NAME OBJECT | import NAME FILE\n"
    "       | export NAME FILE [--note TEXT] [--format csv|skylist|oal] [--local YYYY-MM-DDTHH:MM:SS]\n"
    "       [--tz H | --zone ID] [--lon D:M] [--lat D:M] [--data nokra.dat]",
    "Your observing lists, in lists/ of the data folder. add takes an object found by name\n"
    "as find finds it; seen marks it seen at the instant (now by default) from the place,\n"
    "with --note; import adds the objects of a CSV (a name column, or RA and Dec columns),\n"
    "SkySafari .skylist, text (a name a line) or OAL 2.0 file, every name looked up, the\n"
    "names not found listed; export writes CSV, .skylist or the log as OAL 2.0 (by --format\n"
    "or the file's extension). Prints JSON. Exit status 0 done, 1 refused (nothing is\n"
    "changed), 2 bad arguments.\n"};

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
int RunListCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString error;
    const auto split = SplitWords(
        arguments, {"--data", "--note", "--format", "--local", "--tz", "--zone", "--lon", "--lat", "--observer"},
        error);
    if (!split)
        return Fail(err, "list", error);
    const QStringList& words = split->words;
    // value(0) gives an empty string when there are no words, where words[0] would be out of
    // range; the count test further down then prints the usage.
    const QString action = words.value(0);
    // The lists follow the catalogue: another --data path can mean another lists folder.
    const QString folder = ListsFolder(DataFolderOfCatalogue(CataloguePathOf(split->options)));
    const auto note = split->options.find("--note");
    const QString noteText = note != split->options.end() ? note->second : QString();
    // Handled before the count test below, as it is the one action that takes no list name.
    if (action == "names" && words.size() == 1) {
        QJsonArray names, unreadable;
        for (const QString& name : ListNames(folder)) {
            names.append(name);
            // Each list is read to learn whether it can be. One that cannot stays in lists,
            // appears again in unreadable with its path and reason, and does not change the
            // status.
            const StoredList stored = ReadStoredList(folder, name);
            if (!stored.list)
                unreadable.append(QJsonObject{{"name", name}, {"path", stored.path}, {"reason", stored.error}});
        }
        Print(out, {{"folder", folder}, {"lists", names}, {"unreadable", unreadable}});
        return 0;
    }
    if (words.size() < 2)
        return Fail(err, "list",
                    QStringLiteral("usage: nokra-cli list names | create NAME | show NAME | add NAME OBJECT | seen "
                                   "NAME OBJECT | import NAME FILE | export NAME FILE [--data nokra.dat]"));
    const QString& name = words[1];
    // Checked before the name is used to read or write a list.
    if (const QString nameError = ListNameError(name); !nameError.isEmpty())
        return Fail(err, "list",
                    QStringLiteral("a list's name is 1 to %1 characters, and its file name (the name with its signs "
                                   "written as %XX, and .json) at most %2 bytes: %3")
                        .arg(kLongestListName)
                        .arg(kLongestListFileName)
                        .arg(nameError));
    if (const QString noteError = NoteError(noteText); !noteError.isEmpty())
        return Fail(err, "list", QStringLiteral("--note is at most %1 characters").arg(kLongestNote));
    // Read before any change, for two things: the path that the answers print, and whether the
    // list already exists.
    const StoredList where = ReadStoredList(folder, name);
    const QString path = where.path;
    // Warns only when a fallback folder is in use, the list does not exist yet and the action is
    // one that may start a new one.
    if (!FallbackListsFolder(folder).isEmpty() && !where.exists
        && (action == "create" || action == "add" || action == "import"))
        err << "nokra-cli list: " << folder << " cannot be written; new lists go to " << FallbackListsFolder(folder)
            << "\n";

    if (action == "create" && words.size() == 2) {
        if (where.exists)
            return Fail(err, "list", QStringLiteral("there is a list named \"%1\" already").arg(name), 1);
        // Serves only for the printed answer; ChangeList below does the storing.
        const ObservingList list{name.trimmed(), {}};
        // The callback leaves the list as it is and returns true, so with IfMissing::Make the call
        // just stores a new, empty list.
        if (!ChangeList(
                folder, name, IfMissing::Make, [](ObservingList&, QString&) { return true; }, error))
            return Fail(err, "list", error, 1);
        Print(out, ListJson(list, path));
        return 0;
    }
    if (action == "show" && words.size() == 2) {
        const std::optional<ObservingList> list = LoadList(folder, name, error);
        if (!list)
            return Fail(err, "list", error, 1);
        Print(out, ListJson(*list, path));
        return 0;
    }
    if (action == "export" && words.size() == 3) {
        const std::optional<ObservingList> list = LoadList(folder, name, error);
        if (!list)
            return Fail(err, "list", error, 1);
        const auto format = split->options.find("--format");
        QString kind = format != split->options.end() ? format->second : QString();
        // An explicit --format wins. Otherwise the extension decides, in either case of letters:
        // "Log.XML" gives oal, while "log.txt" or a name with no extension gives csv.
        if (kind.isEmpty()) {
            const QString lower = words[2].toLower();
            kind = lower.endsWith(".skylist") ? "skylist" : lower.endsWith(".xml") ? "oal" : "csv";
        }
        // The whole content is made before the file is touched, so an unknown format leaves an
        // existing file as it was.
        QByteArray bytes;
        if (kind == "csv")
            bytes = ListCsv(*list);
        else if (kind == "skylist")
            bytes = ListSkySafari(*list);
        else if (kind == "oal") {
            // The account's full name is asked for only when --observer is not given.
            const auto observer = split->options.find("--observer");
            bytes = OalDocument(*list, observer != split->options.end() ? observer->second : AccountFullName());
        } else
            return Fail(err, "list", QStringLiteral("--format is csv, skylist or oal, not %1").arg(kind));
        if (!WriteWholeFile(words[2], bytes))
            return Fail(err, "list", QStringLiteral("cannot write %1").arg(words[2]), 1);
        Print(out, {{"name", list->name},
                    {"file", words[2]},
                    {"format", kind},
                    {"entries", static_cast<int>(list->entries.size())}});
        return 0;
    }

    // The rest look names up.
    const std::unique_ptr<SkyLoader> sky = LoadCommandSky(CataloguePathOf(split->options), error);
    // Status 2, as for bad arguments: without a catalogue no name can be looked up.
    if (!sky)
        return Fail(err, "list", error);
    // Holding the shared pointer keeps the index alive for as long as the reference below is used.
    const std::shared_ptr<const NameIndex> names = sky->Names();
    const NameIndex& index = *names;
    // All words after the list's name form the object, so "add Winter alpha Ori" looks up "alpha
    // Ori" without quotes. The list's own name is a single argument and needs quotes if it has a
    // space.
    const QString object = words.mid(2).join(' ').trimmed();
    if (action == "add" && !object.isEmpty()) {
        if (!AddToList(folder, name, index, object, noteText, error))
            return Fail(err, "list", error, 1);
        return PrintStored(out, err, folder, name, path);
    }
    if (action == "seen" && !object.isEmpty()) {
        // Read before --local, because turning the local time into universal time needs the
        // place's zone.
        const std::optional<ViewSettings> place = PlaceOf(split->options, error);
        if (!place)
            return Fail(err, "list", error);
        astro::DateTime utc = UniversalNow();
        if (auto it = split->options.find("--local"); it != split->options.end()) {
            const auto local = ParseDateTime(it->second, true, error);
            if (!local)
                return Fail(err, "list", error);
            utc = UniversalTimeOf(*place, *local);
        }
        // The entry by its name in the list, or by the name the index gives.
        QString entryName = object;
        const std::optional<NameMatch> found = FindExactly(index, object);
        // The typed name is kept if the list has an entry by it. Only when the list loads, holds
        // no such entry and the index knows the object is the catalogue's name tried instead. A
        // list that does not load keeps the typed name, and MarkSeen's result then decides.
        if (const auto list = LoadList(folder, name, error); list && EntryIndex(*list, object) < 0 && found)
            entryName = CatalogueName(*found);
        if (!MarkSeen(folder, name, entryName, SightingAt(*place, utc, noteText), error))
            return Fail(err, "list", error, 1);
        return PrintStored(out, err, folder, name, path);
    }
    if (action == "import" && words.size() == 3) {
        // Turns away folders and missing paths before anything is read.
        if (!QFileInfo(words[2]).isFile())
            return Fail(err, "list", QStringLiteral("cannot read %1").arg(words[2]));
        const std::optional<QByteArray> bytes = ReadRegularFile(words[2], kLargestListImport, error);
        // A failed read is told apart by size: a file over the limit is refused with status 1, any
        // other failure is status 2. The shift by 20 turns bytes into MB, so 5242880 would be
        // shown as 5.
        if (!bytes && QFileInfo(words[2]).size() > kLargestListImport)
            return Fail(
                err, "list",
                QStringLiteral("%1 is larger than a list (%2 MB at most)").arg(words[2]).arg(kLargestListImport >> 20),
                1);
        if (!bytes)
            return Fail(err, "list", QStringLiteral("cannot read %1").arg(words[2]));
        ImportedObjects imported = ReadListImport(*bytes, GuessListFormat(words[2], *bytes));
        if (!imported.error.isEmpty())
            return Fail(err, "list", QStringLiteral("%1: %2; the list is unchanged").arg(words[2], imported.error), 1);
        // The entries are moved out here and again in the next call, so neither imported.entries
        // nor resolved.entries may be used afterwards; resolved.notFound is untouched and is read
        // below.
        ResolvedList resolved = ResolveEntries(index, std::move(imported.entries));
        const std::optional<int> added = ImportIntoList(folder, name, std::move(resolved.entries), error);
        // Tests for no value, not for zero: an import that adds 0 objects still succeeds.
        if (!added)
            return Fail(err, "list", QStringLiteral("%1; the list is unchanged").arg(error), 1);
        // Read back so that the entries count covers the whole list, not just the objects added
        // now.
        const std::optional<ObservingList> stored = LoadList(folder, name, error);
        if (!stored)
            return Fail(err, "list", error, 1);
        const ObservingList& list = *stored;
        QJsonArray notFound;
        for (const QString& missing : resolved.notFound)
            notFound.append(missing);
        // Names not found are also in the JSON; they do not make the import fail, and the status
        // stays 0.
        if (!resolved.notFound.isEmpty())
            err << "nokra-cli list: not found: " << resolved.notFound.join(", ") << "\n";
        Print(out, {{"name", list.name},
                    {"path", path},
                    {"added", *added},
                    {"entries", static_cast<int>(list.entries.size())},
                    {"notFound", notFound}});
        return 0;
    }
    // Reached by an unknown action, a wrong number of words, or add and seen without an object.
    // The sky has been loaded by then, so a missing catalogue is reported first.
    return Fail(err, "list", QStringLiteral("unknown or incomplete list command: %1").arg(words.join(' ')));
}

} // namespace nokra
