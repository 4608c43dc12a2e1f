#pragma once

#include "astro/DateTime.h"

#include <cstdint>

namespace nokra::astro {

// One instant, held in universal time: milliseconds since 1970 January 1,
// 00:00 UT, the count the system clock gives (UTC, taken as UT; the second
// between them is below what a chart shows). Local time is no part of it:
// a place's zone rule turns it into the local time shown
// (settings/PlaceTime). Terrestrial time, what orbits are computed in, is
// derived on demand. The calendar is the Gregorian one.
class Instant {
public:
    constexpr Instant() = default;
    static constexpr Instant FromUnixMilliseconds(std::int64_t milliseconds)
    {
        Instant instant;
        instant.milliseconds_ = milliseconds;
        return instant;
    }
    // The instant a universal-time record names (year, month, day, hour,
    // minute, second, milliseconds; the day of week is not read). Fields out
    // of their range carry into the next larger one.
    static Instant FromUniversal(const DateTime& utc);

    constexpr std::int64_t UnixMilliseconds() const { return milliseconds_; }
    // The universal-time record of the instant, its day of week (0 Sunday)
    // and milliseconds filled in.
    DateTime Universal() const;
    // The instant a number of seconds later (earlier for a negative number).
    constexpr Instant PlusSeconds(std::int64_t seconds) const
    {
        return FromUnixMilliseconds(milliseconds_ + seconds * 1000);
    }
    // The Julian day in universal time, and in terrestrial (dynamical) time.
    double JulianDayUt() const;
    double JulianDayTt() const;

    friend constexpr bool operator==(const Instant&, const Instant&) = default;
    friend constexpr bool operator<(const Instant& a, const Instant& b) { return a.milliseconds_ < b.milliseconds_; }

private:
    std::int64_t milliseconds_ = 0;
};

} // namespace nokra::astro
