/*
 * Looks one object up by name and prints its place as JSON. RunFindCommand splits the name from
 * the options, fills a ViewSettings with the place and time zone, loads the sky and takes the best
 * match from its name index. The place settings must be complete before a local time is turned
 * into universal time. Only the JSON goes to out; warnings and failures go to err.
 */
#include "cli/FindCommand.h"

#include "astro/TimeArguments.h"
#include "catalogue/TargetPlace.h"
#include "cli/Arguments.h"
#include "cli/CommandSky.h"
#include "remote/FoundObject.h"
#include "settings/PlaceTime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace nokra {
namespace {

int Fail(QTextStream& err, const QString& error)
{
    err << "nokra-cli find: " << error << "\n";
    return 2;
}

} // namespace

const CliHelp kFindHelp{
    "find NAME [--local YYYY-MM-DDTHH:MM:SS] [--tz H | --zone ID] [--lon D:M] [--lat D:M] [--data nokra.dat]",
    "Finds an object by name (a star's name, \"alpha Ori\", \"58 Ori\", \"HR 2061\", \"M31\",\n"
    "\"NGC 7000\", a planet, a constellation, a tap of yours, a comet or asteroid of your\n"
    "orbits: \"C/2023 A3\", \"Vesta\") and prints the best match as JSON:\n"
    "name, kind, constellation, mag, ra and dec (J2000 degrees), raDate and decDate (of the\n"
    "instant, or of now); with --local also alt and az (degrees, azimuth from north through\n"
    "east) and that local day's rise, transit and set (YYYY-MM-DDTHH:MM, or null). A comet\n"
    "or asteroid: mag at the instant, sunDistance and earthDistance (AU) too.\n"
    "Exit status 0 found, 1 nothing matched, 2 bad arguments or no catalogue.\n"};

int RunFindCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The name is every word before the options: "alpha Ori" needs no quotes.
    QStringList words;
    QStringList rest = arguments;
    // Stops at the first word that starts with two dashes. "alpha Ori --tz 1" gives the words
    // alpha and Ori, and leaves --tz and 1 for ParseOptions, so a name cannot follow an option.
    while (!rest.isEmpty() && !rest.first().startsWith(QStringLiteral("--")))
        words << rest.takeFirst();
    const QString query = words.join(' ').trimmed();
    QString error;
    const auto options = ParseOptions(rest, {"--local", "--tz", "--zone", "--lon", "--lat", "--data"}, error);
    if (!options)
        return Fail(err, error);
    // Tested after the options, so a bad option is reported before a missing name.
    if (query.isEmpty())
        return Fail(err, QStringLiteral("give the NAME to find"));

    ViewSettings place = DefaultViewSettings();
    DegMin longitude, latitude;
    if (!ReadPlace(*options, longitude, latitude, error))
        return Fail(err, error);
    place.m_longDeg = longitude.degrees;
    place.m_longMin = longitude.minutes;
    place.m_latDeg = latitude.degrees;
    place.m_latMin = latitude.minutes;
    if (auto it = options->find("--tz"); it != options->end()) {
        // Whole hours from -12 to 14; a zone with a half hour has to come through --zone.
        const auto hours = ParseInt(it->second, -12, 14, error);
        if (!hours)
            return Fail(err, error);
        place.m_timeZone = *hours;
    }
    // Nothing here means a bad option, with the reason in error; a returned string, even an empty
    // one, is taken as the zone.
    const std::optional<QString> zone = ReadZone(*options, error);
    if (!zone)
        return Fail(err, error);
    place.m_zone = *zone;
    std::optional<astro::DateTime> local;
    // Without --local this stays empty: the instant is then now, and FoundObjectJson is given no
    // local time.
    if (auto it = options->find("--local"); it != options->end()) {
        local = ParseDateTime(it->second, true, error);
        if (!local)
            return Fail(err, error);
    }

    const auto data = options->find("--data");
    const std::unique_ptr<SkyLoader> sky = LoadCommandSky(data != options->end() ? data->second : QString(), error);
    if (!sky)
        return Fail(err, error);
    // Problems beside the catalogue do not stop the search. They go to err, so a program reading
    // out still gets JSON alone.
    for (const QString& warning : sky->Problems())
        err << "nokra-cli find: " << warning << "\n";
    // The shared pointer is held to the end of the function, so the index outlives the reference
    // and the matches taken from it.
    const std::shared_ptr<const NameIndex> names = sky->Names();
    const NameIndex& index = *names;
    const std::vector<NameMatch> matches = index.Find(query, 1, NameIndex::Matching::Whole);
    if (matches.empty()) {
        err << "nokra-cli find: nothing is named \"" << query << "\"\n";
        // Status 1, not Fail's 2: the arguments were good, but there is no answer.
        return 1;
    }
    const NameMatch& found = matches.front();
    // The conversion uses the zone and time difference put into place above.
    const astro::DateTime utc = local ? UniversalTimeOf(place, *local) : UniversalNow();
    // A place that cannot be computed (a damaged orbit) is never told.
    if (!PlaceIsKnown(found, utc)) {
        err << "nokra-cli find: the place of \"" << BestKnownName(found) << "\" cannot be computed\n";
        return 1;
    }
    const QJsonObject json = FoundObjectJson(found, place, utc, local);
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) << "\n";
    return 0;
}

} // namespace nokra
