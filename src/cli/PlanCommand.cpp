/*
 * Plans one night for a stored observing list and prints the plan as JSON, with a picture if
 * asked. The options first settle the place, the least altitude and the date; then the list and
 * the sky's name index are loaded, and PlanNight works on all of these. The JSON is built from its
 * result, and the picture is drawn from the same plan. Output comes last, so a run that fails
 * prints no JSON.
 */
#include "cli/PlanCommand.h"

#include "catalogue/NameIndex.h"
#include "cli/Arguments.h"
#include "cli/CommandSky.h"
#include "document/SkyLoader.h"
#include "observing/ListStore.h"
#include "observing/NightPlan.h"
#include "observing/PlanPlot.h"
#include "platform/SafeWrite.h"
#include "settings/PlaceTime.h"

#include <QJsonArray>

namespace nokra {
namespace {

// The default status 2 suits bad arguments; the callers pass 1 when the list cannot be loaded or
// the picture cannot be written.
int Fail(QTextStream& err, const char* command, const QString& error, int status = 2)
{
    return SayFailure(err, command, error, status);
}

void Print(QTextStream& out, const QJsonObject& json) { PrintJson(out, json); }

} // namespace

const CliHelp kPlanHelp{"plan LIST [--date YYYY-MM-DD] [--tz H | --zone ID] [--lon D:M] [--lat D:M] [--min-alt D]\n"
                        "       [--plot FILE.png] [--data nokra.dat]",
                        "The night's plan of a list, from the end of the evening's astronomical twilight to the\n"
                        "start of the morning's: each object's best time (its highest in the dark hours), its\n"
                        "altitude then and its minutes at or above --min-alt (30), by best time, and the objects\n"
                        "never that high, as JSON {list, date, dusk, dawn, minAlt, objects: [{name, best,\n"
                        "altitude, minutesAbove}], neverAbove, unplaced}; --plot writes the altitudes against\n"
                        "the time as a PNG. Exit status 0, 1 no such list, 2 bad arguments.\n"};

int RunPlanCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString error;
    const auto split =
        SplitWords(arguments, {"--data", "--date", "--tz", "--zone", "--lon", "--lat", "--min-alt", "--plot"}, error);
    if (!split)
        return Fail(err, "plan", error);
    // Exactly one word may remain besides the options, so a list name with spaces has to be
    // quoted.
    if (split->words.size() != 1)
        return Fail(err, "plan", QStringLiteral("give the LIST to plan"));
    const std::optional<ViewSettings> place = PlaceOf(split->options, error);
    if (!place)
        return Fail(err, "plan", error);
    double minAltitude = 30;
    if (auto it = split->options.find("--min-alt"); it != split->options.end()) {
        bool number = false;
        minAltitude = it->second.toDouble(&number);
        // The range is written as a negated "inside" test so that NaN is refused too: comparisons
        // with NaN are false, and the negation makes that a refusal.
        if (!number || !(minAltitude >= 0 && minAltitude <= 89))
            return Fail(err, "plan", QStringLiteral("--min-alt is 0 to 89 degrees"));
    }
    // Without --date the night is that of the current date at the place, not at the computer. At
    // 23:00 universal time, a place two hours ahead already has the next day's date.
    astro::DateTime date = LocalTimeOf(*place, UniversalNow());
    if (auto it = split->options.find("--date"); it != split->options.end()) {
        const auto given = ParseDateTime(it->second, false, error);
        if (!given)
            return Fail(err, "plan", error);
        date = *given;
    }
    const QString folder = ListsFolder(DataFolderOfCatalogue(CataloguePathOf(split->options)));
    // The list is loaded before the sky, so a wrong list name is refused without the catalogue
    // being read.
    const std::optional<ObservingList> list = LoadList(folder, split->words.first(), error);
    if (!list)
        return Fail(err, "plan", error, 1);
    const std::unique_ptr<SkyLoader> sky = LoadCommandSky(CataloguePathOf(split->options), error);
    if (!sky)
        return Fail(err, "plan", error);
    // The shared pointer is kept in a local because index is only a reference into what it holds.
    const std::shared_ptr<const NameIndex> names = sky->Names();
    const NameIndex& index = *names;
    const NightPlan plan = PlanNight(*list, index, *place, date.year, date.month, date.day, minAltitude);

    QJsonArray objects;
    for (const PlanItem& item : plan.items) {
        // Times are given as local minutes of the place. A mag of 90 or more becomes null: 8.437
        // is printed as 8.44, 99 as null.
        objects.append(QJsonObject{{"name", item.name},
                                   {"best", LocalMinute(*place, item.best)},
                                   {"altitude", Rounded(item.bestAltitudeDeg, 1)},
                                   {"minutesAbove", item.minutesAbove},
                                   {"mag", item.mag < 90 ? QJsonValue(Rounded(item.mag, 2)) : QJsonValue()}});
    }
    QJsonArray never, unplaced;
    for (const QString& name : plan.neverAbove)
        never.append(name);
    for (const QString& name : plan.unplaced)
        unplaced.append(name);
    // Dusk and dawn are optional in the plan and are written as null when absent, so both keys are
    // present in the output. The date is the one planned for, whether given or taken from the
    // clock.
    QJsonObject json{{"list", list->name},
                     {"date", QString::asprintf("%04d-%02d-%02d", date.year, date.month, date.day)},
                     {"dusk", plan.dark.dusk ? QJsonValue(LocalMinute(*place, *plan.dark.dusk)) : QJsonValue()},
                     {"dawn", plan.dark.dawn ? QJsonValue(LocalMinute(*place, *plan.dark.dawn)) : QJsonValue()},
                     {"minAlt", minAltitude},
                     {"objects", objects},
                     {"neverAbove", never},
                     {"unplaced", unplaced}};
    // The picture is written before the JSON is printed: if it fails, the command ends with status
    // 1 and no result, and the plot key appears only for a file that was written.
    if (auto it = split->options.find("--plot"); it != split->options.end()) {
        if (!WritePng(PlanPicture(plan, *place), it->second))
            return Fail(err, "plan", QStringLiteral("cannot write %1").arg(it->second), 1);
        json["plot"] = it->second;
    }
    Print(out, json);
    return 0;
}

} // namespace nokra
