#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"

#include <functional>
#include <optional>

namespace nokra::astro {

// Where an object stands at an instant (universal time): right ascension
// and declination of date, radians.
using PlaceOfDate = std::function<Equatorial(const DateTime& utc)>;

// The observer: east longitude and north latitude in degrees and minutes
// (minutes with the sign of the degrees).
struct Observer {
    int longDeg = 139, longMin = 22;
    int latDeg = 35, latMin = 34;
};

// The first rise (the centre crossing the horizon upward), upper transit
// and set within a span, each to the minute (universal time), or none.
struct RiseTransitSet {
    std::optional<DateTime> rise;
    std::optional<DateTime> transit;
    std::optional<DateTime> set;
};
RiseTransitSet FindRiseTransitSet(const PlaceOfDate& place, const Observer& observer, const DateTime& startUtc,
                                  int minutes);

// The altitude (radians) of the object at an instant.
double AltitudeAt(const PlaceOfDate& place, const Observer& observer, const DateTime& utc);

// The next rise after startUtc within a number of days, to the minute, or
// none when it does not rise in that time (never, for a star that stays
// below this place's horizon).
std::optional<DateTime> NextRise(const PlaceOfDate& place, const Observer& observer, const DateTime& startUtc,
                                 int days);

// A whole number of minutes after an instant (seconds dropped).
DateTime MinutesAfter(const DateTime& start, int minutes);
// The whole minutes from one instant to a later one.
int MinutesBetween(const DateTime& from, const DateTime& to);

} // namespace nokra::astro
