/*
 * Describes a found object as JSON for one instant. FoundObjectJson writes the name, kind,
 * positions and brightness, adds distances for a comet or asteroid, and, when a local time is
 * given, what is seen from the place: altitude, azimuth and the day's rise, transit and set.
 * PlaceIsKnown tests the same positions beforehand, and UniversalTimeNow supplies a current
 * instant. Angles are computed in radians and turned into rounded degrees only on output.
 */
#include "remote/FoundObject.h"

#include "astro/TimeArguments.h"
#include "catalogue/TargetPlace.h"
#include "platform/Clock.h"
#include "settings/PlaceTime.h"

#include <cmath>

namespace nokra {
namespace {

double Degrees(double radians) { return radians * 180.0 / astro::kPi; }

double Rounded(double value, int digits)
{
    // With 4 digits, 83.82208 becomes 838220.8, rounds to 838221 and gives 83.8221.
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

QJsonValue LocalMinute(const std::optional<astro::DateTime>& utc, const ViewSettings& place)
{
    // An event that does not happen, such as the rise of a star that never sets, becomes null.
    // Otherwise the seconds are dropped: 21:30:59 gives 21:30.
    if (!utc)
        return QJsonValue::Null;
    const astro::DateTime local = LocalTimeOf(place, *utc);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d", local.year, local.month, local.day, local.hour, local.minute);
}

} // namespace

astro::DateTime UniversalTimeNow()
{
    // Whole seconds, as the commands print and compute them.
    astro::DateTime utc = SystemClock().UtcNow().Universal();
    utc.milliseconds = 0;
    return utc;
}

bool PlaceIsKnown(const NameMatch& found, const astro::DateTime& utc)
{
    const TargetPlace at = PlaceOfTarget(*found.target, utc);
    // Both positions must be finite, because FoundObjectJson writes both.
    return astro::IsFinitePlace(at.j2000) && astro::IsFinitePlace(at.ofDate);
}

QJsonObject FoundObjectJson(const NameMatch& found, const ViewSettings& place, const astro::DateTime& utc,
                            const std::optional<astro::DateTime>& local)
{
    const NameTarget& target = *found.target;
    const TargetPlace at = PlaceOfTarget(target, utc);
    // The magnitude starts as null and is filled in below only when it is under 90, so the key is
    // present either way.
    QJsonObject json{{"name", BestKnownName(found)},
                     {"kind", NameKindWord(target.kind)},
                     {"constellation",
                      target.constellation.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(target.constellation)},
                     {"mag", QJsonValue(QJsonValue::Null)},
                     {"ra", Rounded(Degrees(at.j2000.ra), 4)},
                     {"dec", Rounded(Degrees(at.j2000.dec), 4)},
                     {"raDate", Rounded(Degrees(at.ofDate.ra), 4)},
                     {"decDate", Rounded(Degrees(at.ofDate.dec), 4)}};
    // A planet's, comet's or asteroid's brightness is that of the instant.
    if (const double mag = MagnitudeOfTarget(target, utc); mag < 90)
        json["mag"] = Rounded(mag, 2);
    if (target.minorBody) {
        // A comet's or asteroid's brightness and distances change.
        const astro::MinorBodySighting seen = astro::SightingAt(target.minorBody->orbit, astro::JulianDayTT(utc));
        json["sunDistance"] = Rounded(seen.sunDistance, 4);
        json["earthDistance"] = Rounded(seen.earthDistance, 4);
    }
    // The presence of local asks for this part, and its date picks the day for the events;
    // altitude and azimuth are those of utc.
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
        // Adding a turn before fmod brings a negative azimuth into range: -10 becomes 350.
        json["az"] = Rounded(std::fmod(Degrees(horizontal.azimuth) + 360.0, 360.0), 4);
        // The events of the local day of the instant, in its own length
        // (23 or 25 hours on a change of summer time).
        astro::DateTime midnight = *local;
        midnight.hour = midnight.minute = midnight.second = 0;
        // Each midnight is converted to universal time on its own, so the difference is the day's
        // true length: 1380 minutes for 23 hours, 1500 for 25. A fixed 1440 would lose or add an
        // hour on those days.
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
    return json;
}

} // namespace nokra
