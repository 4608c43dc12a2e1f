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

// The first rise (the place crossing the horizon altitude upward), upper
// transit (hour angle 0), set and lower transit (hour angle 12 h) within a
// span, each to the minute (universal time), or none. The transits are the
// meridian passages in either hemisphere, whichever side of the zenith.
struct RiseTransitSet {
    std::optional<DateTime> rise;
    std::optional<DateTime> transit;
    std::optional<DateTime> set;
    std::optional<DateTime> lowerTransit;
};
// horizon: the altitude (radians) at which the object counts as risen or
// set; the almanac's are below.
RiseTransitSet FindRiseTransitSet(const PlaceOfDate& place, const Observer& observer, const DateTime& startUtc,
                                  int minutes, double horizon = 0.0);

// The almanac convention for rise and set, as almanacs and weather services
// give them: a star's or planet's centre at -34' (the refraction at the
// horizon), the Sun's upper limb (-50'), the Moon's upper limb seen from the
// place (-34' less its semidiameter, about -50'), radians.
inline constexpr double kStarHorizon = -34.0 / 60.0 * kPi / 180.0;
inline constexpr double kSunHorizon = -50.0 / 60.0 * kPi / 180.0;
double MoonHorizon(const DateTime& utc);

// The altitude (radians) of the object at an instant.
double AltitudeAt(const PlaceOfDate& place, const Observer& observer, const DateTime& utc);

// The next rise after startUtc within a number of days, to the minute, or
// none when it does not rise in that time (never, for a star that stays
// below this place's horizon).
std::optional<DateTime> NextRise(const PlaceOfDate& place, const Observer& observer, const DateTime& startUtc, int days,
                                 double horizon = 0.0);

// A whole number of minutes after an instant (seconds dropped).
DateTime MinutesAfter(const DateTime& start, int minutes);
// The whole minutes from one instant to a later one.
int MinutesBetween(const DateTime& from, const DateTime& to);

} // namespace nokra::astro
