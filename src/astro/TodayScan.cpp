#include "astro/TodayScan.h"

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/Planets.h"
#include "astro/RiseSet.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace nokra::astro {
namespace {

// The format must take exactly two int values, hour then minute; snprintf cuts a longer text to
// fit the buffer.
std::string FormatLine(const char* format, const DateTime& local)
{
    char text[120];
    std::snprintf(text, sizeof text, format, local.hour, local.minute);
    return text;
}

bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    // The casts are needed because std::tolower is undefined for negative char values other than
    // EOF.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool TodayEventTest(double a, double h, int kind)
{
    // The azimuth is brought into one turn first, since the tests below compare it with fixed
    // bounds.
    while (a < 0)
        a += 2 * kPi;
    while (a > 2 * kPi)
        a -= 2 * kPi;
    while (h > kPi / 2)
        h -= kPi;
    while (h < -kPi / 2)
        h += kPi;
    // The band of pi/100 is 1.8 deg, while an altitude changes by at most about 0.5 deg in two
    // minutes, so a horizon crossing is not stepped over. At azimuth 90 deg an altitude of -1 deg
    // passes as Rise, but -2 deg does not.
    switch (kind) {
    case Rise: return h < 0 && h > -kPi / 100 && a < kPi;
    case Top: return a < kPi && a > 0.99 * kPi && h > 0;
    case Set: return h < 0 && h > -kPi / 100 && a > kPi;
    case Bottom: return a > 1.99 * kPi && h < 0;
    default: return false;
    }
}

std::vector<std::string> TodayList::SortedEntries() const
{
    std::vector<std::string> entries;
    for (const std::string& line : lines)
        if (!line.empty())
            entries.push_back(line);
    // Entries that differ only in case compare equal and keep their slot order.
    std::stable_sort(entries.begin(), entries.end(), LessIgnoringCase);
    return entries;
}

TodayList RunTodayScan(int year, int month, int day, const TodayPlace& place)
{
    static const char* const kSunFormats[4] = {"Sun %02d:%02d rise", "Sun %02d:%02d top", "Sun %02d:%02d set",
                                               "Sun %02d:%02d bottom"};
    static const char* const kMoonFormats[4] = {"Moon %02d:%02d rise", "Moon %02d:%02d top", "Moon %02d:%02d set",
                                                "Moon %02d:%02d bottom"};
    struct PlanetLine {
        int planet;
        int slot;
        const char* format;
    };
    static const PlanetLine kPlanetLines[] = {
        {Jupiter, 10, "Planet %02d:%02d Jupitor top"},
        {Saturn, 11, "Planet %02d:%02d Sattern top"},
        {Mars, 9, "Planet %02d:%02d Mars top"},
    };

    TodayList list;
    DateTime local;
    SetDateTime(local, year, month, day, 0, 0, 0);

    // The local day in universal time: from its first existing instant to
    // the next day's (23 or 25 hours on a change of summer time).
    const bool zoned = place.toUniversal && place.toLocal;
    DateTime nextDay = local;
    AddTimeSpan(nextDay, MakeTimeSpan(1, 0, 0, 0));
    const auto universal = [&](DateTime t) {
        if (zoned)
            return place.toUniversal(t);
        ToUniversalTime(t, place.timeZone);
        return t;
    };
    // The Moon's age in whole days since the last new Moon, at the listed
    // date's local noon.
    DateTime noon = local;
    noon.hour = 12;
    char header[120];
    std::snprintf(header, sizeof header, "%d/%d/%d MoonPhase%d", local.year, local.month, local.day,
                  static_cast<int>(std::floor(MoonAgeDays(universal(noon)))));
    list.header = header;
    const auto localOf = [&](const DateTime& utc) {
        if (zoned)
            return place.toLocal(utc);
        DateTime t = utc;
        ToUniversalTime(t, -place.timeZone);
        return t;
    };
    const DateTime start = universal(local);
    const int minutes = MinutesBetween(start, universal(nextDay));
    const Observer observer{place.longDeg, place.longMin, place.latDeg, place.latMin};
    const double latitude = AngleFromDegMin(place.latDeg, place.latMin);
    const auto altitudeAt = [&](const PlaceOfDate& where, const DateTime& utc) {
        return AltitudeAt(where, observer, utc);
    };
    const auto put = [&](std::size_t slot, const char* format, const std::optional<DateTime>& utc) {
        if (utc)
            list.lines[slot] = FormatLine(format, localOf(*utc));
    };

    // The Sun and the Moon: rise and set by the almanac convention (upper
    // limb, the Moon seen from the place), "top" the upper culmination above
    // the horizon and "bottom" the lower culmination below it, in either
    // hemisphere; each body's events judged against the one horizon, so a
    // day with a rise and a set has a top and a day it never sets no bottom.
    const PlaceOfDate sun = [](const DateTime& utc) { return SunEquatorial(utc); };
    const PlaceOfDate moon = [&](const DateTime& utc) {
        const SiderealState sky = SiderealStateAt(utc, place.longDeg, place.longMin, place.latDeg, place.latMin, 0);
        return MoonTopocentric(utc, sky.siderealTime, latitude);
    };
    const struct {
        const PlaceOfDate& where;
        double horizon;
        std::size_t firstSlot;
        const char* const* formats;
    } bodies[] = {{sun, kSunHorizon, 0, kSunFormats}, {moon, MoonHorizon(start), 4, kMoonFormats}};
    for (const auto& body : bodies) {
        const RiseTransitSet events = FindRiseTransitSet(body.where, observer, start, minutes, body.horizon);
        put(body.firstSlot + Rise, body.formats[Rise], events.rise);
        put(body.firstSlot + Set, body.formats[Set], events.set);
        if (events.transit && altitudeAt(body.where, *events.transit) > body.horizon)
            put(body.firstSlot + Top, body.formats[Top], events.transit);
        if (events.lowerTransit && altitudeAt(body.where, *events.lowerTransit) < body.horizon)
            put(body.firstSlot + Bottom, body.formats[Bottom], events.lowerTransit);
    }
    // The planets' meridian passages above the horizon.
    for (const PlanetLine& p : kPlanetLines) {
        const PlaceOfDate planet = [&p](const DateTime& utc) {
            return PlanetEquatorial(p.planet, utc, SunEcliptic(utc), Obliquity(utc.year, utc.month, utc.day));
        };
        const RiseTransitSet events = FindRiseTransitSet(planet, observer, start, minutes, kStarHorizon);
        if (events.transit && altitudeAt(planet, *events.transit) > kStarHorizon)
            put(static_cast<std::size_t>(p.slot), p.format, events.transit);
    }
    return list;
}

} // namespace nokra::astro
