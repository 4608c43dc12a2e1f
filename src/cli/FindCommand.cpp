#include "cli/FindCommand.h"

#include "astro/TimeArguments.h"
#include "catalogue/TargetPlace.h"
#include "cli/Arguments.h"
#include "cli/CommandSky.h"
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

double Degrees(double radians) { return radians * 180.0 / astro::kPi; }

QJsonValue LocalMinute(const std::optional<astro::DateTime>& utc, const ViewSettings& place)
{
    if (!utc)
        return QJsonValue::Null;
    const astro::DateTime local = LocalTimeOf(place, *utc);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d", local.year, local.month, local.day, local.hour, local.minute);
}

} // namespace

int RunFindCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The name is every word before the options: "alpha Ori" needs no quotes.
    QStringList words;
    QStringList rest = arguments;
    while (!rest.isEmpty() && !rest.first().startsWith(QStringLiteral("--")))
        words << rest.takeFirst();
    const QString query = words.join(' ').trimmed();
    QString error;
    const auto options = ParseOptions(rest, {"--local", "--tz", "--zone", "--lon", "--lat", "--data"}, error);
    if (!options)
        return Fail(err, error);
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
        const auto hours = ParseInt(it->second, -12, 14, error);
        if (!hours)
            return Fail(err, error);
        place.m_timeZone = *hours;
    }
    const std::optional<QString> zone = ReadZone(*options, error);
    if (!zone)
        return Fail(err, error);
    place.m_zone = *zone;
    std::optional<astro::DateTime> local;
    if (auto it = options->find("--local"); it != options->end()) {
        local = ParseDateTime(it->second, true, error);
        if (!local)
            return Fail(err, error);
    }

    const auto data = options->find("--data");
    const std::optional<CommandSky> sky = LoadCommandSky(data != options->end() ? data->second : QString(), error);
    if (!sky)
        return Fail(err, error);
    for (const QString& warning : sky->warnings)
        err << "nokra-cli find: " << warning << "\n";
    NameIndex index;
    index.Build(sky->catalogue, sky->userTaps, &sky->deep, &sky->otherNames, sky->orbits);
    const std::vector<NameMatch> matches = index.Find(query, 1, NameIndex::Matching::Whole);
    if (matches.empty()) {
        err << "nokra-cli find: nothing is named \"" << query << "\"\n";
        return 1;
    }
    const NameMatch& found = matches.front();
    const NameTarget& target = *found.target;

    const astro::DateTime utc = local ? UniversalTimeOf(place, *local) : UniversalNow();
    const TargetPlace at = PlaceOfTarget(target, utc);
    if (!astro::IsFinitePlace(at.j2000) || !astro::IsFinitePlace(at.ofDate)) {
        err << "nokra-cli find: the place of \"" << BestKnownName(found) << "\" cannot be computed\n";
        return 1;
    }
    QJsonObject json{{"name", BestKnownName(found)},
                     {"kind", NameKindWord(target.kind)},
                     {"constellation",
                      target.constellation.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(target.constellation)},
                     {"mag", target.mag < 90 ? QJsonValue(Rounded(target.mag, 2)) : QJsonValue(QJsonValue::Null)},
                     {"ra", Rounded(Degrees(at.j2000.ra), 4)},
                     {"dec", Rounded(Degrees(at.j2000.dec), 4)},
                     {"raDate", Rounded(Degrees(at.ofDate.ra), 4)},
                     {"decDate", Rounded(Degrees(at.ofDate.dec), 4)}};
    if (target.minorBody) {
        // A comet's or asteroid's brightness and distances change.
        const astro::MinorBodySighting seen = astro::SightingAt(target.minorBody->orbit, astro::JulianDayTT(utc));
        json["mag"] = Rounded(MagnitudeOf(*target.minorBody, seen), 2);
        json["sunDistance"] = Rounded(seen.sunDistance, 4);
        json["earthDistance"] = Rounded(seen.earthDistance, 4);
    }
    if (local) {
        // Altitude, azimuth, rise and set as seen from the place (the Moon
        // topocentric), rise and set by the almanac convention.
        const astro::Observer observer{place.m_longDeg, place.m_longMin, place.m_latDeg, place.m_latMin};
        const astro::Equatorial seen = SeenPlaceOfDate(target, observer, utc);
        const astro::SiderealState sky =
            astro::SiderealStateAt(utc, place.m_longDeg, place.m_longMin, place.m_latDeg, place.m_latMin, 0);
        const astro::Horizontal horizontal =
            astro::EquatorialToHorizontal(seen.ra, seen.dec, sky.latitude, sky.siderealTime);
        json["alt"] = Rounded(Degrees(horizontal.altitude), 4);
        json["az"] = Rounded(std::fmod(Degrees(horizontal.azimuth) + 360.0, 360.0), 4);
        // The events of the local day of the instant, in its own length
        // (23 or 25 hours on a change of summer time).
        astro::DateTime midnight = *local;
        midnight.hour = midnight.minute = midnight.second = 0;
        const astro::DateTime start = UniversalTimeOf(place, midnight);
        astro::DateTime next = midnight;
        astro::AddTimeSpan(next, astro::MakeTimeSpan(1, 0, 0, 0));
        const int minutes = astro::MinutesBetween(start, UniversalTimeOf(place, next));
        const astro::RiseTransitSet events = astro::FindRiseTransitSet(SeenPlaceOfDateOf(target, observer), observer,
                                                                       start, minutes, AlmanacHorizonOf(target, start));
        json["rise"] = LocalMinute(events.rise, place);
        json["transit"] = LocalMinute(events.transit, place);
        json["set"] = LocalMinute(events.set, place);
    }
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) << "\n";
    return 0;
}

} // namespace nokra
