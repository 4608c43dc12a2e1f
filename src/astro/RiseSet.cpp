#include "astro/RiseSet.h"

#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <algorithm>
#include <cmath>

namespace nokra::astro {
namespace {

// Coarse steps, then halving to the minute: an object's altitude and hour
// angle change monotonically within ten minutes (the Moon included).
constexpr int kStepMinutes = 10;

struct Sample {
    double altitude;
    double hourAngle; // -pi..pi, zero at the upper transit
};

Sample SampleAt(const PlaceOfDate& place, const Observer& observer, const DateTime& start, int minutes)
{
    const DateTime utc = MinutesAfter(start, minutes);
    const Equatorial eq = place(utc);
    const double latitude = AngleFromDegMin(observer.latDeg, observer.latMin);
    const double hourAngle =
        std::remainder(LocalSiderealTime(utc, observer.longDeg, observer.longMin) - eq.ra, 2 * kPi);
    const double sinAlt =
        std::sin(latitude) * std::sin(eq.dec) + std::cos(latitude) * std::cos(eq.dec) * std::cos(hourAngle);
    return {std::asin(std::clamp(sinAlt, -1.0, 1.0)), hourAngle};
}

// The first minute in (low, high] at which holds(sample) is true, given
// that it is false at low and true at high.
template <typename Holds>
int Refine(const PlaceOfDate& place, const Observer& observer, const DateTime& start, int low, int high, Holds holds)
{
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (holds(SampleAt(place, observer, start, middle)) ? high : low) = middle;
    }
    return high;
}

} // namespace

DateTime MinutesAfter(const DateTime& start, int minutes)
{
    DateTime t = start;
    t.second = 0;
    t.milliseconds = 0;
    AddTimeSpan(t, MakeTimeSpan(minutes / 1440, minutes % 1440 / 60, minutes % 60, 0));
    return t;
}

int MinutesBetween(const DateTime& from, const DateTime& to)
{
    const int days = DaysBetween(from.year, from.month, from.day, to.year, to.month, to.day);
    return days * 1440 + (to.hour - from.hour) * 60 + (to.minute - from.minute);
}

double AltitudeAt(const PlaceOfDate& place, const Observer& observer, const DateTime& utc)
{
    return SampleAt(place, observer, utc, 0).altitude;
}

RiseTransitSet FindRiseTransitSet(const PlaceOfDate& place, const Observer& observer, const DateTime& startUtc,
                                  int minutes, double horizon)
{
    RiseTransitSet events;
    const auto above = [horizon](const Sample& s) { return s.altitude >= horizon; };
    const auto below = [horizon](const Sample& s) { return s.altitude < horizon; };
    const auto pastTransit = [](const Sample& s) { return s.hourAngle >= 0 && s.hourAngle < kPi / 2; };
    // Past the lower transit: the hour angle has jumped from +12 h to -12 h.
    const auto pastLowerTransit = [](const Sample& s) { return s.hourAngle < -kPi / 2; };
    Sample previous = SampleAt(place, observer, startUtc, 0);
    for (int low = 0; low < minutes; low += kStepMinutes) {
        const int high = std::min(low + kStepMinutes, minutes);
        const Sample current = SampleAt(place, observer, startUtc, high);
        if (!events.rise && !above(previous) && above(current))
            events.rise = MinutesAfter(startUtc, Refine(place, observer, startUtc, low, high, above));
        if (!events.set && !below(previous) && below(current))
            events.set = MinutesAfter(startUtc, Refine(place, observer, startUtc, low, high, below));
        // The hour angle passes zero upward (not its jump from pi to -pi).
        if (!events.transit && previous.hourAngle < 0 && pastTransit(current))
            events.transit = MinutesAfter(startUtc, Refine(place, observer, startUtc, low, high, pastTransit));
        if (!events.lowerTransit && previous.hourAngle > kPi / 2 && pastLowerTransit(current))
            events.lowerTransit =
                MinutesAfter(startUtc, Refine(place, observer, startUtc, low, high, pastLowerTransit));
        previous = current;
    }
    return events;
}

std::optional<DateTime> NextRise(const PlaceOfDate& place, const Observer& observer, const DateTime& startUtc, int days,
                                 double horizon)
{
    return FindRiseTransitSet(place, observer, startUtc, days * 24 * 60, horizon).rise;
}

double MoonHorizon(const DateTime& utc)
{
    // The Moon's semidiameter is 0.2725 of its horizontal parallax (the ratio
    // of its radius to the Earth's).
    const double semidiameter = std::asin(0.2725 * std::sin(MoonEcliptic(utc).parallax));
    return kStarHorizon - semidiameter;
}

} // namespace nokra::astro
